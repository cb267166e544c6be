// The heroes' simple attacks in a real battle: aimed shots and their spread, the fan volleys and
// pairs aimed at the shot line, the attack cycle, freezing, and the shots' limits.
#include <algorithm>
#include <ostream>
#include <string>

#include "support/BattleField.h"
#include "heroes/HeroTypes.h"
#include "heroes/PlayerShot.h"

namespace {

using support::active;
using support::angleBetween;
using support::HeroField;
using support::unit;
using support::upOf;

constexpr float kShotSpeed = 25.0f;  // impulse 50 on a shot of mass 2

// ---- Aimed shots --------------------------------------------------------------------------

struct AimedCase {
    int type;
    bool turned;  // the shot is turned to face its flight
};
std::ostream& operator<<(std::ostream& os, const AimedCase& c) { return os << "type " << c.type; }

class AimedShot : public HeroField, public ::testing::WithParamInterface<AimedCase> {};

TEST_P(AimedShot, GoesFromTheHeroTowardsItsTargetWithTheHerosHarm) {
    const AimedCase c = GetParam();
    for (int side = 0; side < 2; ++side) {
        // Side 0 is the upper half and side 1 the lower; s mirrors the same layout by the sign of
        // y.
        const float s = side == 0 ? 1.0f : -1.0f;
        PlayerUnit* hero = heroAt(c.type, {4.0f, 4.5f * s});
        // With no spread the direction can be compared to within 1e-4 radians.
        hero->_accuracy = 0.0f;
        const Vec2 enemy{-3.0f, 16.0f * s};
        enemyAt(enemy, side);
        // The other side's enemy is never a target.
        enemyAt({4.0f, -16.0f * s}, 1 - side);
        attackNow(hero);

        const auto shots = shotsOf(c.type);
        ASSERT_EQ(shots.size(), 1u) << "type " << c.type << " side " << side;
        GameObject* shot = shots[0];
        EXPECT_NEAR(shot->transform.position().x, 4.0f, 1e-4f);
        EXPECT_NEAR(shot->transform.position().y, 4.5f * s, 1e-4f);
        // For side 0 this runs from (4, 4.5) to (-3, 16), which is (-7, 11.5), or about (-0.52,
        // 0.85) as a unit vector. At speed 25 the shot leaves at about (-13.0, 21.4).
        const Vec2 expected = unit(enemy - hero->_unitStartPosition);
        const Vec2 v = velocityOf(shot);
        EXPECT_NEAR(v.magnitude(), kShotSpeed, 1e-3f);
        EXPECT_NEAR(angleBetween(expected, v), 0.0f, 1e-4f);
        EXPECT_EQ(shot->getComponent<PlayerShot>()->_harm, hero->_harm);
        if (c.turned) {
            EXPECT_NEAR(angleBetween(expected, upOf(shot->transform.rotation())), 0.0f, 1e-4f);
        } else {
            EXPECT_FLOAT_EQ(shot->transform.rotation(), 0.0f);
        }
        // shotsOf counts active shots, so one left flying could be counted again on the second
        // side. The hero and the enemies go too, or they would take part in the next pass.
        shot->setActive(false);
        hero->disactivateUnit();
        quietField();
    }
}

INSTANTIATE_TEST_SUITE_P(Types, AimedShot,
                         ::testing::Values(AimedCase{0, true}, AimedCase{4, false}, AimedCase{5, false},
                                           AimedCase{15, true}, AimedCase{22, true}, AimedCase{27, true}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.type); });

TEST_F(HeroField, AnAimedShotOfADraggedHeroLeavesFromWhereItIsButAimsFromItsTile) {
    PlayerUnit* hero = heroAt(4, {0.0f, 4.5f});
    hero->_accuracy = 0.0f;
    const Vec2 enemy{6.0f, 15.0f};
    enemyAt(enemy, 0);
    hero->transform().setPosition({-2.0f, 7.0f});  // held by a finger
    // From the tile (0, 4.5) the target lies along (6, 10.5), about 60 degrees above the x axis.
    // From the finger it would be (8, 8), which is 45 degrees, so the tolerance below tells the
    // two apart.
    attackNow(hero);
    const auto shots = shotsOf(4);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR((shots[0]->transform.position() - Vec2{-2.0f, 7.0f}).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(angleBetween(unit(enemy - Vec2{0.0f, 4.5f}), velocityOf(shots[0])), 0.0f, 1e-4f);
}

TEST_F(HeroField, AimedShotsSpreadWithinTheHerosAccuracyAndDrawTheirTargetAnew) {
    PlayerUnit* hero = heroAt(0, {0.0f, 4.5f});
    const float accuracy = hero->_accuracy;
    // Telling the shots apart below rests on this value: seen from the hero the targets are about
    // 1.04 radians apart, against 0.44 for twice the spread.
    ASSERT_NEAR(accuracy, 0.22f, 1e-6f);
    const Vec2 left{-6.0f, 15.0f}, right{6.0f, 15.0f};
    enemyAt(left, 0);
    enemyAt(right, 0);
    const Vec2 toLeft = unit(left - hero->_unitStartPosition), toRight = unit(right - hero->_unitStartPosition);

    float lowest = 1.0f, highest = -1.0f;
    int atLeft = 0, atRight = 0;
    for (int i = 0; i < 300; ++i) {
        attackNow(hero);
        const auto shots = shotsOf(0);
        ASSERT_EQ(shots.size(), 1u);
        const Vec2 v = velocityOf(shots[0]);
        // The two targets lie far more than twice the spread apart, so each shot tells its own.
        const float offLeft = angleBetween(toLeft, v), offRight = angleBetween(toRight, v);
        const float off = std::fabs(offLeft) < std::fabs(offRight) ? offLeft : offRight;
        (std::fabs(offLeft) < std::fabs(offRight) ? atLeft : atRight) += 1;
        EXPECT_LE(std::fabs(off), accuracy + 1e-4f);
        lowest = std::min(lowest, off);
        highest = std::max(highest, off);
        shots[0]->setActive(false);
    }
    // Passing 0.176 radians both ways shows that the spread uses its range rather than hugging the
    // aim.
    EXPECT_LT(lowest, -0.8f * accuracy);
    EXPECT_GT(highest, 0.8f * accuracy);
    // An even draw gives about 150 to each of the two. The bound of 100 leaves wide room for
    // chance, yet fails if the hero keeps one target from shot to shot.
    EXPECT_GT(atLeft, 100);
    EXPECT_GT(atRight, 100);
}

// ---- Volleys at the shot line ---------------------------------------------------------------

struct VolleyCase {
    // Also the end of the test's name in gtest, so it must be unique in the list and free of
    // spaces and punctuation.
    std::string name;
    int type;
    int side;
    // Distance in x from the hero's tile to the point on the shot line the shot is aimed at, in
    // pool order. The signs are the same for both sides, as only y is mirrored.
    std::vector<float> offsets;  // by shot index
    bool turned;
    float speed;
    bool shortRange;  // ShotOfTen
};
std::ostream& operator<<(std::ostream& os, const VolleyCase& c) { return os << c.name; }

class Volley : public HeroField, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(Volley, FiresEveryShotAtOnceTowardsItsSidesShotLine) {
    const VolleyCase c = GetParam();
    const float s = c.side == 0 ? 1.0f : -1.0f;
    PlayerUnit* hero = heroAt(c.type, {-4.0f, 4.5f * s});
    // Wherever the enemy is, the volley goes the same way.
    enemyAt({9.0f, 12.0f * s}, c.side);
    const int shotSoundsBefore = gc().unitShot->playCount();
    attackNow(hero);

    const auto shots = shotsOf(c.type);
    ASSERT_EQ(shots.size(), c.offsets.size());
    for (size_t k = 0; k < shots.size(); ++k) {
        // With an offset of 14 and a rise of about 15 from the hero to the line, the shot goes out
        // about 43 degrees off the vertical. The enemy has no part in the direction; it is there
        // because a hero with no target in reach does not fire.
        const Vec2 target{hero->_unitStartPosition.x + c.offsets[k], s * shotLine()};
        const Vec2 expected = unit(target - hero->_unitStartPosition);
        const Vec2 v = velocityOf(shots[k]);
        EXPECT_NEAR(v.magnitude(), c.speed, 1e-3f) << "shot " << k;
        EXPECT_NEAR(angleBetween(expected, v), 0.0f, 1e-4f) << "shot " << k;
        EXPECT_NEAR((shots[k]->transform.position() - hero->_unitStartPosition).magnitude(), 0.0f, 1e-4f);
        EXPECT_EQ(shots[k]->getComponent<PlayerShot>()->_harm, hero->_harm);
        // Checked both ways: the shots of type 10 carry this component and those of the other
        // types here lack it.
        EXPECT_EQ(shots[k]->getComponent<ShotOfTen>() != nullptr, c.shortRange);
        if (c.turned) {
            EXPECT_NEAR(angleBetween(expected, upOf(shots[k]->transform.rotation())), 0.0f, 1e-4f);
        } else {
            EXPECT_FLOAT_EQ(shots[k]->transform.rotation(), 0.0f);
        }
    }
    // The counter is back at zero once the volley is out, so nothing of it carries over into the
    // next one.
    EXPECT_EQ(hero->simpleShotsCounter, 0.0f);
    // Type 10 always sounds its first shot; every volley may add one more.
    const int sounds = gc().unitShot->playCount() - shotSoundsBefore;
    EXPECT_GE(sounds, c.type == 10 ? 1 : 0);
    EXPECT_LE(sounds, c.type == 10 ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Types, Volley,
    ::testing::Values(VolleyCase{"FireWizardUp", 1, 0, {0.0f, 14.0f, -14.0f}, false, kShotSpeed, false},
                      VolleyCase{"FireWizardDown", 1, 1, {0.0f, 14.0f, -14.0f}, false, kShotSpeed, false},
                      VolleyCase{"FrostWizardUp", 2, 0, {0.0f, 14.0f, -14.0f}, false, kShotSpeed, false},
                      VolleyCase{"FrostWizardDown", 2, 1, {0.0f, 14.0f, -14.0f}, false, kShotSpeed, false},
                      VolleyCase{"TenUp", 10, 0, {0.0f, 13.0f, -13.0f}, false, 20.0f, true},
                      VolleyCase{"TenDown", 10, 1, {0.0f, 13.0f, -13.0f}, false, 20.0f, true},
                      VolleyCase{"PairUp", 3, 0, {4.0f, -4.0f}, true, kShotSpeed, false},
                      VolleyCase{"PairDown", 3, 1, {4.0f, -4.0f}, true, kShotSpeed, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(HeroField, WizardTalentSetsTheVolleySizeAndEveryActivationResetsIt) {
    PlayerUnit* wizard = heroAt(1, {0.0f, 4.5f});
    EXPECT_EQ(wizard->simpleShotsCount, 3.0f);
    enemyAt({0.0f, 15.0f}, 0);
    // Talents 1 and 2 add one shot each to the basic three, first on the left and then on the
    // right, and the earlier offsets keep their places. Level 7 gives the same five shots as level
    // 2.
    const std::vector<std::pair<int, std::vector<float>>> talents{{1, {0.0f, 14.0f, -14.0f, -7.0f}},
                                                                  {2, {0.0f, 14.0f, -14.0f, -7.0f, 7.0f}},
                                                                  {7, {0.0f, 14.0f, -14.0f, -7.0f, 7.0f}}};
    for (const auto& [talent, offsets] : talents) {
        wizard->setUnitTalentLevel(talent);
        attackNow(wizard);
        const auto shots = shotsOf(1);
        ASSERT_EQ(shots.size(), offsets.size()) << "talent " << talent;
        for (size_t k = 0; k < shots.size(); ++k) {
            const Vec2 target{offsets[k], shotLine()};
            EXPECT_NEAR(angleBetween(unit(target - wizard->_unitStartPosition), velocityOf(shots[k])), 0.0f, 1e-4f);
            shots[k]->setActive(false);
        }
    }
    wizard->disactivateUnit();
    PlayerUnit* again = heroAt(1, {4.0f, 4.5f});
    EXPECT_EQ(again, wizard);  // the pool hands the same hero out again
    // The same object fired five shots a moment ago, so three here shows that the talent does not
    // survive its stay in the pool.
    EXPECT_EQ(again->simpleShotsCount, 3.0f);
}

// ---- The attack cycle -----------------------------------------------------------------------

TEST_F(HeroField, FirstAttackComesHalfASecondToASecondAfterEntryThenEveryAttackInterval) {
    // The cycle shows itself through shots, so a target has to be in reach from the start; without
    // one the timer would just reload.
    enemyAt({0.0f, 15.0f}, 0);
    PlayerUnit* hero = heroAt(4, {0.0f, 4.5f});
    // heroAt ran one frame already.
    EXPECT_GE(hero->attackTimer + 1.0f / 60.0f, 0.5f - 1e-4f);
    EXPECT_LE(hero->attackTimer + 1.0f / 60.0f, 1.0f + 1e-4f);

    std::vector<int> shotFrames;
    Pool* pool = ObjectPuller::current->GetPlayerShotPullList(4);
    for (int f = 1; f <= 300; ++f) {
        session->step();
        if (!active(pool).empty()) {
            shotFrames.push_back(f + 1);  // frames since entry
            // A shot stays active for many frames. Taking it away at once makes an entry in
            // shotFrames mean a firing, not a shot in flight.
            for (GameObject* o : active(pool)) o->setActive(false);
        }
    }
    // The loop covers five seconds. With the first shot by about frame 61 and 72 frames between
    // shots, the next two come by about 133 and 205.
    ASSERT_GE(shotFrames.size(), 3u);
    EXPECT_GE(shotFrames[0], 30);
    EXPECT_LE(shotFrames[0], 61);
    // 1.2 s base interval at merge level 0 without power-ups: 72 frames apart.
    for (size_t i = 1; i < shotFrames.size(); ++i) EXPECT_NEAR(shotFrames[i] - shotFrames[i - 1], 72, 1);
}

TEST_F(HeroField, NoEnemyInReachMeansNoShotButTheTimerReloads) {
    PlayerUnit* hero = heroAt(0, {0.0f, 4.5f});
    // Registered in the battle but absent from its side's target list, which is where a hero finds
    // its targets.
    enemyAt({0.0f, 30.0f}, 0, 1000, 0.0f, /*inReach=*/false);
    enemyAt({0.0f, -15.0f}, 1);  // the other side's
    attackNow(hero);
    EXPECT_TRUE(shotsOf(0).empty());
    // An expiry without a target costs a full interval; the hero does not stay ready to fire the
    // moment an enemy comes in reach.
    EXPECT_NEAR(hero->attackTimer, hero->_attackSpeed, 1e-6f);
}

TEST_F(HeroField, TimersStandStillWhileTheBattleIsOff) {
    enemyAt({0.0f, 15.0f}, 0);
    PlayerUnit* hero = heroAt(27, {0.0f, 4.5f});
    gc().gameIsOn = false;
    const float timer = hero->attackTimer;
    // This is over three seconds, while a first attack is due within one, so a running timer would
    // have fired.
    session->run(200);
    EXPECT_EQ(hero->attackTimer, timer);
    EXPECT_TRUE(shotsOf(27).empty());
    gc().gameIsOn = true;
    EXPECT_LT(runUntil([&] { return !shotsOf(27).empty(); }, 70), 70);
}

TEST_F(HeroField, AFrozenHeroSkipsItsAttacksAndItsSuperHitUntilTheFreezeRunsOut) {
    enemyAt({0.0f, 15.0f}, 0);
    PlayerUnit* hero = heroAt(27, {0.0f, 4.5f});
    hero->blockTheUnit(2.0f);
    EXPECT_TRUE(hero->isBlocked);
    EXPECT_TRUE(hero->frozenEffect->isPlaying());
    megaAttack(27);
    // The freeze covers the mega attack too: its button was pressed, yet none of its objects came
    // out.
    EXPECT_TRUE(superObjects(5).empty());
    int frozenFrames = 0;
    while (hero->isBlocked && frozenFrames < 300) {
        session->step();
        ++frozenFrames;
        EXPECT_TRUE(shotsOf(27).empty());
    }
    // Two seconds at 60 frames a second. The first attack falls due within a second of entry, so
    // the empty checks in the loop do cover an attack that was skipped.
    EXPECT_NEAR(frozenFrames, 120, 1);
    EXPECT_FALSE(hero->frozenEffect->isPlaying());
    // The timer ran on while frozen: the next expiry, at most one interval away, fires.
    EXPECT_LT(runUntil([&] { return !shotsOf(27).empty(); }, 60), 60);
}

TEST_F(HeroField, AHeroOnTheMiddleLineBelongsToTheLowerSide) {
    PlayerUnit* hero = heroAt(22, {0.0f, 0.0f});
    // The upper side needs y above 0: exactly 0 goes to side 1, and 0.01 is already side 0.
    EXPECT_EQ(hero->unitSide, 1);
    PlayerUnit* above = heroAt(22, {0.0f, 0.01f});
    EXPECT_EQ(above->unitSide, 0);
}

TEST_F(HeroField, AHeroBackFromItsPoolStartsAfresh) {
    enemyAt({0.0f, 15.0f}, 0);
    PlayerUnit* hero = heroAt(3, {0.0f, 4.5f});
    // The block, the counter and the harm get values a fresh hero lacks, so a field left alone on
    // re-entry shows up below.
    hero->blockTheUnit(5.0f);
    hero->superHitsCounter = 4.0f;
    hero->_harm = 999;
    hero->disactivateUnit();
    EXPECT_EQ(std::count(data().playerUnits.begin(), data().playerUnits.end(), hero), 0);
    PlayerUnit* again = heroAt(3, {4.0f, -3.5f});
    ASSERT_EQ(again, hero);
    EXPECT_FALSE(again->isBlocked);
    EXPECT_EQ(again->superHitsCounter, 0.0f);
    EXPECT_EQ(again->simpleShotsCounter, 0.0f);
    EXPECT_EQ(again->_harm, 12);
    EXPECT_EQ(again->unitSide, 1);
    // The least fresh value is half a second less the one frame already run, about 0.483; 0.45
    // leaves a little room.
    EXPECT_GT(again->attackTimer, 0.45f);
}

// ---- The shots' limits ----------------------------------------------------------------------

TEST_F(HeroField, ShotsVanishBeyondTheTopAndBottomButNotTheSides) {
    const float limit = data().vertScreenSize * 0.5f + 1.0f;
    struct Flight {
        Vec2 from, push;
        bool vanishes;
    };
    const Flight flights[] = {{{0.0f, 20.0f}, {0.0f, 50.0f}, true},
                              {{0.0f, -20.0f}, {0.0f, -50.0f}, true},
                              {{8.0f, 5.0f}, {50.0f, 0.0f}, false},
                              {{-8.0f, -5.0f}, {-50.0f, 0.0f}, false}};
    for (const Flight& f : flights) {
        Pool* pool = ObjectPuller::current->GetPlayerShotPullList(0);
        GameObject* shot = ObjectPuller::current->GetGameObjectFromPull(pool);
        shot->transform.setPosition(f.from);
        shot->setActive(true);
        // The push gives 25 units a second, so 90 frames carry a shot about 37 units: from x = 8
        // to about 45 when it flies sideways.
        shot->getComponent<RigidBody2D>()->addImpulse(f.push);
        float lastY = f.from.y;
        for (int i = 0; i < 90 && shot->activeInHierarchy(); ++i) {
            // Read before the step, so after the loop it holds the last height at which the shot
            // was still active.
            lastY = shot->transform.position().y;
            session->step();
        }
        if (f.vanishes) {
            EXPECT_FALSE(shot->activeInHierarchy());
            EXPECT_LE(std::fabs(lastY), limit + 1e-3f);  // it went on the first frame past the limit
        } else {
            EXPECT_TRUE(shot->activeInHierarchy());
            EXPECT_GT(std::fabs(shot->transform.position().x), data().horisScreenSize);
            shot->setActive(false);
        }
    }
}

TEST_F(HeroField, AShortRangeShotVanishesThirteenUnitsFromWhereItStarted) {
    PlayerUnit* hero = heroAt(10, {0.0f, 4.5f});
    enemyAt({-20.0f, 30.0f}, 0);  // in reach, and out of every shot's way
    attackNow(hero);
    const auto shots = shotsOf(10);
    ASSERT_EQ(shots.size(), 3u);
    GameObject* straight = shots[0];
    const Vec2 start = straight->getComponent<ShotOfTen>()->startPoint;
    EXPECT_NEAR((start - hero->_unitStartPosition).magnitude(), 0.0f, 1e-4f);
    Vec2 last = start;
    while (straight->activeInHierarchy()) {
        // Index 0 is the shot with offset 0, flying straight up. At 20 units a second it covers 13
        // units in about 0.65 seconds, and `last` keeps the place it had before the step that
        // removed it.
        last = straight->transform.position();
        session->step();
    }
    // Short of the shot line (about 15 units up); it goes in the first frame it is past 13, so
    // it was last seen at most one physics step (0.4 units at 20 a second) short of that.
    EXPECT_LE((last - start).magnitude(), 13.0f + 1e-3f);
    EXPECT_GT((last - start).magnitude(), 13.0f - 0.4f - 1e-3f);
}

TEST_F(HeroField, AReusedShotShowsNoTrailOfItsLastFlight) {
    Pool* pool = ObjectPuller::current->GetPlayerShotPullList(22);
    GameObject* shot = ObjectPuller::current->GetGameObjectFromPull(pool);
    shot->transform.setPosition({0.0f, 5.0f});
    shot->setActive(true);
    shot->getComponent<RigidBody2D>()->addImpulse({0.0f, 50.0f});
    session->run(10);
    // Without a real trail from the first flight the empty check at the end would prove nothing.
    EXPECT_GT(shot->getComponent<TrailRenderer>()->points().size(), 5u);
    shot->setActive(false);
    GameObject* again = ObjectPuller::current->GetGameObjectFromPull(pool);
    ASSERT_EQ(again, shot);
    again->transform.setPosition({5.0f, -5.0f});
    again->setActive(true);
    // Checked before another frame runs: points kept from the first flight would draw a streak
    // from there to the new place.
    EXPECT_TRUE(again->getComponent<TrailRenderer>()->points().empty());
}

TEST_F(HeroField, AShotHarmsTheFirstEnemyItHitsAndIsSpent) {
    PlayerUnit* hero = heroAt(22, {0.0f, 4.5f});
    hero->_accuracy = 0.0f;
    RegularEnemy* near = enemyAt({0.0f, 12.0f}, 0, 500);
    RegularEnemy* behind = enemyAt({0.0f, 16.0f}, 0, 500);
    std::erase(data().enemyUnits[0], behind);  // aim at the near one only
    attackNow(hero);
    const auto shots = shotsOf(22);
    ASSERT_EQ(shots.size(), 1u);
    runUntil([&] { return !shots[0]->activeInHierarchy(); }, 120);
    EXPECT_FALSE(shots[0]->activeInHierarchy());
    // A shot also vanishes beyond the top of the field, so being gone does not prove a hit; the
    // loss of exactly one _harm does.
    EXPECT_EQ(near->HP, 500 - hero->_harm);
    EXPECT_EQ(behind->HP, 500);
}

}  // namespace
