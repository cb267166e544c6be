// Mini-bosses and final bosses on the battle field: their stats and looks, the volleys of boss
// shots and the walls they raise and when, the shots' flight and hits, the walls' damage, the
// entrance and death of a boss. Bosses are copies of the battle's own templates.
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "castle/CastleFire.h"
#include "castle/CastleTiles.h"
#include "support/BattleField.h"
#include "enemies/EnemyShot.h"
#include "enemies/EnemyWall.h"
#include "enemies/FinalBoss.h"
#include "enemies/MiniBoss.h"
#include "heroes/PlayerShot.h"

namespace {

using support::active;
using support::EnemyField;

// Which template of the battle scene a case uses.
enum class Source { Mini00, Mini01, Mini11, Mini21, Final00, Final01, Final02 };

// These names also become the suffixes of the generated AttackTimes tests, so each must be unique
// and hold only letters, digits or underscores.
const char* nameOf(Source s) {
    switch (s) {
    case Source::Mini00: return "MiniBoss00";
    case Source::Mini01: return "MiniBoss01";
    case Source::Mini11: return "MiniBoss11";
    case Source::Mini21: return "MiniBoss21";
    case Source::Final00: return "FinalBoss00";
    case Source::Final01: return "FinalBoss01";
    case Source::Final02: return "FinalBoss02";
    }
    return "";
}

class Bosses : public EnemyField {
protected:
    // The base set-up comes first, then quietField, then one frame, so each case begins on a field
    // that has already run a step.
    void SetUp() override {
        EnemyField::SetUp();
        quietField();
        session->step();
    }

    // Hands out the battle's own object, not a copy. Callers instantiate it before changing
    // anything, or the change would stay in the template. The digits of a name are not its index:
    // Mini11 is entry 2 of the first list and Mini21 is entry 2 of the second.
    static GameObject* templateOf(Source s) {
        EnemyPull& e = *EnemyPull::current;
        switch (s) {
        case Source::Mini00: return e.Location00MiniBoss[0];
        case Source::Mini01: return e.Location00MiniBoss[1];
        case Source::Mini11: return e.Location00MiniBoss[2];
        case Source::Mini21: return e.Location01MiniBoss[2];
        case Source::Final00: return e.FinalBoss00;
        case Source::Final01: return e.FinalBoss01;
        case Source::Final02: return e.FinalBoss02;
        }
        return nullptr;
    }

    // A copy of a boss template, changed by `settings` before it is set up the way the scheduler
    // sets bosses up, standing still at `at`.
    EnemyUnit* boss(Source s, int side, Vec2 at, const std::function<void(EnemyUnit&)>& settings = {}, int wave = 0) {
        GameObject* o = scene().instantiate(*templateOf(s));
        // The copy stays switched off while its place, fields and stats are written, so it enters
        // the field with all of them in place. Switching it on must remain the last step.
        o->setActive(false);
        o->transform.setPosition(at);
        auto* b = o->getComponent<EnemyUnit>();
        // An empty std::function tests false, so a call without settings keeps the template's
        // values.
        if (settings) settings(*b);
        const bool final = s == Source::Final00 || s == Source::Final01 || s == Source::Final02;
        // The level picks the kind of stats: 10 for a mini-boss, 100 for a final boss.
        aw()->commonEnemyUnitSettings(b, final ? 100 : 10, wave, side);
        // commonEnemyUnitSettings writes the speed itself, so the zero has to come after it or the
        // boss would walk off its spot.
        b->_moveSpeed = 0.0f;
        o->setActive(true);
        return b;
    }

    // The list holds what is active at the moment of the call. Ask again after each step, because
    // an older list may name shots that are already spent.
    std::vector<GameObject*> shots() { return active(EnemyPull::current->enemyShotPull); }
    std::vector<GameObject*> walls() { return active(EnemyPull::current->enemyWallPull); }
};

// ---- Stats and looks ----------------------------------------------------------------------

TEST_F(Bosses, TakeTenAndTwentyTimesTheMeanOfTheWavesRegularHitPoints) {
    // The mean of these four is 700 / 4 = 175, which gives 1750 for the mini-boss (times 10) and
    // 3500 for the final boss (times 20). The last index, 1, is the wave passed to
    // commonEnemyUnitSettings below.
    data().regularEnemyHPForAllLocations[0][0][1] = {100, 150, 200, 250};
    data().regularEnemyEnergy[1] = 29;
    const float meanSpeed = (data().regularEnemySpeed[0] + data().regularEnemySpeed[1] + data().regularEnemySpeed[2] +
                             data().regularEnemySpeed[3]) *
                            0.25f;
    // The copy is set up by hand here because boss() sets the speed to zero, and this case checks
    // the speed.
    GameObject* mini = scene().instantiate(*templateOf(Source::Mini00));
    mini->setActive(false);
    auto* m = mini->getComponent<EnemyUnit>();
    aw()->commonEnemyUnitSettings(m, 10, 1, 0);
    EXPECT_EQ(m->HP, 1750);
    EXPECT_FLOAT_EQ(m->maxHP, 1750.0f);
    EXPECT_EQ(m->_energyOnDestroy, 29 * 15);
    EXPECT_FLOAT_EQ(m->_moveSpeed, meanSpeed);
    // The name is put together from level 10, wave 1, a 0 and sub-location 0.
    EXPECT_EQ(m->_unitSpriteRenderer->sprite->name(), "10100");

    GameObject* fin = scene().instantiate(*templateOf(Source::Final02));
    fin->setActive(false);
    auto* f = fin->getComponent<EnemyUnit>();
    aw()->commonEnemyUnitSettings(f, 100, 1, 1);
    EXPECT_EQ(f->HP, 3500);
    // 29 per regular enemy times 35; the mini-boss above pays 29 times 15.
    EXPECT_EQ(f->_energyOnDestroy, 1015);
    EXPECT_FLOAT_EQ(f->_moveSpeed, meanSpeed);
    // A final boss's sprite name carries no wave digit: level 100, two zeros and the sub-location,
    // even though wave 1 was passed.
    EXPECT_EQ(f->_unitSpriteRenderer->sprite->name(), "100000");
    // Three sizes: regular, mini-boss and final boss tell apart at a glance.
    const float regular = ObjectPuller::current->enemyUnitsPull[0]->getComponent<SpriteRenderer>()->worldSize().y;
    EXPECT_LT(regular * 1.5f, m->_unitSpriteRenderer->worldSize().y);
    // Together with the check above, this makes a final boss more than 1.5 * 1.4 = 2.1 times as
    // tall as a regular enemy.
    EXPECT_LT(m->_unitSpriteRenderer->worldSize().y * 1.4f, f->_unitSpriteRenderer->worldSize().y);
}

// ---- When the special attacks come --------------------------------------------------------

struct TimingCase {
    Source source;
    float wallsAfter;    // 0: the template's; <0: never
    float volleyEvery;   // 0: the template's; <0: never
    float expectWalls;   // seconds after spawn, or -1
    float expectVolley;  // first volley and interval, or -1
    int expectWallCount;
};
// Gives gtest a readable name to print when a case fails, instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const TimingCase& c) { return os << nameOf(c.source); }

class AttackTimes : public Bosses, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(AttackTimes, WallsComeOnceAndVolleysRepeat) {
    const TimingCase c = GetParam();
    // The two timers are reached through a cast to each boss family, since EnemyUnit is the type
    // the callback receives. A zero in the case leaves the template's own time untouched.
    EnemyUnit* b = boss(c.source, 0, {0.0f, 20.0f}, [&](EnemyUnit& u) {
        if (auto* m = dynamic_cast<MiniBoss*>(&u)) {
            if (c.wallsAfter != 0) m->startSuperHitTime = c.wallsAfter;
            if (c.volleyEvery != 0) m->superHitTime = c.volleyEvery;
        } else if (auto* f = dynamic_cast<FinalBoss*>(&u)) {
            if (c.wallsAfter != 0) f->startSuperHitTime = c.wallsAfter;
            if (c.volleyEvery != 0) f->superHitTime = c.volleyEvery;
        }
    });
    // Written after boss(), because the common settings fill in HP. It also sets the strength of
    // the volleys: each shot carries half of it, 50000.
    b->HP = 100000;
    std::vector<float> volleys;
    float wallsAt = -1.0f;
    size_t shotsBefore = 0;
    // 780 frames are 13 s, long enough for one volley of the slowest boss (every 8 s) and four of
    // the fastest (every 3 s).
    for (int frame = 1; frame <= 60 * 13; ++frame) {
        session->step();
        const float t = static_cast<float>(frame) / 60.0f;
        // Only the first frame with walls is recorded. The count is compared again after the loop,
        // so a second raising would show up there as extra walls.
        if (wallsAt < 0 && !walls().empty()) {
            wallsAt = t;
            EXPECT_EQ(walls().size(), static_cast<size_t>(c.expectWallCount));
        }
        // Shots of a volley appear together; earlier ones are gone at the castle before the next.
        const size_t n = shots().size();
        // A volley is seen as a rise in the number of active shots, so one that replaced an equal
        // number of shots within a single frame would go unnoticed.
        if (n > shotsBefore) volleys.push_back(t);
        shotsBefore = n;
    }
    if (c.expectWalls < 0) {
        EXPECT_LT(wallsAt, 0.0f) << "no walls";
    } else {
        // The tolerance of one and a half frames, 0.025 s, absorbs the rounding of the timer to
        // whole frames.
        EXPECT_NEAR(wallsAt, c.expectWalls, 1.5f / 60.0f);
    }
    EXPECT_EQ(walls().size(), c.expectWalls < 0 ? 0u : static_cast<size_t>(c.expectWallCount)) << "raised once";
    if (c.expectVolley < 0) {
        EXPECT_TRUE(volleys.empty());
    } else {
        // The cast cuts off the fraction: 13 / 6 gives 2 volleys, 13 / 4 gives 3 and 13 / 8 gives
        // 1.
        ASSERT_EQ(volleys.size(), static_cast<size_t>(13.0f / c.expectVolley));
        // Each refill drops the frame's overshoot, so a volley may come up to a frame later per period.
        for (size_t i = 0; i < volleys.size(); ++i) {
            // With a volley every 3 s, the first may be up to 2.5 frames late and the fourth, due
            // at 12 s, up to 5.5 frames late. None may be more than 1.5 frames early.
            const float late = volleys[i] - c.expectVolley * static_cast<float>(i + 1);
            EXPECT_GT(late, -1.5f / 60.0f) << "volley " << i;
            EXPECT_LT(late, (static_cast<float>(i) + 2.5f) / 60.0f) << "volley " << i;
        }
    }
}

// The Mini21 and Final02 rows set both times, which shows that the walls and the volleys run on
// separate timers in the same boss.
INSTANTIATE_TEST_SUITE_P(Variants, AttackTimes,
                         ::testing::Values(TimingCase{Source::Mini00, 0, 0, -1, -1, 0},
                                           TimingCase{Source::Mini01, 0, 0, -1, 6.0f, 0},  // the template: every 6 s
                                           TimingCase{Source::Mini11, 0, 0, 4.0f, -1,
                                                      3},  // the template: 3 walls after 4 s
                                           TimingCase{Source::Mini21, 2.0f, 4.0f, 2.0f, 4.0f, 6},
                                           TimingCase{Source::Final00, 0, 0, -1, 8.0f, 0},  // the template: every 8 s
                                           TimingCase{Source::Final01, 0, 0, 4.0f, -1, 6},
                                           TimingCase{Source::Final02, 1.0f, 3.0f, 1.0f, 3.0f, 6}),
                         [](const auto& info) { return std::string(nameOf(info.param.source)); });

// ---- Volleys ------------------------------------------------------------------------------

TEST_F(Bosses, AVolleyCarriesHalfTheBossesHitPointsToTheMiddleLine) {
    EnemyUnit* b =
        boss(Source::Mini01, 0, {0.0f, 20.0f}, [](EnemyUnit& u) { static_cast<MiniBoss&>(u).superHitTime = 1.0f; });
    // An odd number, so the rounding shows: 1751 / 2 is 875 in whole numbers.
    b->HP = 1751;
    // The volley is due after 60 frames; the other ten are slack for the timer's overshoot.
    runUntil([&] { return !shots().empty(); }, 70);
    ASSERT_EQ(shots().size(), 3u);
    for (GameObject* o : shots()) {
        auto* s = o->getComponent<EnemyShot>();
        EXPECT_EQ(s->_HP, 875);
        EXPECT_FLOAT_EQ(s->_movePoint.y, 0.0f);
        // Equal to its own floor means the target lies on a whole x; the two checks below keep it
        // within -8 to 7.
        EXPECT_EQ(s->_movePoint.x, std::floor(s->_movePoint.x));
        EXPECT_GE(s->_movePoint.x, -8.0f);
        EXPECT_LE(s->_movePoint.x, 7.0f);
        // The shots start at the boss, and by the time they are seen they may have made at most
        // one move of 0.3 units.
        EXPECT_NEAR((o->transform.position() - Vec2{0.0f, 20.0f}).magnitude(), 0.0f, 0.31f);
    }
    // 0.3 units per frame towards the target.
    GameObject* first = shots()[0];
    const Vec2 p0 = first->transform.position();
    session->step();
    EXPECT_NEAR((first->transform.position() - p0).magnitude(), 0.3f, 1e-4f);

    // Every shot ends on a castle or fire tile, which loses one hit point for it.
    int tilesHP = 0;
    // Castle and fire tiles are added up together, because a shot aimed at the middle line may be
    // stopped by a castle tile on its way.
    for (const CastleTiles* t : data().castleTiles) tilesHP += t->HP;
    for (const CastleFire* f : data().fireTiles) tilesHP += f->HP;
    // Harm done while the first volley is in the air: 1751 - 1000 leaves 751, and the next shots
    // must carry 751 / 2 = 375.
    b->reduceHP(1000);
    ASSERT_EQ(b->HP, 751);
    // The field must be empty of shots before the tiles are counted again. At 0.3 units a frame a
    // shot covers 18 units in the second between volleys, so the loss of 3 belongs to one volley
    // alone.
    runUntil([&] { return shots().size() == 0; }, 200);
    int after = 0;
    for (const CastleTiles* t : data().castleTiles) after += t->HP;
    for (const CastleFire* f : data().fireTiles) after += f->HP;
    EXPECT_EQ(tilesHP - after, 3);

    // The next volley carries half of what the boss has now.
    runUntil([&] { return !shots().empty(); }, 70);
    ASSERT_EQ(shots().size(), 3u);
    for (GameObject* o : shots()) EXPECT_EQ(o->getComponent<EnemyShot>()->_HP, 375);
}

TEST_F(Bosses, AVolleyFromBeyondTheEdgeVanishesAtOnce) {
    // A volley every half second falls due about twice in the 80 or more frames of the loop below,
    // hence the lower bound of 2 at the end.
    boss(Source::Final00, 1, {0.0f, -32.0f}, [](EnemyUnit& u) { static_cast<FinalBoss&>(u).superHitTime = 0.5f; });
    // Fired shots join the field after the frame they were fired in and are gone in their first own.
    int volleys = 0;
    for (int i = 0; i < 80; ++i) {
        session->step();
        if (shots().empty()) continue;
        ++volleys;
        // This is the extra frame in which the new shots run for the first time; after it none may
        // be left.
        session->step();
        EXPECT_TRUE(shots().empty());
    }
    EXPECT_GE(volleys, 2);
}

TEST_F(Bosses, HeroShotsShootBossShotsDownByTheirHarm) {
    gc().gameIsOn = false;  // the boss shots hang in the air
    struct Case {
        int shotHP, harm;
        bool down;
        int left;
    };
    // Harm equal to the hit points brings the shot down, while one less leaves it flying with 500
    // - 499 = 1.
    for (const Case c : {Case{500, 500, true, 0}, Case{500, 499, false, 1}}) {
        GameObject* s = ObjectPuller::current->GetGameObjectFromPull(EnemyPull::current->enemyShotPull);
        s->transform.setPosition({-5.0f, 15.0f});
        s->getComponent<EnemyShot>()->startSettings(c.shotHP, 0.3f, {-5.0f, 0.0f}, s);
        s->setActive(true);
        ObjectPuller* op = ObjectPuller::current;
        GameObject* hero = op->GetGameObjectFromPull(op->GetPlayerShotPullList(0));
        // Both shots sit on the same point, so they touch without either having to fly.
        hero->transform.setPosition({-5.0f, 15.0f});
        hero->getComponent<PlayerShot>()->_harm = c.harm;
        hero->setActive(true);
        // Three frames rather than one, because a frame can pass without a physics step, and the
        // contact needs one.
        session->run(3);
        EXPECT_FALSE(hero->activeInHierarchy()) << "the hero shot is spent";
        EXPECT_EQ(s->activeInHierarchy(), !c.down) << c.harm;
        if (!c.down) {
            EXPECT_EQ(s->getComponent<EnemyShot>()->_HP, c.left);
        }
        // Clears the surviving shot away too, so nothing stays hanging on this spot for what
        // follows.
        s->setActive(false);
    }
}

// ---- Walls --------------------------------------------------------------------------------

struct WallCase {
    int count;
    int side;
    std::vector<Vec2> places;  // for side 0; side 1 mirrors them
};
std::ostream& operator<<(std::ostream& os, const WallCase& c) { return os << c.count << " side " << c.side; }

class WallPatterns : public Bosses, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallPatterns, StandInTheBossesHalfFifteenAndEighteenFromTheMiddle) {
    const WallCase c = GetParam();
    // The boss stands at x = 5 while the expected walls are centred on x = 0, so their places
    // cannot depend on where the boss is.
    boss(Source::Mini11, c.side, {5.0f, c.side == 0 ? 22.0f : -22.0f}, [&](EnemyUnit& u) {
        auto& m = static_cast<MiniBoss11&>(u);
        m.CountOfWalls = c.count;
        m.HPOfWall = 8;
        // The walls are due after 0.1 s, which is 6 frames; the run of 12 below leaves the same
        // again as slack.
        m.startSuperHitTime = 0.1f;
    });
    session->run(12);
    const auto raised = walls();
    // The number of places is compared, not CountOfWalls, since a count of 5 raises six walls.
    ASSERT_EQ(raised.size(), c.places.size());
    const float s = c.side == 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < raised.size(); ++i) {
        // Walls are matched by index, so the order of raising counts as well: middle, left, right,
        // nearer row first. The sign flips only y, leaving x unmirrored.
        EXPECT_EQ(raised[i]->transform.position(), (Vec2{c.places[i].x, c.places[i].y * s})) << "wall " << i;
        auto* w = raised[i]->getComponent<EnemyWall>();
        EXPECT_EQ(w->_HP, 8);
        EXPECT_EQ(raised[i]->getComponent<SpriteRenderer>()->sprite->name(), "0");
    }
}

// The full pattern, used for the counts of both 5 and 6.
const std::vector<Vec2> kSix{{0, 15}, {-8, 15}, {8, 15}, {0, 18}, {-8, 18}, {8, 18}};
INSTANTIATE_TEST_SUITE_P(Counts, WallPatterns,
                         ::testing::Values(WallCase{1, 0, {{0, 15}}}, WallCase{3, 0, {{0, 15}, {-8, 15}, {8, 15}}},
                                           WallCase{3, 1, {{0, 15}, {-8, 15}, {8, 15}}}, WallCase{5, 0, kSix},
                                           WallCase{6, 1, kSix}),
                         [](const auto& info) {
                             return "Count" + std::to_string(info.param.count) + "Side" +
                                    std::to_string(info.param.side);
                         });

TEST_F(Bosses, AWallShowsItsCracksAndBreaksAtItsLastHitPoint) {
    GameObject* o = ObjectPuller::current->GetGameObjectFromPull(EnemyPull::current->enemyWallPull);
    o->transform.setPosition({-8.0f, 15.0f});
    auto* w = o->getComponent<EnemyWall>();
    // Hit points are given before the wall is switched on, the same order the other pooled objects
    // follow here.
    w->startSettings(8, o);
    o->setActive(true);
    auto sprite = [&] { return o->getComponent<SpriteRenderer>()->sprite->name(); };
    EXPECT_EQ(sprite(), "0");
    // By the hit points left after each hit; the 8th breaks it.
    const char* expected[] = {"0", "1", "1", "2", "2", "2", "2"};
    // Seven hits take the wall from 8 to 1: sprite "0" at 7 left, "1" at 6 and 5, "2" from 4 down.
    for (const char* name : expected) {
        w->reduceHP();
        EXPECT_EQ(sprite(), name) << w->_HP;
        EXPECT_TRUE(o->getComponent<Animator>()->getBool("Play"));
    }
    // Ten frames are about 0.17 s, safely past the shake.
    session->run(10);
    EXPECT_FALSE(o->getComponent<Animator>()->getBool("Play")) << "the shake stops after 0.1 s";
    // The last one comes from a real hero shot, which is spent on it.
    ObjectPuller* op = ObjectPuller::current;
    GameObject* hero = op->GetGameObjectFromPull(op->GetPlayerShotPullList(0));
    hero->transform.setPosition({-8.0f, 15.0f});
    // One hit point is left, so a harm of 1 is enough to break the wall.
    hero->getComponent<PlayerShot>()->_harm = 1;
    hero->setActive(true);
    session->run(3);
    EXPECT_FALSE(hero->activeInHierarchy());
    EXPECT_FALSE(o->activeInHierarchy());
    const auto effects = active(ObjectPuller::current->WallDestroyPull);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->transform.position(), (Vec2{-8.0f, 15.0f}));
}

TEST_F(Bosses, ABossOnTheMiddleLineStandsOnOneFireTile) {
    for (Source src : {Source::Mini21, Source::Final02}) {
        for (int side = 0; side < 2; ++side) {
            // Every tile starts each round at 5, so anything below 5 was hit by this round's boss.
            for (CastleFire* f : data().fireTiles) f->HP = 5;
            EnemyUnit* b = boss(src, side, {0.0f, 0.0f});
            session->run(2);
            int hit = 0;
            for (const CastleFire* f : data().fireTiles) hit += f->HP < 5 ? 1 : 0;
            EXPECT_EQ(hit, 1) << nameOf(src) << " side " << side;
            // Removes the boss before the next round, or it would go on touching the tiles and
            // spoil the count.
            b->reduceHP(b->HP);
        }
    }
}

// ---- Entrance and death -------------------------------------------------------------------

TEST_F(Bosses, EachFinalBossHasItsOwnEntranceSoundFiveSecondsIn) {
    const Source finals[] = {Source::Final00, Source::Final01, Source::Final02};
    for (int i = 0; i < 3; ++i) {
        std::vector<int> before;
        // The counts are compared with these rather than with zero, since sounds played for the
        // earlier bosses stay counted.
        for (AudioSource* a : gc().FinalBossSound) before.push_back(a->playCount());
        EnemyUnit* b = boss(finals[i], 0, {0.0f, 22.0f});
        // 294 frames are 4.9 s, still silent; the 12 frames that follow reach 5.1 s, so the sound
        // is pinned to within 0.1 s of the fifth second.
        session->run(60 * 5 - 6);
        EXPECT_EQ(gc().FinalBossSound[static_cast<size_t>(i)]->playCount(), before[static_cast<size_t>(i)]);
        session->run(12);
        // All the sounds are checked, not just the expected one: only number i may have gone up,
        // and by exactly one.
        for (size_t k = 0; k < gc().FinalBossSound.size(); ++k)
            EXPECT_EQ(gc().FinalBossSound[k]->playCount(), before[k] + (k == static_cast<size_t>(i) ? 1 : 0))
                << nameOf(finals[i]) << " sound " << k;
        b->reduceHP(b->HP);
        // Walls outlive the boss that raised them, so they are switched off before the next one
        // comes.
        for (GameObject* w : walls()) w->setActive(false);
    }
}

TEST_F(Bosses, DieWithTheirOwnEffectAndTheBossDeathSound) {
    struct Case {
        Source source;
        Pool* effects;
    };
    ObjectPuller& op = *ObjectPuller::current;
    for (const Case c :
         {Case{Source::Mini00, &op.MiniBossDestroyPull}, Case{Source::Final01, &op.FinalBossDestroyPull}}) {
        const int deaths = gc().BossDeath->playCount();
        const int energy = data().energy;
        EnemyUnit* b = boss(c.source, 1, {3.0f, -17.0f});
        // No frame is run before the checks below: energy, sound, effect and the target list must
        // all be settled inside this call.
        b->reduceHP(b->HP);
        EXPECT_EQ(data().energy - energy, b->_energyOnDestroy);
        EXPECT_EQ(gc().BossDeath->playCount(), deaths + 1);
        const auto shown = active(*c.effects);
        ASSERT_EQ(shown.size(), 1u) << nameOf(c.source);
        EXPECT_EQ(shown[0]->transform.position(), (Vec2{3.0f, -17.0f}));
        EXPECT_TRUE(data().enemyUnitsAll.empty());
        session->run(70);
    }
}

TEST_F(Bosses, AMiniBossRoarsFiveSecondsAfterItCame) {
    // Adds up all the roars, so the case holds whichever of the sounds is picked.
    auto roars = [&] {
        int n = 0;
        for (AudioSource* a : gc().MiniBossSound) n += a->playCount();
        return n;
    };
    const int before = roars();
    boss(Source::Mini01, 0, {0.0f, 30.0f});
    // Silent up to 4.9 s, then exactly one roar by 5.1 s.
    session->run(60 * 5 - 6);
    EXPECT_EQ(roars(), before);
    session->run(12);
    EXPECT_EQ(roars(), before + 1);
}

}  // namespace
