#pragma once
// The report's part of the records: the stars a won battle earned, popping in one after another,
// "New best!" when they beat the village's best, and a rosette beside every row that set a
// record; an endless battle shows its waves beaten instead of stars. Read off the marks the
// records kept when the battle ended, so nothing here can disagree with the file.
#include <array>

#include "platform/UI.h"
#include "records/Records.h"

class BattleReport;

class ReportStars : public ComponentT<ReportStars> {
public:
    static constexpr float kStarGap = 0.35f;    // seconds between two stars
    static constexpr float kPopTime = 0.3f;     // seconds a star takes to settle
    static constexpr float kStarSize = 150.0f;  // canvas pixels, settled

    // Scene settings.
    BattleReport* report = nullptr;
    std::array<Image*, records::kMaxStars> stars{};
    Sprite* fullStar = nullptr;
    Sprite* emptyStar = nullptr;
    TextLabel* newBest = nullptr;
    TextLabel* endlessLine = nullptr;
    // Beside the report's rows: time, wave reached, monsters, mana spent, highest merge level.
    Image* markTime = nullptr;
    Image* markWave = nullptr;
    Image* markDestroyed = nullptr;
    Image* markManaSpent = nullptr;
    Image* markMergeLevel = nullptr;

    void onStarted() override;
    void frameUpdate() override;

    // The stars drawn full so far, and whether "New best!" shows (the lab and the tests read them).
    int starsShown() const;
    bool newBestShown() const;

private:
    void begin();
    bool _begun = false;
    float _since = 0.0f;
    records::Marks _marks;
};
