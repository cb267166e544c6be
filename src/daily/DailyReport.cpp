/*
 * Counts the end of a daily battle, fills the daily part of the battle report and makes the share
 * card. battleEnded turns the battle's record into a result and stores it, which leaves the marks
 * that fill and card read. The report is filled once, on the first frame it is shown, so the
 * result, and the replay's code if there is one, have to be in place by then. share works from the
 * same marks.
 */
#include "daily/DailyReport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "battle/CommonData.h"
#include "battle/GameParams.h"
#include "castle/CastleFire.h"
#include "daily/DailyBattle.h"
#include "daily/DailyTexts.h"
#include "platform/FileExchange.h"
#include "platform/Files.h"
#include "report/BattleRecord.h"
#include "report/BattleReport.h"

namespace daily {
// For example Cards/daily-2024-03-01-3ZZZZZZ.png in the data folder; empty when there is no such
// folder or no replay code. With the code in the name, two battles of one day get separate cards
// unless their codes agree.
std::string cardPath(const Card& card) {
    const std::string data = files::persistentDataPath();
    if (data.empty() || card.code.empty()) return {};
    return files::join(files::join(data, "Cards"), "daily-" + card.date + "-" + card.code + ".png");
}
}  // namespace daily

namespace {
void show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}
void set(TextLabel* t, const std::string& text) {
    if (t) t->text = text;
}
// The home folder as "~": the path the player reads is shorter and says the same.
std::string shortPath(const std::string& path) {
    const char* home = std::getenv("HOME");
    const std::string h = home ? home : "";
    // The added slash keeps /home/me from matching /home/metal, and the size test passes over a
    // home that is unset, empty or just "/". /home/me/a.png becomes ~/a.png.
    if (h.size() > 1 && path.rfind(h + "/", 0) == 0) return "~" + path.substr(h.size());
    return path;
}
// A line kept whole: its spaces do not break, so a long one is narrowed to its box instead.
std::string oneLine(const std::string& text) {
    std::string out;
    // Works byte by byte, which is fine for UTF-8: the space byte does not occur inside a longer
    // character, so Russian and Spanish letters come through whole.
    for (char c : text) out += c == ' ' ? std::string("\u00A0") : std::string(1, c);
    return out;
}
}  // namespace

void DailyReport::onCreated() { watch(scene()); }

void DailyReport::onStarted() {
    // The report shows this battle's result only.
    daily::clearLastMarks();
    show(section, false);
}

void DailyReport::battleEnded(bool win) {
    const BattleRecord* record = BattleRecord::current;
    const std::optional<daily::Battle>& battle = daily::playing();
    // _counted makes a second call for the same battle harmless; otherwise it would add another
    // try to the day.
    if (_counted || !record || !battle || !GameParams::isDaily) return;
    _counted = true;
    daily::Result r;
    r.won = win;
    r.waveReached = record->waveReached();
    // The two limits match what the file's reader accepts, at least one wave and waveReached no
    // higher than the total. A value outside them would get the whole file refused at the next
    // start.
    r.wavesInBattle = std::max(1, record->wavesInBattle());
    r.waveReached = std::clamp(r.waveReached, 0, r.wavesInBattle);
    // Seconds to milliseconds with the rest cut off: 92.5 becomes 92500.
    r.timeMs = static_cast<int64_t>(record->timePlayed * 1000.0);
    if (const CommonData* cd = CommonData::instance)
        for (const CastleFire* f : cd->fireTiles)
            if (f && f->HP > 0) r.fireLives += f->HP;
    daily::record(battle->date, r);
}

void DailyReport::frameUpdate() {
    if (_filled || !report || !report->shown()) return;
    // Set for an ordinary battle too, so the check is made once per report and not on each frame
    // after it.
    _filled = true;
    if (GameParams::isDaily && daily::lastMarks()) fill();
}

// Describes the battle just played, not the day's best. Without a replay code there is no card,
// and fill hides the share button for the same reason.
std::optional<daily::Card> DailyReport::card() const {
    const std::optional<daily::Marks>& marks = daily::lastMarks();
    const std::optional<daily::Battle>& battle = daily::playing();
    if (!marks || !battle || marks->code.empty()) return std::nullopt;
    return daily::Card{marks->date, battle->village, marks->result, marks->code};
}

void DailyReport::fill() {
    const daily::Marks& marks = *daily::lastMarks();
    for (GameObject* o : hiddenForDaily) show(o, false);
    show(section, true);
    set(title, oneLine(dailyText::dailyBattle()));
    set(dateText, oneLine(dailyText::shortDate(marks.date)));
    const daily::Book& book = daily::book();
    // Null when the date was too old to stay in a full book; the lines below then show this
    // battle's own result and no count of tries.
    const daily::Day* today = book.find(marks.date);
    set(bestCaption, oneLine(dailyText::bestOfTheDay() + (today ? " (" + dailyText::tries(today->tries) + ")" : "")));
    set(bestLine, oneLine(dailyText::result(today ? today->best : marks.result)));
    set(earlierCaption, dailyText::earlierDays());
    size_t row = 0;
    for (const daily::Day& d : book.days) {
        // The book is newest first, so the rows get the latest other days. The two label lists
        // share one index, so earlierResults must be at least as long as earlierDates.
        if (d.date == marks.date || row >= earlierDates.size()) continue;
        set(earlierDates[row], oneLine(dailyText::shortDate(d.date)));
        set(earlierResults[row], oneLine(dailyText::result(d.best)));
        ++row;
    }
    // Blanks the rows left over. With three rows and two other days only the last is cleared; with
    // no other day the first one says so.
    for (size_t i = row; i < earlierDates.size(); ++i) {
        set(earlierDates[i], i == 0 ? dailyText::noEarlierDays() : "");
        set(earlierResults[i], "");
    }
    set(shareLabel, dailyText::shareCard());
    // The card names the replay: without one written there is nothing to share.
    show(shareButton ? shareButton->gameObject() : nullptr, card().has_value());
    set(savedText, "");
}

std::string DailyReport::share() {
    const std::optional<daily::Card> c = card();
    // Cleared first, so that a failed second attempt does not report the card of the first.
    _cardPath.clear();
    _cardProblem.clear();
    if (c && writeCard) {
        const std::string path = daily::cardPath(*c);
        const auto slash = path.find_last_of('/');
        // The folder is made before the writer runs, and the path is set only when both succeed.
        // From here on an empty _cardPath is the one sign of failure, whether there was no card,
        // no writer or no folder.
        if (!path.empty() && files::makeFolder(path.substr(0, slash)) && writeCard(*c, path, &_cardProblem))
            _cardPath = path;
    }
    if (_cardPath.empty())
        std::fprintf(stderr, "orvel: the share card could not be written%s%s\n", _cardProblem.empty() ? "" : ": ",
                     _cardProblem.c_str());
    // In the page the data folder is out of the player's reach: the card is also handed over as
    // a download.
    const std::string name = _cardPath.substr(_cardPath.find_last_of('/') + 1);
    // Offered only after the file was written, because the bytes are read back from it.
    const bool downloaded =
        !_cardPath.empty() && exchange::available() &&
        exchange::offerDownload(name, files::readFileBytes(_cardPath, files::kMaxReadBytes * 16).data);
    set(savedText, _cardPath.empty() ? dailyText::cardNotSaved()
                   : downloaded      ? dailyText::cardDownloaded(name)
                                     : dailyText::cardSaved(shortPath(_cardPath)));
    return _cardPath;
}
