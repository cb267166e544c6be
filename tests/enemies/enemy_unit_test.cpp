// The enemy on the battle field: the first wave as the lab shows it, a battle lost with nobody
// defending, harm and death paid once, castle contact and push-back, the lasting effects, the
// target list and the end of every column on a fire tile.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "castle/CastleFire.h"
#include "castle/CastleTiles.h"
#include "support/BattleField.h"
#include "heroes/PlayerShot.h"
#include "platform/Runtime.h"

namespace {

using support::active;
using support::EnemyField;
using support::startBattle;

// ---- Through the lab ----------------------------------------------------------------------

TEST(FirstWave, ThirtyEnemiesFromOneEdgeInRaggedLinesOfSeven) {
    // The side is drawn at random: a few seeds see both edges.
    bool seen[2] = {false, false};
    // Stops as soon as both edges have been seen; eight seeds are the limit, and the check after
    // the loop fails if one edge never came up.
    for (uint64_t seed = 1; seed <= 8 && !(seen[0] && seen[1]); ++seed) {
        auto session = startBattle(0, seed);
        const nlohmann::json state = session->state();
        EXPECT_EQ(state["AttackWaves"]["totalWavesLeft"], 15);
        EXPECT_EQ(state["AttackWaves"]["wavesCountTextText"], "15");
        const auto& all = state["enemyUnitsAll"];
        // An assertion that ends the test, because the loop below reads thirty entries by index.
        ASSERT_EQ(all.size(), 30u);
        const int side = all[0]["_enemySide"];
        seen[side] = true;
        // Turns the lower side's coordinates over, so one set of checks serves both edges.
        const float s = side == 0 ? 1.0f : -1.0f;
        const float edge = state["vertScreenSize"].get<float>() / 2.0f;
        // x by place in the line: lines alternate between mirror images.
        const float order[7] = {0, -3, 3, -6, 6, -9, 9};
        for (int i = 0; i < 30; ++i) {
            const auto& e = all[static_cast<size_t>(i)];
            SCOPED_TRACE("seed " + std::to_string(seed) + " enemy " + std::to_string(i));
            EXPECT_EQ(e["class"], "RegularEnemy");
            EXPECT_EQ(e["_enemySide"], side);
            // Weaker ones come first: twenty of level 0, then ten of level 1.
            EXPECT_EQ(e["_enemyLevel"], i < 20 ? 0 : 1);
            EXPECT_EQ(e["sprite"], i < 20 ? "000" : "100");
            const int line = i / 7;
            const float x = order[i % 7] * (line % 2 == 0 ? 1.0f : -1.0f);
            // One frame has passed: at most one physics step of walking.
            EXPECT_NEAR(e["x"].get<float>(), x, 0.05f);
            // The distance beyond the edge once the 3 units per line are taken off. What remains
            // is the raggedness, between 0 and 1, with a little allowance below for the first step
            // of walking.
            const float out = e["y"].get<float>() * s - edge - 3.0f * static_cast<float>(line);
            EXPECT_GE(out, -0.06f);
            EXPECT_LE(out, 1.0f);
            EXPECT_FALSE(e["_includedToShotPull"].get<bool>());
        }
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST(Undefended, TheBattleIsLostOnceForEveryFallenFireTile) {
    auto session = startBattle(0, 3);
    CommonData& data = *CommonData::instance;
    GameController& gc = *GameController::instance;
    int frames = 0;
    // The limit of 120 s keeps the test from hanging should the castle hold out.
    while (gc.gameIsOn && frames < 60 * 120) {
        session->step();
        ++frames;
    }
    ASSERT_FALSE(gc.gameIsOn) << "the first wave alone takes the castle";
    EXPECT_FALSE(gc.victory);
    EXPECT_EQ(gc.messagePanleText->text, "Defeat...");
    EXPECT_EQ(gc.messagePanleText->color, (Color{1.0f, 0.2f, 0.2f, 1.0f}));
    EXPECT_TRUE(gc.messagePanel->activeInHierarchy());

    // The monsters freeze where they stand; the scheduler keeps its wave on.
    std::vector<Vec2> before;
    // Positions are copied, not pointed to, so they can be compared after the enemies have had
    // another 30 s to move.
    for (const EnemyUnit* e : data.enemyUnitsAll) before.push_back(e->transform().position());
    session->run(60 * 30);
    ASSERT_EQ(data.enemyUnitsAll.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(data.enemyUnitsAll[i]->transform().position(), before[i]);
    }
    const auto events = session->events();
    const auto lost = std::count(events.begin(), events.end(), std::string("zero_SubLocation_Lose"));
    EXPECT_GE(lost, 1);
    // Sub-location 0 starts with two fire tiles and a fallen one leaves the list, so with one tile
    // left there must be exactly one loss event.
    EXPECT_EQ(lost, static_cast<long>(2 - data.fireTiles.size()));
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string("zero_SubLocation_Win")), 0);
}

// ---- Harm and death -----------------------------------------------------------------------

class Enemy : public EnemyField {
protected:
    void SetUp() override {
        EnemyField::SetUp();
        quietField();
        session->step();
    }

    // A hero shot of `harm` sitting on `at`, as if it had just arrived there.
    GameObject* heroShotAt(Vec2 at, int harm) {
        ObjectPuller* op = ObjectPuller::current;
        GameObject* shot = op->GetGameObjectFromPull(op->GetPlayerShotPullList(0));
        shot->transform.setPosition(at);
        // The harm is written before the shot is switched on, so it cannot touch anything with a
        // value left from earlier use.
        shot->getComponent<PlayerShot>()->_harm = harm;
        shot->setActive(true);
        return shot;
    }

    // Compares positions exactly, so it must be given the tile's own centre. The answer is null
    // when no tile matches, which callers check before using it.
    CastleTiles* tileAt(Vec2 position) {
        for (CastleTiles* t : data().castleTiles)
            if (t->_position == position) return t;
        return nullptr;
    }

    int destroyEffectsShown() {
        return static_cast<int>(active(ObjectPuller::current->regularEnemyDestroyPull).size());
    }
};

TEST_F(Enemy, HarmedByATileAndTwoShotsInOneStepDiesOnceAndPaysOnce) {
    CastleTiles* tile = tileAt({0.0f, 4.0f});
    ASSERT_NE(tile, nullptr);
    // Inside the tile's trigger area and under two hero shots at once.
    EnemyUnit* e = regularAt({0.0f, 6.0f}, 0);
    // Few enough that any one of the three blows kills: the tile costs 700 and each shot 1000.
    // Without a guard on the dead, the energy would be paid more than once.
    e->HP = 600;
    heroShotAt({0.0f, 6.0f}, 1000);
    heroShotAt({0.1f, 6.0f}, 1000);
    const int energy = data().energy;
    const int pays = e->_energyOnDestroy;
    ASSERT_GT(pays, 0);
    session->run(3);
    EXPECT_FALSE(e->gameObject()->activeInHierarchy());
    EXPECT_EQ(data().energy - energy, pays);
    EXPECT_EQ(destroyEffectsShown(), 1);
    EXPECT_TRUE(data().enemyUnitsAll.empty());
    EXPECT_TRUE(data().enemyUnits[0].empty());
    // A tile loses one hit point per contact, from 5 to 4. The lower bound lets a shot be the
    // killer instead, in which case the tile may be untouched.
    EXPECT_GE(tile->HP, 4) << "at most the one contact that came first";
}

TEST_F(Enemy, ADeadEnemyTakesNoMoreHarmAndPaysNothingMore) {
    EnemyUnit* e = regularAt({0.0f, 15.0f}, 0);
    session->step();
    // It has to be in the side's target list first, so that the empty list at the end shows that
    // death took it out.
    ASSERT_TRUE(e->_includedToShotPull);
    const int energy = data().energy;
    e->reduceHP(e->HP);
    EXPECT_EQ(data().energy - energy, e->_energyOnDestroy);
    const int afterDeath = data().energy;
    // Taken after the fatal blow, so the later comparison shows that none of the calls below
    // changes it.
    const int hp = e->HP;
    e->reduceHP(50);
    e->reduceHPFromTower();
    // The last argument chooses the effect: 0 is fire, 1 frost and 2 spike blood. Neither this
    // fire nor the spike blood below may take hold on a dead enemy.
    e->lastingInjure(1.0f, 5, 0);
    e->lastingInjure(1.0f, 0, 2);
    EXPECT_EQ(destroyEffectsShown(), 1);
    // 90 frames are 1.5 s, longer than either effect would have lasted, so a late tick would be
    // caught.
    session->run(90);
    EXPECT_EQ(data().energy, afterDeath);
    EXPECT_EQ(e->HP, hp);
    EXPECT_FALSE(e->underLastingFireInjure);
    EXPECT_FALSE(e->underLastingPeakBlood);
    EXPECT_TRUE(data().enemyUnitsAll.empty());
    EXPECT_TRUE(data().enemyUnits[0].empty());
}

TEST_F(Enemy, OneHitPointAndOneHarmIsDeathTwoIsNot) {
    EnemyUnit* a = regularAt({-3.0f, 15.0f}, 0);
    EnemyUnit* b = regularAt({3.0f, 15.0f}, 0);
    a->HP = 1;
    b->HP = 2;
    a->reduceHP(1);
    b->reduceHP(1);
    EXPECT_FALSE(a->gameObject()->activeInHierarchy());
    EXPECT_TRUE(b->gameObject()->activeInHierarchy());
    EXPECT_EQ(b->HP, 1);
}

TEST_F(Enemy, ATowerHitCostsSevenHundredAndSlidesItBackSixUnitsThenItComesAgain) {
    CastleTiles* tile = tileAt({0.0f, 4.0f});
    ASSERT_NE(tile, nullptr);
    EnemyUnit* e = regularAt({0.0f, 9.0f}, 0);
    e->HP = 1000;
    // The life line shows HP over maxHP, so both are set to 1000 to make 300 left read as 0.3.
    e->maxHP = 1000.0f;
    e->_moveSpeed = 0.05f;
    e->_movePoint = {0.0f, 0.0f};
    // runUntil gives back the number of frames it took, so reaching the limit of 200 means the
    // contact never came.
    ASSERT_LT(runUntil([&] { return e->isPushedBack; }, 200), 200);
    EXPECT_EQ(e->HP, 300);
    EXPECT_EQ(tile->HP, 4);
    EXPECT_FLOAT_EQ(e->_spriteRendererOfLifeLine->propertyBlock().getFloat("_Fill"), 0.3f);
    const Vec2 hit = e->transform().position();
    // The push goes straight back along y, away from the castle, and leaves x as it was.
    EXPECT_EQ(e->pushBackPoint, (Vec2{hit.x, hit.y + 6.0f}));

    // One fifth of the remaining way per physics step, then exactly on the point.
    float remaining = e->pushBackPoint.y - hit.y;
    while (e->isPushedBack) {
        session->step();
        const float now = e->pushBackPoint.y - e->transform().position().y;
        if (now == remaining) continue;  // no physics step in this frame
        if (e->isPushedBack) {
            const float ratio = now / remaining;
            // One physics step leaves 0.8 of the way and two in one frame leave 0.8 * 0.8 = 0.64.
            // From 6 units that is 4.8, then 3.84. The final jump onto the point is kept out by
            // the check above.
            EXPECT_TRUE(std::fabs(ratio - 0.8f) < 1e-3f || std::fabs(ratio - 0.64f) < 1e-3f) << ratio;
        }
        remaining = now;
    }
    EXPECT_EQ(e->transform().position(), e->pushBackPoint);
    // It walks on, reaches the tile again and dies of it, paying once.
    const int energy = data().energy;
    // With 300 hit points left, the second blow of 700 is fatal, so this time it dies instead of
    // being pushed back.
    ASSERT_LT(runUntil([&] { return !e->gameObject()->activeInHierarchy(); }, 400), 400);
    EXPECT_FALSE(e->isPushedBack);
    EXPECT_EQ(tile->HP, 3);
    EXPECT_EQ(data().energy - energy, e->_energyOnDestroy);
}

TEST_F(Enemy, AFrozenEnemyFinishesItsPushBackOnlyWhenTheFrostEnds) {
    EnemyUnit* e = regularAt({0.0f, 14.0f}, 0);
    e->HP = 5000;
    // Without a speed of its own, any change of place comes from the push alone.
    e->_moveSpeed = 0.0f;
    e->pushEnemyBack();
    // The frost is laid on after the push has begun, so the push is held, not cancelled:
    // isPushedBack stays true until the frost is over.
    e->lastingInjure(0.5f, 0, 1);
    const Vec2 at = e->transform().position();
    session->run(24);  // 0.4 s
    EXPECT_EQ(e->transform().position(), at);
    EXPECT_TRUE(e->isPushedBack);
    session->run(60);
    EXPECT_FALSE(e->underLastingFrost);
    EXPECT_FALSE(e->isPushedBack);
    // Compared exactly, since the push ends by setting the enemy on its point, and the wait must
    // not have moved that point.
    EXPECT_EQ(e->transform().position().y, at.y + 6.0f);
}

TEST_F(Enemy, SpikeBloodHalvesTheSpeedOnceAndGivesItBackExactly) {
    EnemyUnit* e = regularAt({0.0f, 14.0f}, 0);
    const float speed = e->_moveSpeed;
    e->lastingInjure(1.0f, 0, 2);
    EXPECT_FLOAT_EQ(e->_moveSpeed, speed * 0.5f);
    session->run(30);
    // A second dose while the first is running must do nothing: the speed does not fall to a
    // quarter, and the effect still ends after the first dose's 1 s, not 5 s later.
    e->lastingInjure(5.0f, 0, 2);
    EXPECT_FLOAT_EQ(e->_moveSpeed, speed * 0.5f);
    session->run(36);  // 1.1 s since the first
    EXPECT_FALSE(e->underLastingPeakBlood);
    // An exact comparison, unlike those above, so no rounding may creep into the speed however
    // often the effect comes and goes.
    EXPECT_EQ(e->_moveSpeed, speed);
}

TEST_F(Enemy, FireHarmsAtMostFourTimesInASecondAndStops) {
    EnemyUnit* e = regularAt({0.0f, 14.0f}, 0);
    e->HP = 1000;
    e->lastingInjure(1.0f, 5, 0);
    // Had this one taken over, it would still be burning after the 2 s run below, and ticks of 50
    // would push the harm past 20.
    e->lastingInjure(3.0f, 50, 0);  // a running fire is not restarted
    session->run(120);
    EXPECT_FALSE(e->underLastingFireInjure);
    // A tick every 0.25 s of frame time, the overshoot dropped: three or four ticks of 5.
    const int harm = 1000 - e->HP;
    EXPECT_EQ(harm % 5, 0);
    EXPECT_GE(harm, 15);
    EXPECT_LE(harm, 20);
}

TEST_F(Enemy, FireKillsWhileTheBattleStandsStill) {
    EnemyUnit* e = regularAt({0.0f, 14.0f}, 0);
    // Two ticks of 5 are needed, 9 to 4 and then below zero, so death falls at about 0.5 s, within
    // the 40 frames run below.
    e->HP = 9;
    // Stops the walking but not the burning, and the kill is still paid for.
    gc().gameIsOn = false;
    const Vec2 at = e->transform().position();
    const int energy = data().energy;
    e->lastingInjure(2.0f, 5, 0);
    session->run(40);
    EXPECT_EQ(e->transform().position(), at) << "standing still";
    EXPECT_FALSE(e->gameObject()->activeInHierarchy());
    EXPECT_EQ(data().energy - energy, e->_energyOnDestroy);
}

TEST_F(Enemy, BecomesATargetOnlyAfterCrossingItsShotLine) {
    const float line = gc().topShotLine;
    EnemyUnit* upper = regularAt({0.0f, line + 0.5f}, 0);
    EnemyUnit* lower = regularAt({0.0f, -line - 0.5f}, 1);
    EnemyUnit* early = regularAt({3.0f, line + 4.0f}, 0);
    // Only these two walk. At 0.05 a physics step, the half unit to the line takes about ten
    // steps.
    for (EnemyUnit* e : {upper, lower}) {
        e->_movePoint = {0.0f, 0.0f};
        e->_moveSpeed = 0.05f;
    }
    session->step();
    EXPECT_TRUE(data().enemyUnits[0].empty());
    EXPECT_TRUE(data().enemyUnits[1].empty());
    runUntil([&] { return upper->_includedToShotPull && lower->_includedToShotPull; }, 120);
    EXPECT_LT(upper->transform().position().y, line);
    EXPECT_GT(lower->transform().position().y, -line);
    EXPECT_EQ(data().enemyUnits[0], std::vector<EnemyUnit*>{upper});
    EXPECT_EQ(data().enemyUnits[1], std::vector<EnemyUnit*>{lower});
    // Killed before it crossed: in no list at all.
    early->reduceHP(early->HP);
    EXPECT_EQ(data().enemyUnitsAll.size(), 2u);
    EXPECT_EQ(std::count(data().enemyUnits[0].begin(), data().enemyUnits[0].end(), early), 0);
}

// An enemy standing still a float step or none from its side's shot line.
struct LineCase {
    std::string name;
    int side;
    int stepsPastTheLine;  // towards the middle line when positive
    bool target;
};
std::ostream& operator<<(std::ostream& os, const LineCase& c) { return os << c.name; }

class ShotLine : public Enemy, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ShotLine, IsCrossedOnlyStrictlyInsideIt) {
    const LineCase c = GetParam();
    const float line = c.side == 0 ? gc().topShotLine : gc().bottomShotLine;
    // The lower line mirrors the upper one, which lets the same rows describe both sides.
    ASSERT_EQ(gc().bottomShotLine, -gc().topShotLine);
    float y = line;
    // Moves y by the smallest steps a float can make. Positive counts go towards 0 and negative
    // ones towards twice the line, which is outward for either sign of the line.
    for (int i = 0; i < std::abs(c.stepsPastTheLine); ++i)
        y = std::nextafter(y, c.stepsPastTheLine > 0 ? 0.0f : line * 2.0f);
    EnemyUnit* e = regularAt({0.0f, y}, c.side);
    e->_moveSpeed = 0.0f;
    session->run(3);
    // A single float step is all that separates the cases, so any drift at all would make the
    // result meaningless.
    ASSERT_EQ(e->transform().position().y, y) << "it must stand where it was put";
    EXPECT_EQ(e->_includedToShotPull, c.target);
    EXPECT_EQ(std::count(data().enemyUnits[c.side].begin(), data().enemyUnits[c.side].end(), e), c.target ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ShotLine,
    ::testing::Values(LineCase{"JustOutsideTheUpperLine", 0, -1, false}, LineCase{"OnTheUpperLine", 0, 0, false},
                      LineCase{"JustInsideTheUpperLine", 0, 1, true}, LineCase{"JustOutsideTheLowerLine", 1, -1, false},
                      LineCase{"OnTheLowerLine", 1, 0, false}, LineCase{"JustInsideTheLowerLine", 1, 1, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(Enemy, EveryColumnEndsOnAFireTile) {
    // Wherever an enemy stops on the middle line, a fire tile is under it and takes the blow.
    for (int side = 0; side < 2; ++side) {
        // A quarter is exact in binary, so x gathers no rounding error and the loop really reaches
        // 10: 81 columns for each side.
        for (float x = -10.0f; x <= 10.0f; x += 0.25f) {
            // Restoring the tiles each time keeps them from wearing down over the many columns; a
            // fallen tile would lose the battle.
            for (CastleFire* f : data().fireTiles) f->HP = 5;
            EnemyUnit* e = regularAt({x, 0.0f}, side);
            e->HP = 5000;
            session->run(2);
            int lost = 0;
            for (const CastleFire* f : data().fireTiles) lost += 5 - f->HP;
            // At least one rather than exactly one, as an enemy standing across a border may touch
            // two tiles.
            EXPECT_GE(lost, 1) << "x " << x << " side " << side;
            // Clears the column, so the next count sees only its own enemy.
            e->reduceHP(e->HP);
        }
    }
    EXPECT_TRUE(gc().gameIsOn);
}

}  // namespace
