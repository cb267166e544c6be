/*
 * Turns the replay folder into rows the map can show, and a pressed row into a battle. reload()
 * copies a summary of each readable file into _rows, scrollTo() picks _first, the row in the top
 * slot, and show() paints the slots from there. frameUpdate() follows one finger and sets
 * _scrolled; pressRow(), pressStar() and pathOfSlot() add _first to a slot to find its row, and
 * refuse while _scrolled is set. The place in the list outlives the object in two file-level
 * variables: watch() fills them before the battle scene loads, and the next onStarted() reads
 * them.
 */
#include "replay/ReplayList.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/Files.h"
#include "platform/FolderLink.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "replay/ReplayStore.h"
#include "replay/ReplayTexts.h"
#include "replay/Watch.h"

namespace {
// In canvas pixels. It is much less than half of kRowPitch, so a drag of 24 to 99 pixels already
// cancels the press although the list has not moved a row yet.
constexpr float kScrollSlop = 24.0f;  // a finger moved less than this still presses its row

// The list comes back where it was when a replay watched from it is left.
bool g_reopen = false;
// Means something only while g_reopen is true.
int g_reopenFirst = 0;
}  // namespace

ReplayList::~ReplayList() {
    // A newer list may have registered itself before this one is destroyed; its pointer must stay.
    if (instance == this) instance = nullptr;
}

void ReplayList::onCreated() { instance = this; }

void ReplayList::onStarted() {
    if (buttonLabel) buttonLabel->text = replayText::replaysButton();
    if (!g_reopen) return;
    // The flag is used up here, so a later start of the map leaves the list closed.
    g_reopen = false;
    open();
    // Has to follow open(), which goes back to row 0. The remembered row is clamped in case the
    // folder holds fewer replays now.
    scrollTo(g_reopenFirst);
}

bool ReplayList::isOpen() const { return panel && panel->activeSelf(); }

void ReplayList::open() {
    // Cleared before reload(), which may set a notice about a refused file that the player should
    // see.
    _notice.clear();
    _first = 0;
    reload();
    if (panel) panel->setActive(true);
    show();
}

void ReplayList::close() {
    if (panel) panel->setActive(false);
    // frameUpdate() does nothing while the list is closed and would miss this finger's lift; a
    // number left here would keep the reopened list from taking a new finger.
    _finger = -1;
}

// Reads and decodes each file whole, though a row keeps only the summary; watch() reads the file
// again when it needs the rest. Moving files aside inside the loop does not disturb it, because
// list() returned its own vector.
void ReplayList::reload() {
    _rows.clear();
    for (const replay::store::Entry& e : replay::store::list()) {
        const replay::store::ReadResult r = replay::store::read(e.path);
        if (r.status != replay::store::Status::Loaded) {
            // Never played, never listed: kept aside for whoever wants to look at it.
            if (r.status == replay::store::Status::Refused && replay::store::moveAside(e.path))
                _notice = replayText::setAside();
            // A file that vanished after the listing (Missing) is passed over without a notice.
            continue;
        }
        Row row;
        row.path = e.path;
        row.name = e.name;
        row.starred = e.starred;
        row.village = r.data.subLocation;
        row.difficulty = r.data.difficulty;
        row.endless = r.data.endless;
        row.daily = r.data.daily;
        row.outcome = r.data.outcome;
        row.waveReached = r.data.waveReached;
        row.wavesInBattle = r.data.wavesInBattle;
        row.startedAt = r.data.startedAt;
        row.frames = r.data.frames;
        _rows.push_back(std::move(row));
    }
    // The folder may have shrunk, so the old first row is clamped again; this also repaints.
    scrollTo(_first);
}

void ReplayList::scrollTo(int first) {
    // Ten rows with seven shown give 3 as the last first row; five rows give 0, not -2, which
    // keeps the bounds of clamp in order. The size is cast before the subtraction because an
    // unsigned one would wrap.
    const int last = std::max(0, static_cast<int>(_rows.size()) - kRowsShown);
    _first = std::clamp(first, 0, last);
    show();
}

bool ReplayList::watch(int entry) {
    if (entry < 0 || entry >= static_cast<int>(_rows.size())) return false;
    const replay::store::ReadResult r = replay::store::read(_rows[static_cast<size_t>(entry)].path);
    if (r.status != replay::store::Status::Loaded) {
        if (r.status == replay::store::Status::Refused)
            replay::store::moveAside(_rows[static_cast<size_t>(entry)].path);
        const int first = _first;
        reload();
        scrollTo(first);
        // Set after reload() so that it is the notice left standing.
        _notice = replayText::setAside();
        show();
        return false;
    }
    // Remembered before begin(), which loads the battle scene, and taken back when begin()
    // declines; otherwise the next start of the map would open the list unasked.
    g_reopen = true;
    g_reopenFirst = _first;
    if (!replay::Watch::begin(r.data)) {
        g_reopen = false;
        return false;
    }
    return true;
}

bool ReplayList::toggleStar(int entry) {
    if (entry < 0 || entry >= static_cast<int>(_rows.size())) return false;
    Row& row = _rows[static_cast<size_t>(entry)];
    const std::string now = replay::store::setStarred(row.path, !row.starred);
    if (now.empty()) {
        _notice = row.starred ? replayText::starNotChanged() : replayText::starLimit(replay::store::kMaxStarred);
        show();
        return false;
    }
    // The star is part of the file's name, so the row must take the new path or its next read
    // would miss the file. The row stays where it is, since the store's order ignores the star.
    row.path = now;
    row.name = now.substr(now.find_last_of('/') + 1);
    row.starred = !row.starred;
    _notice.clear();
    show();
    return true;
}

bool ReplayList::openFolder() {
    const std::string folder = replay::store::folder();
    // The folder is made first, so a player with no replays yet still has something to open.
    const bool opened = !folder.empty() && files::makeFolder(folder) && browser::openFolder(folder);
    _notice = opened ? std::string() : replayText::folderNotOpened();
    show();
    return opened;
}

std::string ReplayList::titleOf(const Row& row) {
    // Villages count from 0 in the data and from 1 on screen.
    std::string s = replayText::village(row.village + 1) + " \u00b7 " +
                    replayText::difficulty(row.difficulty == Difficulty::Relaxed);
    return s;
}

std::string ReplayList::detailOf(const Row& row) {
    std::string s;
    switch (row.outcome) {
    case replay::Outcome::Won: s = replayText::won(); break;
    case replay::Outcome::Lost: s = replayText::lost(); break;
    case replay::Outcome::Left: s = replayText::left(); break;
    }
    // An endless battle passes 0 as its total, which drops the "/22" part. Lost on wave 6 of 22
    // after 14280 frames (238 seconds) gives "Lost · wave 6/22 · 3:58".
    if (row.outcome != replay::Outcome::Won)
        s += " \u00b7 " + replayText::waveOf(row.waveReached, row.endless ? 0 : row.wavesInBattle);
    return s + " \u00b7 " + replayText::clock(row.frames);
}

std::string ReplayList::dateOf(const Row& row) {
    // Without a start time there is no date to show, rather than one in 1970.
    if (row.startedAt <= 0) return row.endless ? replayText::endlessMark() : std::string();
    const time_t t = static_cast<time_t>(row.startedAt);
    std::tm tm{};
    // Local time, while the file's name carries UTC, so the two can differ by hours for one
    // battle.
    localtime_r(&t, &tm);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &tm);
    return row.endless ? std::string(when) + " \u00b7 " + replayText::endlessMark() : std::string(when);
}

// Runs each frame while the list is open, so these labels follow a change of language; the rows'
// own texts are renewed only by show().
void ReplayList::updateTexts() {
    if (buttonLabel) buttonLabel->text = replayText::replaysButton();
    if (titleText) titleText->text = replayText::replaysTitle();
    if (emptyText) emptyText->text = _rows.empty() ? replayText::noReplays() : std::string();
    if (noticeText) noticeText->text = _notice;
    if (closeLabel) closeLabel->text = replayText::close();
    if (openFolderLabel) openFolderLabel->text = replayText::openFolder();
}

void ReplayList::show() {
    updateTexts();
    for (size_t i = 0; i < rowViews.size(); ++i) {
        RowView& v = rowViews[i];
        // With _first at 3, slot 6 shows entry 9, the last of ten rows; slots past the end are
        // hidden.
        const size_t entry = static_cast<size_t>(_first) + i;
        const bool shown = entry < _rows.size();
        if (v.object) v.object->setActive(shown);
        if (v.starButton) v.starButton->setActive(shown);
        if (v.downloadButton) v.downloadButton->setActive(shown);
        if (!shown) continue;
        const Row& row = _rows[entry];
        if (v.village) v.village->sprite = Assets::sprite("map", "village" + std::to_string(row.village));
        if (v.title) v.title->text = titleOf(row);
        if (v.detail) v.detail->text = detailOf(row);
        if (v.date) v.date->text = dateOf(row);
        if (v.star) v.star->sprite = Assets::sprite("ui", row.starred ? "icon_star_on" : "icon_star_off");
    }
    // The knob's share of the track is the share of the rows in view.
    if (scrollTrack && scrollKnob) {
        const int total = static_cast<int>(_rows.size());
        const bool scrolls = total > kRowsShown;
        scrollTrack->gameObject()->setActive(scrolls);
        if (scrolls) {
            const float h = scrollTrack->size.y;
            scrollKnob->size.y = h * static_cast<float>(kRowsShown) / static_cast<float>(total);
            const float room = h - scrollKnob->size.y;
            // Negative because the knob hangs from the track's top and y grows upwards. Ten rows
            // on a track of 1000 give a knob of 700 and room of 300, so _first 3 puts it at -300,
            // the bottom. The divisor is above zero whenever scrolls is true.
            scrollKnob->anchoredPosition.y =
                -room * static_cast<float>(_first) / static_cast<float>(total - kRowsShown);
        }
    }
}

void ReplayList::frameUpdate() {
    if (!isOpen()) return;
    updateTexts();
    const auto* area = listArea ? listArea->getComponent<UIRect>() : nullptr;
    if (!area) return;
    const CanvasScaler* scaler = ui::scalerOf(listArea);
    for (const Touch& t : Input::touches()) {
        const Vec2 p = ui::screenToCanvas(t.position, scaler);
        // One finger at a time: a second one is ignored until the first is lifted.
        if (t.phase == TouchPhase::Began && _finger < 0 && area->contains(p)) {
            _finger = t.fingerId;
            _downY = p.y;
            _downFirst = _first;
            _scrolled = false;
            continue;
        }
        if (t.fingerId != _finger) continue;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            _finger = -1;
            // For a lifted drag not to press its row, the press has to arrive before this reset.
            _scrolled = false;
            continue;
        }
        // Canvas y grows upwards: a finger moved up brings the later rows into view.
        const float moved = p.y - _downY;
        // Stays set until the lift, even if the finger comes back to where it started.
        if (std::fabs(moved) >= kScrollSlop) _scrolled = true;
        if (_scrolled) {
            // Measured from where the finger went down, not from the last frame, so rounding does
            // not add up: 450 pixels up from first row 2 is 2.25 rows, which gives row 4.
            const int by = static_cast<int>(std::lround(moved / kRowPitch));
            if (_downFirst + by != _first) scrollTo(_downFirst + by);
        }
    }
}

bool ReplayList::pressRow(int slot) {
    if (_scrolled) return false;
    return watch(_first + slot);
}

bool ReplayList::pressStar(int slot) {
    if (_scrolled) return false;
    return toggleStar(_first + slot);
}

std::string ReplayList::pathOfSlot(int slot) const {
    const int entry = _first + slot;
    // Checks the range itself, where pressRow() leaves that to watch().
    if (_scrolled || slot < 0 || entry >= static_cast<int>(_rows.size())) return {};
    return _rows[static_cast<size_t>(entry)].path;
}
