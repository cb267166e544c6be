#pragma once
// The report after a battle: a moment after the end message, a panel with the outcome, the
// village, the time, the wave reached of all, monsters destroyed, mana earned and spent, merges,
// the highest merge level, mega attacks and a bar per hero type of the harm it dealt, all read
// off the battle's record. Its buttons lead to the map (backToMenu) or into the same battle
// again. Once the battle is over the pause alerts and the damage numbers are put away, so
// nothing of the field is drawn over the message or the report.
#include <array>
#include <vector>

#include "platform/UI.h"

class BattleRecord;

class BattleReport : public ComponentT<BattleReport> {
public:
    static constexpr float kDelay = 1.6f;  // seconds the end message stands alone

    // Scene settings.
    BattleRecord* record = nullptr;
    GameObject* panel = nullptr;  // inactive until shown
    TextLabel* outcomeText = nullptr;
    TextLabel* villageText = nullptr;
    TextLabel* titleText = nullptr;
    std::vector<TextLabel*> rowNames;  // kRows each
    std::vector<TextLabel*> rowValues;
    TextLabel* harmCaption = nullptr;
    std::array<Image*, 5> heroPictures{};
    std::array<Image*, 5> harmBars{};
    std::array<TextLabel*, 5> harmValues{};
    Button* mapButton = nullptr;  // backToMenu, as the message panel's button
    TextLabel* mapLabel = nullptr;
    TextLabel* tryAgainLabel = nullptr;
    // Put away the moment the battle ends: the alerts' holder, the damage numbers' canvas.
    std::vector<GameObject*> hiddenAtEnd;

    static constexpr int kRows = 8;

    void frameUpdate() override;
    // Fills and shows the panel (the lab and the tests may call it without the wait).
    void show();
    bool shown() const { return _shown; }
    // The same sub-location from its start; a won battle's progress was kept when it was won.
    void tryAgain();

private:
    float _waited = 0.0f;
    bool _ended = false;
    bool _shown = false;
};
