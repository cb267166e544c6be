/*
 * Plays the records part of the battle report as a small animation. Nothing happens until the
 * report is shown; then the marks of the last battle are copied once, all elements are set to
 * their first state, and each later frame works out from the time passed which stars are full and
 * how large they are. The marks are cleared when the scene's component starts, so they must be
 * recorded after that and before the report appears.
 */
#include "records/ReportStars.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "records/RecordsFile.h"
#include "records/RecordsTexts.h"
#include "report/BattleReport.h"

namespace {
// Calls setActive only on a real change, and accepts null so that an element missing from the
// scene is skipped.
void show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}
void showImage(Image* i, bool on) { show(i ? i->gameObject() : nullptr, on); }
}  // namespace

void ReportStars::onStarted() {
    // A battle's report shows its own marks only: the tutorial's counts none.
    records::clearLastMarks();
}

// Without marks the stars and the endless line both stay hidden; with endless marks the line takes
// the place of the stars.
void ReportStars::begin() {
    _begun = true;
    _since = 0.0f;
    const std::optional<records::Marks>& marks = records::lastMarks();
    _marks = marks ? *marks : records::Marks{};
    const bool endless = marks && _marks.endless;
    for (Image* s : stars) {
        showImage(s, marks.has_value() && !endless);
        if (s) {
            s->sprite = emptyStar;
            if (UIRect* r = s->gameObject()->getComponent<UIRect>()) r->size = {kStarSize, kStarSize};
        }
    }
    if (endlessLine) {
        endlessLine->text = endless ? recordsText::wavesBeaten(_marks.wavesBeaten) : "";
        show(endlessLine->gameObject(), endless);
    }
    if (newBest) newBest->text = recordsText::newBest();
    show(newBest ? newBest->gameObject() : nullptr, false);
    showImage(markTime, _marks.fastestWin);
    showImage(markWave, _marks.endlessBest);
    showImage(markDestroyed, _marks.mostDestroyed);
    showImage(markManaSpent, _marks.fewestManaSpent);
    showImage(markMergeLevel, _marks.highestMergeLevel);
    // An endless battle has no stars to wait for, so its "New best!" shows at once.
    if (endless && _marks.endlessBest) show(newBest ? newBest->gameObject() : nullptr, true);
}

void ReportStars::frameUpdate() {
    if (!report || !report->shown()) return;
    if (!_begun) begin();
    _since += Time::deltaTime();
    for (int k = 0; k < _marks.stars && k < records::kMaxStars; ++k) {
        Image* s = stars[static_cast<size_t>(k)];
        if (!s) continue;
        // Each star has its own clock, started kStarGap after the one before: the third (k = 2)
        // begins at 0.7 s.
        const float t = _since - kStarGap * static_cast<float>(k);
        if (t < 0.0f) continue;
        s->sprite = fullStar;
        // Lands from larger, settling in its place.
        const float p = std::min(1.0f, t / kPopTime);
        // The size eases out from 1.6 times to 1: 240 pixels at p = 0, 172.5 at p = 0.5, 150 at p
        // = 1.
        const float size = kStarSize * (1.0f + 0.6f * (1.0f - p) * (1.0f - p));
        if (UIRect* r = s->gameObject()->getComponent<UIRect>()) r->size = {size, size};
    }
    // The moment the last star has settled: with 3 stars, 0.35 * 2 + 0.3 = 1.0 s.
    const float allIn = kStarGap * static_cast<float>(std::max(0, _marks.stars - 1)) + kPopTime;
    if (_marks.newBestStars && _since >= allIn) show(newBest ? newBest->gameObject() : nullptr, true);
}

int ReportStars::starsShown() const {
    int n = 0;
    for (Image* s : stars)
        if (s && s->sprite == fullStar && s->gameObject()->activeInHierarchy()) ++n;
    return n;
}

bool ReportStars::newBestShown() const { return newBest && newBest->gameObject()->activeInHierarchy(); }
