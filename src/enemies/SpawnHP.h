#pragma once
// The hit points an enemy is given when it spawns: a regular enemy's from the table, a boss's
// the mean of its wave's four regular rows times its factor (HPMultiplierForMiniBoss or
// HPMultiplierForBigBoss). The wave preview and the codex show them.
#include <cstddef>

#include "battle/CommonData.h"
#include "enemies/EndlessWaves.h"

namespace spawnHP {

inline int regular(const CommonData& cd, int location, int subLocation, int wave, int level) {
    const auto& rows =
        cd.regularEnemyHPForAllLocations[static_cast<size_t>(location)][static_cast<size_t>(subLocation)];
    // An endless battle's row the battle has not grown yet: the same rule tells it.
    if (static_cast<size_t>(wave) >= rows.size())
        return endless::hpRows(location, subLocation, cd.difficulty, wave + 1,
                               cd.baseHPOfRegularEnemy)[static_cast<size_t>(wave)][static_cast<size_t>(level)];
    return rows[static_cast<size_t>(wave)][static_cast<size_t>(level)];
}

inline int boss(const CommonData& cd, int location, int subLocation, int wave, int factor) {
    int sum = 0;
    for (int level = 0; level < 4; ++level) sum += regular(cd, location, subLocation, wave, level) * factor;
    return sum / 4;
}

}  // namespace spawnHP
