// A few summoned heroes hold sub-location 0's first wave: every monster of it dies, most of them
// to the heroes' shots, and the wave's end pays its bonus. The real battle, waves and all.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "castle/CastleFire.h"
#include "castle/CastleTiles.h"
#include "enemies/AttackWaves.h"
#include "lab/Lab.h"
#include "platform/Scene.h"

namespace {

class FirstWave : public ::testing::TestWithParam<uint64_t> {};

TEST_P(FirstWave, SummonedHeroesClearItAndTheBonusIsPaid) {
    lab::Options o;
    o.sub = 0;
    o.seed = GetParam();
    lab::Session session(o);
    session.run(2);
    CommonData& data = *CommonData::instance;
    GameController& gc = *GameController::instance;
    AttackWaves* waves = nullptr;
    for (const auto& r : session.scene()->roots())
        if (!waves) waves = r->getComponentInChildren<AttackWaves>();
    ASSERT_NE(waves, nullptr);
    const int monsters = static_cast<int>(data.enemyUnitsAll.size());
    ASSERT_GT(monsters, 0);

    // Six heroes on the six free tiles, then two towers on the outer columns and two more.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(session.press("addUnitButton"));
    ASSERT_TRUE(session.press("addCastleTileButton"));
    ASSERT_TRUE(session.press("addCastleTileButton"));
    ASSERT_TRUE(session.press("addUnitButton"));
    ASSERT_TRUE(session.press("addUnitButton"));
    ASSERT_EQ(data.playerUnits.size(), 8u);
    const int energy = data.energy;
    ASSERT_EQ(energy, 500 - (11 + 22 + 33 + 44 + 55 + 66 + 77 + 88) - (11 + 22));

    int frames = 0;
    while (!waves->wavePause && frames < 90 * 60) {
        session.step();
        ++frames;
    }
    ASSERT_TRUE(waves->wavePause) << "the first wave is still on after 90 s";
    EXPECT_TRUE(gc.gameIsOn);
    EXPECT_TRUE(data.enemyUnitsAll.empty());

    // Every monster that reached the castle cost a tile one hit point and died there; the rest
    // fell to the heroes.
    int reached = 0, fireHP = 0;
    for (const CastleFire* f : data.fireTiles) {
        fireHP += f->HP;
        reached += data.HPOfTile - f->HP;
    }
    reached += data.HPOfTile * (2 - static_cast<int>(data.fireTiles.size()));
    const size_t towers = data.castleTiles.size();
    for (const CastleTiles* t : data.castleTiles) reached += data.HPOfTile - t->HP;
    reached += data.HPOfTile * static_cast<int>(8 - towers);
    EXPECT_GE(monsters - reached, monsters / 2) << reached << " of " << monsters << " reached the castle";

    // Each death paid its energy; the wave's end paid the bonus for the fire tiles' hit points.
    const int paidForDeaths = monsters * data.regularEnemyEnergy[0];
    const int bonus = data.energy - energy - paidForDeaths;
    EXPECT_GT(fireHP, 0);
    EXPECT_EQ(bonus, fireHP * (data.energyMultiplyerBaseFromAttackWave + 1));
    EXPECT_EQ(gc.energyText->text, std::to_string(data.energy));
    // The gains charged the mega attack as well.
    EXPECT_GE(gc.bounsHitsAvailable, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstWave, ::testing::Values(1u, 2u, 3u));

}  // namespace
