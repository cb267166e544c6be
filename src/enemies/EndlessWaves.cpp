/*
 * Works out what an endless battle meets once its printed wave table has run out. waveBeyond picks
 * the kind of a wave, its record and its hit-point row; hpRows computes the rows of hit points;
 * growRows puts a longer set of them into the live CommonData. A wave's hpRow is an index into
 * that live table, so the table has to be grown past hpRow before a monster or boss reads it.
 */
#include "enemies/EndlessWaves.h"

#include <algorithm>
#include <cmath>

#include "battle/CommonData.h"
#include "battle/Relaxed.h"
#include "platform/PortableMath.h"

namespace endless {

Wave waveBeyond(const WaveTable& table, int n) {
    Wave w;
    if (table.empty() || n < 1) return w;
    const int lastKey = table.rbegin()->first;
    const std::vector<WaveRecord>& records = table.rbegin()->second;
    const int block = (n - 1) / kMiniBossEvery;
    w.hpRow = lastKey + 1 + block;
    // The final boss is tested first because multiples of ten are multiples of five too.
    if (n % kFinalBossEvery == 0) w.kind = Kind::FinalBoss;
    else if (n % kMiniBossEvery == 0) w.kind = Kind::MiniBoss;
    else if (!records.empty()) {
        // Regular waves so far, this one excluded: four per block.
        const int regular = block * (kMiniBossEvery - 1) + (n - 1) % kMiniBossEvery;
        // With n = 7 and three records, block is 1 and regular is 1 * 4 + 1 = 5, so record 5 % 3 =
        // 2 is used.
        w.record = records[static_cast<size_t>(regular) % records.size()];
    }
    return w;
}

std::vector<std::vector<int>> hpRows(int location, int subLocation, Difficulty difficulty, int rows, int baseHP) {
    rows = std::max(rows, 1);
    // The same operations, in the same order and precision, as the battle's own tables.
    const std::vector<std::vector<float>> e = CommonData::factorTable(1.5f, rows, 4);
    std::vector<std::vector<int>> hb(static_cast<size_t>(rows), std::vector<int>(4, 0));
    hb[0][0] = baseHP;
    for (int i = 0; i < rows; ++i) {
        const size_t r = static_cast<size_t>(i);
        if (i > 0) hb[r][0] = static_cast<int>(e[r][0] * 30.0f + static_cast<float>(hb[r - 1][0]));
        for (size_t j = 1; j < 4; ++j) hb[r][j] = static_cast<int>(e[r][j] * 40.0f + static_cast<float>(hb[r][j - 1]));
    }
    constexpr float kStep = 1.11f;
    const float g0 = location == 0 ? 1.0f : static_cast<float>(pmath::pow(static_cast<double>(kStep), location));
    float g = g0;
    for (int s = 0; s < subLocation; ++s) g = g * kStep;
    std::vector<std::vector<int>> out = hb;
    for (size_t r = 0; r < out.size(); ++r)
        for (size_t k = 0; k < 4; ++k) {
            if (location == 0 && subLocation == 0) out[r][k] = hb[r][k];
            else {
                // Each factor truncates to a whole number, and g already contains g0. At location
                // 1, sub-location 1, a base of 17 becomes 18 (18.87) and then 22 (1.2321 * 18).
                const int first = location == 0 ? hb[r][k] : static_cast<int>(g0 * static_cast<float>(hb[r][k]));
                out[r][k] = subLocation == 0 ? first : static_cast<int>(g * static_cast<float>(first));
            }
            if (difficulty == Difficulty::Relaxed) {
                const float factor = relaxedRules(subLocation).enemyHealth;  // the battle's own table
                out[r][k] = std::max(1, static_cast<int>(factor * static_cast<float>(out[r][k])));
            }
        }
    // Past the printed rows the strength never stands still.
    constexpr size_t kPrinted = 7;
    // Runs upwards so that each row builds on the already raised one before it: after 100 comes at
    // least 100 + 2 + 1 = 103. The + 1 keeps values below 50 growing.
    for (size_t r = kPrinted; r < out.size(); ++r)
        for (size_t k = 0; k < 4; ++k)
            out[r][k] = std::max(out[r][k], out[r - 1][k] + out[r - 1][k] / kLeastGrowthDivisor + 1);
    return out;
}

void growRows(CommonData& cd, int rows) {
    auto& all = cd.regularEnemyHPForAllLocations;
    if (cd.location < 0 || cd.subLocation < 0 || static_cast<size_t>(cd.location) >= all.size() ||
        static_cast<size_t>(cd.subLocation) >= all[static_cast<size_t>(cd.location)].size())
        return;
    auto& own = all[static_cast<size_t>(cd.location)][static_cast<size_t>(cd.subLocation)];
    if (static_cast<int>(own.size()) >= rows) return;
    // Replaces the whole set of rows, so a reference to a row taken earlier does not survive this
    // call.
    own = hpRows(cd.location, cd.subLocation, cd.difficulty, rows, cd.baseHPOfRegularEnemy);
}

}  // namespace endless
