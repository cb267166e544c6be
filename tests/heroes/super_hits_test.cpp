// The super hits, fired through the mega-attack button in a real battle: fields and pits ahead of
// the hero, aimed balls, arcing spikes, the fan of nine and the castle repair, and the lasting
// effects they leave on real enemies.
#include <algorithm>
#include <ostream>
#include <string>

#include "castle/CastleTiles.h"
#include "support/BattleField.h"
#include "heroes/HeroTypes.h"
#include "heroes/PeakFly.h"
#include "heroes/PlayerShot.h"
#include "heroes/SuperHitBase.h"

namespace {

using support::angleBetween;
using support::HeroField;
using support::unit;
using support::upOf;

// ---- Fields and pits ahead of the hero --------------------------------------------------------

struct FieldCase {
    std::string name;
    int type;
    // The number of the super-shot pool from which the field is taken; the tests look for active
    // objects there.
    int pool;
    // The effect's index on an enemy: 0 burns, 1 freezes, 2 bleeds and slows. It is also the
    // position in the enemy's effectsOnEnemy.
    int effectIndex;
    bool takesHarm;  // only the fire field keeps the harm it is handed
};
// Lets GoogleTest name the case in a failure message instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const FieldCase& c) { return os << c.name; }

class FieldAhead : public HeroField, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldAhead, LiesTenUnitsAheadForTheSuperHitTimeWhetherOrNotEnemiesAreNear) {
    const FieldCase c = GetParam();
    for (int side = 0; side < 2; ++side) {
        // The second side is the mirror image of the first: a hero at 8.5 lays its field at 18.5,
        // one at -8.5 lays it at -18.5.
        const float s = side == 0 ? 1.0f : -1.0f;
        PlayerUnit* hero = heroAt(c.type, {-4.0f, 8.5f * s}, /*mergeLevel=*/1);
        megaAttack(c.type);
        const auto fields = superObjects(c.pool);
        ASSERT_EQ(fields.size(), 1u) << c.name << " side " << side;
        const Vec2 p = fields[0]->transform.position();
        EXPECT_NEAR(p.x, -4.0f, 1e-5f);
        EXPECT_NEAR(p.y, 8.5f * s + 10.0f * s, 1e-5f);
        const auto* effect = fields[0]->getComponent<SuperHitBase>();
        EXPECT_EQ(effect->_onEnemyEffectIndex, c.effectIndex);
        EXPECT_FLOAT_EQ(effect->_effectTime, hero->_superHitTime);
        // The timer starts at the full time and not at zero, so a field reused from the pool must
        // have it set again.
        EXPECT_FLOAT_EQ(effect->_effectTimer, hero->_superHitTime);
        EXPECT_EQ(effect->_HPReduce, c.takesHarm ? hero->_superHitHarm : 0);
        EXPECT_TRUE(hero->MegaHitEffect->isPlaying());

        // The field's life is counted in frames at 60 a second, with a frame or so of slack at
        // either end. The limit of 1200 frames only keeps a field that never ends from hanging the
        // test.
        const int frames = runUntil([&] { return !fields[0]->activeInHierarchy(); }, 1200);
        EXPECT_NEAR(frames, hero->_superHitTime * 60.0f, 1.5f) << c.name;
        // The mega attack strikes through all heroes of the type, so this one must leave before
        // the other side's turn, or two fields would be found there.
        hero->disactivateUnit();
    }
}

INSTANTIATE_TEST_SUITE_P(Types, FieldAhead,
                         ::testing::Values(FieldCase{"FireField", 1, 0, 0, true},
                                           FieldCase{"FrostField", 2, 1, 1, false},
                                           FieldCase{"SpikePit", 15, 4, 2, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HeroField, FieldSuperHitsSoundTheirOwnVoices) {
    struct Voices {
        int type;
        std::vector<AudioSource*> sources;
    };
    // A type may have one voice or two: the wizards have a sound and a scream of their own, while
    // type 15 uses the common one.
    const Voices cases[] = {{1, {gc().FireWizardMega, gc().FireWizardMegaScream}},
                            {2, {gc().FrostWizardMega, gc().FrostWizardMegaScream}},
                            {15, {gc().CommonMega}}};
    for (const Voices& v : cases) {
        heroAt(v.type, {0.0f, 4.5f});
        std::vector<int> before;
        for (AudioSource* a : v.sources) before.push_back(a->playCount());
        megaAttack(v.type);
        // The difference from the earlier count is compared, so sounds already played for other
        // reasons do not matter.
        for (size_t i = 0; i < v.sources.size(); ++i) EXPECT_EQ(v.sources[i]->playCount(), before[i] + 1) << v.type;
    }
}

// Lasting effects of fields on the enemies that walk in.
TEST_F(HeroField, AFireFieldSetsEveryEnemyWalkingInAlightForTheFullTimeFromItsOwnEntry) {
    PlayerUnit* wizard = heroAt(1, {0.0f, 4.5f});
    // The loss of hit points is counted below, so the wizard's ordinary shots must not add to it.
    holdFire(wizard);
    const int tick = wizard->_superHitHarm;
    const float burn = wizard->_superHitTime;
    // The limits further down are worked out from these two values. If the balance changes, the
    // test stops here and not at a puzzling count of ticks.
    ASSERT_EQ(tick, 3);
    ASSERT_FLOAT_EQ(burn, 3.0f);
    megaAttack(1);  // the field lies at (0, 14.5)
    // One enemy stands in the field as it is laid; one walks in later.
    RegularEnemy* inside = enemyAt({0.5f, 14.0f}, 0, 1000);
    // The walker starts beyond the field and must enter it later than the other enemy, so that its
    // burn can be told apart from the field's own time.
    RegularEnemy* walker = enemyAt({-1.0f, 22.0f}, 0, 1000, 0.05f, false);
    session->run(3);
    EXPECT_TRUE(inside->underLastingFireInjure);
    EXPECT_FALSE(walker->underLastingFireInjure);
    EXPECT_TRUE(inside->effectsOnEnemy[0]->isPlaying());

    const int entered = runUntil([&] { return walker->underLastingFireInjure; }, 600);
    // The field lives for 180 frames and three have already passed, so an entry within 170 more
    // falls inside its life.
    EXPECT_LT(entered, 170);  // the field lasts 3 s
    const int hpAtEntry = walker->HP;
    // The burn runs its full 180 frames from the walker's entry, and so goes on after the field
    // itself has vanished.
    const int burning = runUntil([&] { return !walker->underLastingFireInjure; }, 600);
    EXPECT_NEAR(burning, burn * 60.0f, 1.5f);
    // A tick every quarter second: twelve in three seconds.
    EXPECT_NEAR(hpAtEntry - walker->HP, 12 * tick, tick);
    EXPECT_FALSE(walker->effectsOnEnemy[0]->isPlaying());
}

TEST_F(HeroField, AFrostFieldStopsTheEnemiesItCatches) {
    holdFire(heroAt(2, {0.0f, 4.5f}));
    RegularEnemy* walker = enemyAt({0.0f, 18.0f}, 0, 1000, 0.05f, false);
    megaAttack(2);  // (0, 14.5), six seconds
    runUntil([&] { return walker->underLastingFrost; }, 120);
    ASSERT_TRUE(walker->underLastingFrost);
    const float y = walker->transform().position().y;
    // 300 of the frost's 360 frames pass here. The 70 that follow bring the total to 370, just
    // past its end, when the enemy must be walking again.
    session->run(5 * 60);
    EXPECT_TRUE(walker->underLastingFrost);
    EXPECT_FLOAT_EQ(walker->transform().position().y, y);
    // Frost only holds the enemy; it takes no hit points.
    EXPECT_EQ(walker->HP, 1000);
    session->run(70);
    EXPECT_FALSE(walker->underLastingFrost);
    // Enemies of side 0 walk towards smaller y, so a lower value means that it has moved on.
    EXPECT_LT(walker->transform().position().y, y);
}

TEST_F(HeroField, AFrostFieldFreezesABurningEnemyAndItBurnsOn) {
    holdFire(heroAt(2, {0.0f, 4.5f}));
    RegularEnemy* walker = enemyAt({0.0f, 18.0f}, 0, 1000, 0.05f, false);
    // A burn of ten seconds with a harm of 1. Catching the frost takes two seconds at most and the
    // check one more, so the fire cannot run out first.
    walker->lastingInjure(10.0f, 1, 0);
    ASSERT_TRUE(walker->underLastingFireInjure);
    megaAttack(2);  // (0, 14.5), six seconds
    runUntil([&] { return walker->underLastingFrost; }, 120);
    ASSERT_TRUE(walker->underLastingFrost);
    const float y = walker->transform().position().y;
    const int hp = walker->HP;
    session->run(60);
    EXPECT_FLOAT_EQ(walker->transform().position().y, y);
    EXPECT_TRUE(walker->underLastingFireInjure);
    // The loss must go on while the enemy stands still, which shows that the frost has not put the
    // fire out. A frost ball behaves differently and does not freeze a burning enemy.
    EXPECT_LT(walker->HP, hp);
}

TEST_F(HeroField, ASpikePitHalvesTheSpeedOfUnfrozenEnemiesOnly) {
    holdFire(heroAt(15, {0.0f, 4.5f}));
    RegularEnemy* walker = enemyAt({0.0f, 18.0f}, 0, 1000, 0.04f, false);
    // Frozen inside the pit as it is laid; it thaws there and walks on without bleeding.
    RegularEnemy* frozen = enemyAt({1.5f, 15.0f}, 0, 1000, 0.04f, false);
    // One second of frost without harm, given before the pit is laid, so the pit finds this enemy
    // already frozen.
    frozen->lastingInjure(1.0f, 0, 1);
    megaAttack(15);  // (0, 14.5), 4.5 s
    runUntil([&] { return walker->underLastingPeakBlood; }, 120);
    ASSERT_TRUE(walker->underLastingPeakBlood);
    EXPECT_FLOAT_EQ(walker->_moveSpeed, 0.02f);
    EXPECT_TRUE(walker->effectsOnEnemy[2]->isPlaying());
    // 90 frames outlast the one second of frost, while the pit's 270 frames are not yet over. The
    // enemy has thawed with the pit still there and must keep its full speed.
    session->run(90);
    EXPECT_FALSE(frozen->underLastingPeakBlood);
    EXPECT_FLOAT_EQ(frozen->_moveSpeed, 0.04f);
    session->run(5 * 60);
    EXPECT_FALSE(walker->underLastingPeakBlood);
    // The speed must come back to the very value it had; a halving applied twice or undone wrongly
    // would show here.
    EXPECT_FLOAT_EQ(walker->_moveSpeed, 0.04f);
}

TEST_F(HeroField, OverlappingFieldsOfOneKindGiveOneEffect) {
    PlayerUnit* a = heroAt(1, {0.0f, 4.5f});
    holdFire(a);
    holdFire(heroAt(1, {1.0f, 4.5f}));
    megaAttack(1);
    // Both wizards must have laid a field, or the check for a single effect would prove nothing.
    ASSERT_EQ(superObjects(0).size(), 2u);
    RegularEnemy* walker = enemyAt({0.5f, 21.0f}, 0, 1000, 0.05f, false);
    runUntil([&] { return walker->underLastingFireInjure; }, 200);
    const int hp = walker->HP;
    // 60 frames hold four ticks of 3, so one burn takes about 12. Two burns would take 24, far
    // outside the slack of one tick.
    session->run(60);
    // One burn of 3 a quarter second, not two.
    EXPECT_NEAR(hp - walker->HP, 4 * a->_superHitHarm, a->_superHitHarm);
}

// ---- Aimed balls ------------------------------------------------------------------------------

struct BallCase {
    int type;
    int pool;
    int effectIndex;
};
// Shows the hero type in a failure message.
std::ostream& operator<<(std::ostream& os, const BallCase& c) { return os << "type " << c.type; }

class AimedBalls : public HeroField, public ::testing::WithParamInterface<BallCase> {};

TEST_P(AimedBalls, ThreeBallsLeaveTheStandingPointTowardsEnemiesInReach) {
    const BallCase c = GetParam();
    PlayerUnit* elf = heroAt(c.type, {4.0f, -3.5f});
    // Any type other than 4 gets the frost voice, so a new case with another type would need its
    // own choice here.
    AudioSource* voice = c.type == 4 ? gc().FireElfMega : gc().FrostElfMega;

    // Nothing in reach: no ball, no sound.
    enemyAt({0.0f, 15.0f}, 0);
    // An enemy is on the field but on the other side from the elf, so the attack must stay silent
    // because of reach and not because the field is empty.
    const int quiet = voice->playCount();
    megaAttack(c.type);
    EXPECT_TRUE(superObjects(c.pool).empty());
    EXPECT_EQ(voice->playCount(), quiet);

    const Vec2 enemy{-5.0f, -15.0f};
    enemyAt(enemy, 1);
    megaAttack(c.type);
    const auto balls = superObjects(c.pool);
    ASSERT_EQ(balls.size(), 3u);
    // The direction is measured from the hero's standing point, because that is where the balls
    // start.
    const Vec2 toEnemy = unit(enemy - elf->_unitStartPosition);
    for (GameObject* ball : balls) {
        EXPECT_NEAR((ball->transform.position() - elf->_unitStartPosition).magnitude(), 0.0f, 1e-5f);
        const Vec2 v = velocityOf(ball);
        EXPECT_NEAR(v.magnitude(), 20.0f, 1e-3f);  // impulse 30 on a ball of mass 1.5
        // Each ball may stray from the line to the enemy by the hero's accuracy, to either side;
        // the small addition only absorbs rounding.
        EXPECT_LE(std::fabs(angleBetween(toEnemy, v)), elf->_accuracy + 1e-4f);
        const auto* hit = ball->getComponent<BallHits>();
        EXPECT_EQ(hit->_HPReduce, elf->_superHitHarm);
        EXPECT_FLOAT_EQ(hit->_effectTime, elf->_superHitTime);
        EXPECT_EQ(hit->_onEnemyEffectIndex, c.effectIndex);
    }
    EXPECT_EQ(voice->playCount(), quiet + 1);
    // The mega attack is paid for by its own charge and must leave the hero's own counter at zero.
    EXPECT_EQ(elf->superHitsCounter, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Elves, AimedBalls, ::testing::Values(BallCase{4, 2, 0}, BallCase{5, 3, 1}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.type); });

TEST_F(HeroField, AFireBallSetsItsEnemyAlightAndAFrostBallCannotFreezeABurningOne) {
    PlayerUnit* fireElf = heroAt(4, {0.0f, 4.5f});
    holdFire(fireElf);
    // 2000 hit points keep the enemy alive through the balls and the burn, since it is needed
    // again for the frost balls.
    RegularEnemy* target = enemyAt({0.0f, 13.0f}, 0, 2000);
    megaAttack(4);
    runUntil([&] { return superObjects(2).empty(); }, 120);
    EXPECT_TRUE(superObjects(2).empty());  // all three spent on the one enemy
    EXPECT_TRUE(target->underLastingFireInjure);
    EXPECT_EQ(target->lastingFireEffectInjure, fireElf->_superHitHarm);

    holdFire(heroAt(5, {4.0f, 4.5f}));
    megaAttack(5);
    // The wait ends when no frost ball is left in flight, so the missing frost is judged after the
    // balls are spent and not before they arrive.
    runUntil([&] { return superObjects(3).empty(); }, 120);
    EXPECT_TRUE(superObjects(3).empty());
    EXPECT_FALSE(target->underLastingFrost);

    RegularEnemy* cold = enemyAt({-6.0f, 13.0f}, 0, 2000);
    // Only the entry in the list of targets goes; the enemy object stays. The elf now has just the
    // cold enemy to aim at.
    std::erase(data().enemyUnits[0], target);
    megaAttack(5);
    runUntil([&] { return superObjects(3).empty(); }, 120);
    EXPECT_TRUE(cold->underLastingFrost);
}

// ---- Arcing spikes ----------------------------------------------------------------------------

class ArcingSpikes : public HeroField, public ::testing::WithParamInterface<int> {};

TEST_P(ArcingSpikes, ThreeSpikesFlyToRandomPointsOfTheFarFieldAndLieThereAMoment) {
    const int type = GetParam();
    for (int side = 0; side < 2; ++side) {
        // The sign mirrors the whole case, so the same bounds serve both sides of the castle.
        const float s = side == 0 ? 1.0f : -1.0f;
        PlayerUnit* hero = heroAt(type, {-4.0f, 4.5f * s});
        const int commonBefore = gc().CommonMega->playCount();
        megaAttack(type);  // no enemy near: thrown anyway
        const auto spikes = superObjects(5);
        ASSERT_EQ(spikes.size(), 3u);
        // The common voice sounds once for each spike, unlike the fan of nine, which plays it once
        // for all its shots.
        EXPECT_EQ(gc().CommonMega->playCount(), commonBefore + 3);
        float longest = 0.0f;
        for (GameObject* o : spikes) {
            const auto* spike = o->getComponent<PeakFly>();
            EXPECT_EQ(spike->harm, hero->_superHitHarm);
            EXPECT_NEAR((spike->startPosition - hero->_unitStartPosition).magnitude(), 0.0f, 1e-5f);
            EXPECT_NEAR((o->transform.position() - hero->_unitStartPosition).magnitude(), 0.0f, 1e-5f);
            EXPECT_GE(spike->targetPosition.x, -10.0f);
            EXPECT_LE(spike->targetPosition.x, 10.0f);
            // Multiplying by the sign turns the lower side's negative heights positive, so one
            // range from the shot line to 22 fits both.
            const float far = spike->targetPosition.y * s;
            EXPECT_GE(far, shotLine() - 1e-4f);
            EXPECT_LE(far, 22.0f + 1e-4f);
            // The time of flight depends on the distance in height alone, not on the length of the
            // arc, so the spike with the longest climb lands last.
            longest = std::max(longest, std::fabs(spike->targetPosition.y - spike->startPosition.y));
        }
        // Flight at 25 units a second, then 0.7 s lying at the target.
        const int frames = runUntil([&] { return superObjects(5).empty(); }, 600);
        // For a climb of 20 units this is 0.8 s of flight and 0.7 s of lying, 90 frames in all.
        EXPECT_NEAR(frames, (longest / 25.0f + 0.7f) * 60.0f, 2.0f);
        // The hero leaves before the other side's turn, or its spikes would be thrown again and
        // six would be found instead of three.
        hero->disactivateUnit();
    }
}

INSTANTIATE_TEST_SUITE_P(Types, ArcingSpikes, ::testing::Values(0, 22, 27),
                         [](const auto& info) { return "Type" + std::to_string(info.param); });

TEST_F(HeroField, AnArcingSpikeBulgesTowardsPlusXAndLandsOnItsTarget) {
    // The spikes are taken straight from the pool without a hero, because a mega attack would
    // choose their targets at random.
    Pool* pool = ObjectPuller::current->GetSuperShot(5);
    struct Arc {
        Vec2 from, to;
    };
    for (const Arc a : {Arc{{0.0f, 2.0f}, {4.0f, 22.0f}}, Arc{{0.0f, -2.0f}, {4.0f, -22.0f}}}) {
        GameObject* o = ObjectPuller::current->GetGameObjectFromPull(pool);
        o->transform.setPosition(a.from);
        auto* spike = o->getComponent<PeakFly>();
        // The start and the target are set before the spike is made active, so its first step
        // already has a path to follow.
        spike->setProperties(a.from, a.to, 30);
        o->setActive(true);
        float bulgeAtMiddle = 0.0f;
        int frames = 0;
        while (spike->isMoving && frames < 200) {
            session->step();
            ++frames;
            const Vec2 p = o->transform.position();
            // Height grows evenly during the flight, so the share of it covered says how far along
            // the spike is. The straight line's x at that height is what the bulge is measured
            // from.
            const float t = (p.y - a.from.y) / (a.to.y - a.from.y);
            const float straightX = a.from.x + (a.to.x - a.from.x) * t;
            // One frame moves the spike 25 / 60 = 0.42 units, about 0.021 of the way. The window
            // around the middle is 0.04 wide, so at least one frame falls into it.
            if (std::fabs(t - 0.5f) < 0.02f) bulgeAtMiddle = p.x - straightX;
            EXPECT_GE(p.x - straightX, -1e-4f);
            if (frames > 1) {
                const Vec2 along{0.0f, a.to.y > a.from.y ? 1.0f : -1.0f};
                // The spike points along its curve and not straight up or down, hence the wide
                // tolerance. The first frame is left out.
                EXPECT_NEAR(angleBetween(upOf(o->transform.rotation()), along), 0.0f, 0.9f);
            }
        }
        EXPECT_NEAR(bulgeAtMiddle, 3.0f, 0.05f);
        // 20 / 25 = 0.8 s, which makes 48 frames.
        EXPECT_NEAR(frames, 48, 1);  // 20 units at 25 a second
        EXPECT_NEAR((o->transform.position() - a.to).magnitude(), 0.0f, 1e-4f);
        const int lying = runUntil([&] { return !o->activeInHierarchy(); }, 120);
        EXPECT_NEAR(lying, 42, 1);  // 0.7 s
    }
}

TEST_F(HeroField, AnArcingSpikeHarmsTheFirstEnemyItTouches) {
    Pool* pool = ObjectPuller::current->GetSuperShot(5);
    // Halfway up the arc, three units to the right of the straight line.
    RegularEnemy* onTheWay = enemyAt({3.0f, 12.0f}, 0, 100);
    // Both enemies stand at 12, close to the middle height of (4.5 + 20) / 2 = 12.25, where the
    // arc is three units off the straight line. This one stands on the straight line and must be
    // missed.
    RegularEnemy* offTheArc = enemyAt({0.0f, 12.0f}, 0, 100);
    GameObject* o = ObjectPuller::current->GetGameObjectFromPull(pool);
    o->transform.setPosition({0.0f, 4.5f});
    o->getComponent<PeakFly>()->setProperties({0.0f, 4.5f}, {0.0f, 20.0f}, 30);
    o->setActive(true);
    // An untouched spike would fly 15.5 / 25 s and lie for 0.7 s, about 79 frames. Being gone
    // within 60 shows that the hit ended it.
    runUntil([&] { return !o->activeInHierarchy(); }, 60);
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_EQ(onTheWay->HP, 70);
    EXPECT_EQ(offTheArc->HP, 100);
}

// ---- The fan of nine --------------------------------------------------------------------------

TEST_F(HeroField, TheFanOfNineCoversEveryOffsetOnceWithTheSuperHitHarm) {
    PlayerUnit* archer = heroAt(3, {4.0f, -7.5f}, /*mergeLevel=*/2);
    megaAttack(3);
    EXPECT_TRUE(shotsOf(3).empty()) << "nothing in reach, nothing fired";

    enemyAt({-8.0f, -16.0f}, 1);
    const int common = gc().CommonMega->playCount();
    megaAttack(3);
    const auto shots = shotsOf(3);
    // The offsets stand in the order in which the shots leave, because each shot is compared with
    // the entry of the same number.
    const float offsets[] = {0.0f, 16.0f, -16.0f, 8.0f, -8.0f, 4.0f, -4.0f, 2.0f, -2.0f};
    ASSERT_EQ(shots.size(), 9u);
    for (size_t k = 0; k < 9; ++k) {
        // The shots aim at points on the shot line around the hero's own column, here from -12 to
        // 20. The enemy only sets off the attack and is not aimed at.
        const Vec2 target{4.0f + offsets[k], -shotLine()};
        const Vec2 expected = unit(target - archer->_unitStartPosition);
        EXPECT_NEAR(angleBetween(expected, velocityOf(shots[k])), 0.0f, 1e-4f) << k;
        // The picture must be turned the same way as the shot flies, so rotation and velocity are
        // both compared with the expected direction.
        EXPECT_NEAR(angleBetween(expected, upOf(shots[k]->transform.rotation())), 0.0f, 1e-4f) << k;
        EXPECT_NEAR(velocityOf(shots[k]).magnitude(), 25.0f, 1e-3f);
        EXPECT_EQ(shots[k]->getComponent<PlayerShot>()->_harm, archer->_superHitHarm);
    }
    // The product is 17.868 and is cut, not rounded, to 17.
    EXPECT_EQ(archer->_superHitHarm, 17);  // 10 x 1.7868 at merge level 2
    EXPECT_EQ(gc().CommonMega->playCount(), common + 1);
    EXPECT_EQ(archer->superHitsCounter, 0.0f);
}

// ---- The castle repair ------------------------------------------------------------------------

struct RepairCase {
    std::string name;
    // The merge level decides how many hit points the hero has to give out.
    int mergeLevel;
    std::vector<int> before;  // hit points of this side's tiles, in build order
    // The expected hit points after one repair, tile by tile in the same order as before.
    std::vector<int> after;
};
std::ostream& operator<<(std::ostream& os, const RepairCase& c) { return os << c.name; }

class CastleRepair : public HeroField, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(CastleRepair, MendsTheTilesOfItsSideInBuildOrderAndDropsWhatIsLeft) {
    const RepairCase c = GetParam();
    std::vector<CastleTiles*> mine, theirs;
    // The split keeps the order of the battle's list, so each side's tiles stay in the order in
    // which they were built.
    for (CastleTiles* t : data().castleTiles) (t->_tileSide == 0 ? mine : theirs).push_back(t);
    // The case must name as many tiles as the side has, or the loops below would read past the end
    // of its lists.
    ASSERT_EQ(mine.size(), c.before.size());
    for (size_t i = 0; i < mine.size(); ++i) {
        mine[i]->HP = c.before[i];
        // The hit points are written directly, so the picture has to be brought in line by hand.
        mine[i]->setTileSprite();
    }
    // The other side's tiles are damaged too, so a repair that spilled over to them would be seen.
    for (CastleTiles* t : theirs) t->HP = 2;

    heroAt(10, {8.0f, 4.5f}, c.mergeLevel);
    const int sounds = gc().towerPut->playCount();
    megaAttack(10);
    for (size_t i = 0; i < mine.size(); ++i) EXPECT_EQ(mine[i]->HP, c.after[i]) << "tile " << i;
    for (CastleTiles* t : theirs) EXPECT_EQ(t->HP, 2);
    // The sound comes once for each repair, however many tiles are mended, and even when all of
    // them are whole.
    EXPECT_EQ(gc().towerPut->playCount(), sounds + 1);
}

// The hero gives two points at merge level 0 and three at level 1, and a tile holds five at most.
// With 1, 1, 5 both points go to the first tile, giving 3, 1, 5; with 3, 4, 5 the first takes two
// and the second takes one.
INSTANTIATE_TEST_SUITE_P(Amounts, CastleRepair,
                         ::testing::Values(RepairCase{"OneTileThreeOfFive", 0, {5, 3, 5}, {5, 5, 5}},
                                           RepairCase{"TwoTilesFourOfFive", 0, {4, 4, 5}, {5, 5, 5}},
                                           RepairCase{"OnePointDropped", 0, {5, 5, 4}, {5, 5, 5}},
                                           RepairCase{"NotEnoughForTheFirst", 0, {1, 1, 5}, {3, 1, 5}},
                                           RepairCase{"MergeLevelAddsOne", 1, {3, 4, 5}, {5, 5, 5}},
                                           RepairCase{"AllWhole", 2, {5, 5, 5}, {5, 5, 5}}),
                         [](const auto& info) { return info.param.name; });

// ---- The mega attack picks its heroes ---------------------------------------------------------

TEST_F(HeroField, TheMegaAttackMakesEveryHeroOfTheDrawnTypeAndNoOtherStrike) {
    heroAt(15, {-4.0f, 4.5f});
    heroAt(15, {4.0f, -3.5f});
    PlayerUnit* frozen = heroAt(15, {0.0f, 4.5f});
    // The block of ten seconds is still on when the attack follows, so this hero has to sit it out
    // although its type was drawn.
    frozen->blockTheUnit(10.0f);
    heroAt(1, {0.0f, -3.5f});
    megaAttack(15);
    EXPECT_EQ(superObjects(4).size(), 2u);  // the frozen one lays none
    // The hero of type 1 would lay a fire field from pool 0, so an empty pool shows that it did
    // not strike.
    EXPECT_TRUE(superObjects(0).empty());
    const auto events = session->events();
    // The event is counted for the attack and not for each hero, so two pits still make one.
    EXPECT_EQ(std::count(events.begin(), events.end(), "SuperHit"), 1);
    EXPECT_EQ(gc().bounsHitsAvailable, 0);
    EXPECT_FALSE(gc().bonusHitButton->interactable());
}

}  // namespace
