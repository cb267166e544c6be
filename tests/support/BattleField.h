#pragma once
// A real battle scene, headless, for tests that place heroes and enemies themselves: enemies are
// spawned the way the scheduler does or stand on a template of the test's own, heroes enter the
// way a summon brings them in, and helpers read what a player would see.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "enemies/AttackWaves.h"
#include "enemies/EnemyUnit.h"
#include "enemies/RegularEnemy.h"
#include "heroes/PlayerUnit.h"
#include "lab/Lab.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "pools/EnemyPull.h"
#include "pools/ObjectPuller.h"
#include "scenes/BattleLayers.h"

namespace support {

inline std::unique_ptr<lab::Session> startBattle(int sub, uint64_t seed, const std::string& difficulty = "") {
    lab::Options o;
    o.sub = sub;
    o.seed = seed;
    o.difficulty = difficulty;
    auto s = std::make_unique<lab::Session>(o);
    s->run(1);
    return s;
}

inline AttackWaves* scheduler(lab::Session& s) {
    GameObject* o = s.scene()->findObject("AttackWaves");
    return o ? o->getComponent<AttackWaves>() : nullptr;
}

// Active objects of a pool, in pool order.
inline std::vector<GameObject*> active(const Pool& pool) {
    std::vector<GameObject*> out;
    for (GameObject* o : pool)
        if (o->activeInHierarchy()) out.push_back(o);
    return out;
}
inline std::vector<GameObject*> active(const Pool* pool) { return pool ? active(*pool) : std::vector<GameObject*>{}; }

inline Vec2 unit(Vec2 v) {
    const float m = v.magnitude();
    return m > 0.0f ? v / m : Vec2{};
}

// Angle from a to b, radians, positive counter-clockwise.
inline float angleBetween(Vec2 a, Vec2 b) { return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y); }

// The direction a sprite's up axis points in, from its rotation in degrees.
inline Vec2 upOf(float degrees) {
    const float r = degrees * kDegToRad;
    return {-std::sin(r), std::cos(r)};
}

class BattleField : public ::testing::Test {
protected:
    void startSession(int sub, uint64_t seed) { session = startBattle(sub, seed); }

    // No waves: the scheduler stops and whatever it has sent leaves without paying, so that a
    // test decides which enemies stand where.
    void quietField() {
        std::vector<AttackWaves*> schedulers;
        for (const auto& r : scene().roots()) r->getComponentsInChildren(schedulers);
        for (AttackWaves* w : schedulers) w->gameObject()->setActive(false);
        const std::vector<EnemyUnit*> enemies = data().enemyUnitsAll;
        for (EnemyUnit* e : enemies) {
            e->removeFromCommonData();
            e->gameObject()->setActive(false);
        }
        for (auto& [side, list] : data().enemyUnits) list.clear();
    }

    // A regular enemy taken from the battle's pool and set up as the scheduler sets it up, then
    // moved to `at`.
    EnemyUnit* regularAt(Vec2 at, int side, int level = 0, int wave = 0) {
        ObjectPuller* op = ObjectPuller::current;
        GameObject* o = op->GetGameObjectFromPull(op->GetEnemyUnitsPullList());
        o->transform.setPosition(at);
        auto* e = o->getComponent<EnemyUnit>();
        aw()->commonEnemyUnitSettings(e, level, wave, side);
        o->setActive(true);
        return e;
    }

    // Kills every enemy on the field by harm, as hero shots would; returns the energy they paid.
    int killAll() {
        const int before = data().energy;
        const std::vector<EnemyUnit*> enemies = data().enemyUnitsAll;
        for (EnemyUnit* e : enemies) e->reduceHP(e->HP);
        return data().energy - before;
    }

    // A regular enemy of the test's own, outside the battle's pools: no look, no stats of a wave.
    GameObject* makeEnemyTemplate() {
        GameObject* t = scene().createTemplate("TestEnemy");
        t->layer = Layer::Enemy;
        t->setActive(false);
        auto* body = t->addComponent<RigidBody2D>();
        body->type = RigidBody2D::Type::Dynamic;
        t->addComponent<BoxCollider2D>()->size = {2.0f, 2.0f};
        auto* enemy = t->addComponent<RegularEnemy>();
        for (int i = 0; i < 3; ++i)
            enemy->effectsOnEnemy.push_back(t->addChild("Effect")->addComponent<ParticleEffect>());
        return t;
    }

    // An enemy of `side` on the test's template standing at `at` (moving `speed` per physics step
    // towards the middle line), already in its side's target list when `inReach`.
    RegularEnemy* enemyAt(Vec2 at, int side, int hp = 1000, float speed = 0.0f, bool inReach = true) {
        GameObject* o = scene().instantiate(*enemyTemplate);
        o->transform.setPosition(at);
        auto* e = o->getComponent<RegularEnemy>();
        e->HP = hp;
        e->maxHP = static_cast<float>(hp);
        e->_enemySide = side;
        e->_moveSpeed = speed;
        e->_movePoint = {at.x, 0.0f};
        e->_energyOnDestroy = 9;
        o->setActive(true);
        e->startSettings();
        data().enemyUnitsAll.push_back(e);
        if (inReach) {
            data().enemyUnits[side].push_back(e);
            e->_includedToShotPull = true;
        }
        return e;
    }

    // The hero enters as a summon brings it in: taken from its pool, placed, typed, pictured,
    // registered, activated, given its standing point and its stats. One frame then runs, so its
    // first-frame set-up is done; its first attack is still at least half a second away.
    PlayerUnit* heroAt(int type, Vec2 standing, int mergeLevel = 0) {
        ObjectPuller* op = ObjectPuller::current;
        GameObject* o = op->GetGameObjectFromPull(op->GetPlayerUnitsPullList(type));
        o->transform.setPosition(standing);
        auto* u = o->getComponent<PlayerUnit>();
        u->_unitMergeLevel = mergeLevel;
        u->_unitType = type;
        u->setSpriteOfUnit();
        u->addToCommonData();
        o->setActive(true);
        u->setUnitPosition();
        u->updatePropertiesToLevel(false);
        session->step();
        return u;
    }

    // Keeps a hero from firing simple attacks, so that only what a test fires hits anything.
    static void holdFire(PlayerUnit* u) {
        u->attackTimer = 1e9f;
        u->_attackSpeed = 1e9f;
    }

    // Lets the attack timer run out in the next frame.
    void attackNow(PlayerUnit* u) {
        u->attackTimer = 1e-4f;
        session->step();
    }

    // Fires the mega attack at `type` through its button.
    void megaAttack(int type) {
        gc().bounsHitsAvailable = 1;
        gc().indexOfNextMegaHitUnit = type;
        gc().updateBonusHitButton();
        ASSERT_TRUE(session->press("bonusHitButton"));
    }

    std::vector<GameObject*> shotsOf(int heroType) const {
        return active(ObjectPuller::current->GetPlayerShotPullList(heroType));
    }
    std::vector<GameObject*> superObjects(int index) const {
        return active(ObjectPuller::current->GetSuperShot(index));
    }

    static Vec2 velocityOf(const GameObject* o) { return o->getComponent<RigidBody2D>()->velocity(); }

    // Runs frames until `done` holds or `maxFrames` have passed; the frames run.
    template <class F>
    int runUntil(F&& done, int maxFrames) {
        int n = 0;
        while (n < maxFrames && !done()) {
            session->step();
            ++n;
        }
        return n;
    }

    AttackWaves* aw() { return scheduler(*session); }
    Scene& scene() { return *session->scene(); }
    CommonData& data() { return *CommonData::instance; }
    GameController& gc() { return *GameController::instance; }
    float shotLine() const { return GameController::instance->topShotLine; }

    std::unique_ptr<lab::Session> session;
    GameObject* enemyTemplate = nullptr;
};

// The battle as it starts, its scheduler at work: for the enemies' tests.
class EnemyField : public BattleField {
protected:
    void SetUp() override { start(0, 5); }

    void start(int sub, uint64_t seed) {
        startSession(sub, seed);
        ASSERT_NE(aw(), nullptr);
    }
};

// A field with no waves and an enemy template of the test's own: for the heroes' tests.
class HeroField : public BattleField {
protected:
    void SetUp() override { start(0, 11); }

    void start(int sub, uint64_t seed) {
        startSession(sub, seed);
        session->run(1);
        quietField();
        enemyTemplate = makeEnemyTemplate();
    }
};

}  // namespace support
