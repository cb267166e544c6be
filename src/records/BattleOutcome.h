#pragma once
// The end of a battle counted into the records: its stars from the fire tiles left, its time,
// mana, merge level and monsters from its record, or its endless score. Called once per battle
// (never for the tutorial); a battle continued from a checkpoint counts as any other.
class BattleRecord;

namespace records {
void noteBattleEnd(const BattleRecord& record);
// Hit points the fire tiles of the live battle have left (a fallen tile counts 0).
int fireHPLeft();
}  // namespace records
