#pragma once
// The waves of an endless battle after the printed table: blocks of five waves, each block a key
// of its own with the next row of hit points (the table's recurrence continued past its last
// row). In a block the first four waves are the last key's records again, in turn; its fifth is
// a mini-boss wave (the last key's mini-boss), every second block's fifth a final-boss wave
// instead, both built from the block's row. Nothing here changes the printed waves.
#include <vector>

#include "battle/WaveTable.h"
#include "battle/BattleStart.h"

class CommonData;

namespace endless {

constexpr int kMiniBossEvery = 5;
constexpr int kFinalBossEvery = 10;
// Past the rows the recurrence keeps growing, every row gains at least this share over the one
// before (its increments fade towards nothing after some twenty rows).
constexpr int kLeastGrowthDivisor = 50;  // 2 %

enum class Kind { Regular, MiniBoss, FinalBoss };

struct Wave {
    Kind kind = Kind::Regular;
    int hpRow = 0;      // row of the hit-point table its monsters and bosses take
    WaveRecord record;  // Regular only: groups, then monsters of each level per group
};

// The n-th wave past the table (1 for the first); an empty table gives a Regular wave with no record.
Wave waveBeyond(const WaveTable& table, int n);

// Rows 0 to rows-1 of regular enemies' hit points [row][level] of a sub-location, as the battle
// builds them (the printed rows first, Relaxed scaled), continued by the same recurrence.
std::vector<std::vector<int>> hpRows(int location, int subLocation, Difficulty difficulty, int rows, int baseHP = 17);

// Grows the live battle's rows of its own sub-location to at least `rows`.
void growRows(CommonData& cd, int rows);

}  // namespace endless
