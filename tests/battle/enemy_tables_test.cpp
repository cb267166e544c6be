// The regular enemies' hit points, speeds and energies, as each village's battle builds them at
// its start: every entry of the three villages' hit-point tables, and the speed and energy rows
// that every battle shares.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>

#include "battle/CommonData.h"
#include "lab/Lab.h"

namespace {

using HPTable = std::array<std::array<int, 4>, 7>;  // wave 0-6 by enemy level 0-3

// One village's expected table. `sub` both starts the lab session and picks the row of the game's
// own table, so it must be a sub-location that exists there; `hp` is read as [wave][level].
struct VillageCase {
    int sub;
    HPTable hp;
};
// GoogleTest finds this operator when it prints the parameter of a failing test; without it the
// message would show the struct as raw bytes.
std::ostream& operator<<(std::ostream& os, const VillageCase& c) { return os << "sub-location " << c.sub; }

class EnemyTables : public ::testing::TestWithParam<VillageCase> {
protected:
    // A fresh battle for each test. The session has to start here, before `data()` is called,
    // because `data()` follows the global instance without a null check.
    void SetUp() override {
        lab::Options o;
        o.sub = GetParam().sub;
        session = std::make_unique<lab::Session>(o);
        session->run(1);
    }
    CommonData& data() { return *CommonData::instance; }
    std::unique_ptr<lab::Session> session;
};

TEST_P(EnemyTables, EveryWaveAndLevelHasItsHitPoints) {
    const VillageCase& c = GetParam();
    const auto& all = data().regularEnemyHPForAllLocations;
    // The game's table is nested as location, sub-location, wave, level. Each size is asserted
    // before the next index is used, so a table that shrank stops the test instead of being read
    // past its end.
    ASSERT_EQ(all.size(), 4u);
    ASSERT_EQ(all[0].size(), 4u);
    const auto& village = all[0][static_cast<size_t>(c.sub)];
    ASSERT_EQ(village.size(), 7u);
    for (size_t w = 0; w < 7; ++w) {
        ASSERT_EQ(village[w].size(), 4u);
        // For example, sub-location 1, wave 2, level 3 must hold 814.
        for (size_t k = 0; k < 4; ++k) EXPECT_EQ(village[w][k], c.hp[w][k]) << "wave " << w << " level " << k;
    }
    // The first village's table is the base every other one grows from.
    if (c.sub == 0) {
        ASSERT_EQ(data().regularEnemyHPBase.size(), 7u);
        for (size_t w = 0; w < 7; ++w)
            for (size_t k = 0; k < 4; ++k)
                EXPECT_EQ(data().regularEnemyHPBase[w][k], c.hp[w][k]) << "wave " << w << " level " << k;
    }
    // The first wave on the field, as the lab shows it, carries the first row.
    const auto enemies = session->state()["enemyUnitsAll"];
    // With no enemies on the field the loop below would pass without checking anything.
    ASSERT_FALSE(enemies.empty());
    for (const auto& e : enemies) {
        const int level = e["_enemyLevel"];
        ASSERT_GE(level, 0);
        ASSERT_LT(level, 4);
        // Each enemy is held to the column of its own level: in sub-location 0 a level 2 enemy
        // must have 165. This works only while nothing has been hit yet, which is why so little of
        // the battle is run first.
        EXPECT_EQ(e["HP"], c.hp[0][static_cast<size_t>(level)]) << "level " << level;
    }
}

TEST_P(EnemyTables, HigherLevelsWalkSlowerAndLaterWavesPayMore) {
    // The drop gets gentler with each level: 0.03 / 0.02307692 is 1.3, the next ratio is about
    // 1.27 and the last about 1.25.
    const std::array<float, 4> speeds{0.03f, 0.02307692f, 0.01810651f, 0.01449078f};
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(data().regularEnemySpeed[k], speeds[k], 1e-7f) << "level " << k;
    // Wave w pays 9 + 10 * w, so wave 6 pays 69.
    const std::array<int, 7> energies{9, 19, 29, 39, 49, 59, 69};
    EXPECT_EQ(data().regularEnemyEnergy, energies);
    const auto enemies = session->state()["enemyUnitsAll"];
    ASSERT_FALSE(enemies.empty());
    for (const auto& e : enemies) {
        const int level = e["_enemyLevel"];
        // The state is JSON, so the speed is taken back as a float before it is compared with
        // float precision.
        EXPECT_FLOAT_EQ(e["_moveSpeed"].get<float>(), speeds[static_cast<size_t>(level)]) << "level " << level;
        EXPECT_EQ(e["_energyOnDestroy"], energies[0]);
    }
}

// Each row of numbers is a wave and each column an enemy level. The last argument names the runs,
// such as SubLocation2; GoogleTest needs these names to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Villages, EnemyTables,
                         ::testing::Values(VillageCase{0,
                                                       {{{17, 77, 165, 292},
                                                         {62, 152, 284, 474},
                                                         {128, 260, 454, 734},
                                                         {223, 413, 693, 1097},
                                                         {357, 626, 1022, 1593},
                                                         {543, 916, 1465, 2257},
                                                         {796, 1303, 2049, 3125}}}},
                                           VillageCase{1,
                                                       {{{18, 85, 183, 324},
                                                         {68, 168, 315, 526},
                                                         {142, 288, 503, 814},
                                                         {247, 458, 769, 1217},
                                                         {396, 694, 1134, 1768},
                                                         {602, 1016, 1626, 2505},
                                                         {883, 1446, 2274, 3468}}}},
                                           VillageCase{2,
                                                       {{{20, 94, 203, 359},
                                                         {76, 187, 349, 584},
                                                         {157, 320, 559, 904},
                                                         {274, 508, 853, 1351},
                                                         {439, 771, 1259, 1962},
                                                         {669, 1128, 1805, 2780},
                                                         {980, 1605, 2524, 3850}}}}),
                         [](const auto& info) { return "SubLocation" + std::to_string(info.param.sub); });

}  // namespace
