#pragma once
// The end of a battle counted into the records: its stars from the fire tiles left, its time,
// mana, merge level and monsters from its record, or its endless score. Called once per battle
// (never for the tutorial); a battle continued from a checkpoint counts as any other.
#include "battle/BattleWatch.h"
#include "platform/Object.h"

class BattleRecord;

// Hears the end of the battle after its record has and counts it into the records, once.
class BattleOutcomeWatch : public ComponentT<BattleOutcomeWatch>, public BattleWatcher {
public:
    void onCreated() override { watch(scene()); }
    void battleEnded(bool win) override;

private:
    bool _noted = false;
};

namespace records {
void noteBattleEnd(const BattleRecord& record);
// Hit points the fire tiles of the live battle have left (a fallen tile counts 0).
int fireHPLeft();
}  // namespace records
