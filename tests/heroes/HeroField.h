#pragma once
// A real battle scene, headless, with the wave scheduler switched off and the field cleared, so
// that a test decides which heroes and enemies stand where. Heroes enter the battle the way a
// summon brings them in; enemies are real regular enemies on a template of the test's own.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "enemies/AttackWaves.h"
#include "enemies/RegularEnemy.h"
#include "heroes/PlayerUnit.h"
#include "lab/Lab.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "pools/ObjectPuller.h"
#include "scenes/BattleLayers.h"

namespace herotest {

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

class HeroField : public ::testing::Test {
protected:
    void SetUp() override { start(0, 11); }

    void start(int sub, uint64_t seed) {
        lab::Options o;
        o.sub = sub;
        o.seed = seed;
        session = std::make_unique<lab::Session>(o);
        session->run(2);
        quietField();
        enemyTemplate = makeEnemyTemplate();
    }

    // No waves: the scheduler stops and whatever it has sent leaves without paying.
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

    // An enemy of `side` standing at `at` (moving `speed` per physics step towards the middle
    // line), already in its side's target list when `inReach`.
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

    // Active objects of a pool, in pool order.
    static std::vector<GameObject*> active(const Pool* pool) {
        std::vector<GameObject*> out;
        if (pool)
            for (GameObject* o : *pool)
                if (o->activeInHierarchy()) out.push_back(o);
        return out;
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

    Scene& scene() { return *session->scene(); }
    CommonData& data() { return *CommonData::instance; }
    GameController& gc() { return *GameController::instance; }
    float shotLine() const { return GameController::instance->topShotLine; }

    std::unique_ptr<lab::Session> session;
    GameObject* enemyTemplate = nullptr;
};

}  // namespace herotest
