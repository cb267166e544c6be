#pragma once
// A real battle scene, headless, for the enemies' tests: the wave scheduler, the pools and the
// templates are the battle's own. Helpers spawn enemies the way the scheduler does and read what
// a player would see.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "enemies/AttackWaves.h"
#include "enemies/EnemyUnit.h"
#include "lab/Lab.h"
#include "platform/Scene.h"
#include "pools/EnemyPull.h"
#include "pools/ObjectPuller.h"

namespace enemytest {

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

class EnemyField : public ::testing::Test {
protected:
    void SetUp() override { start(0, 5); }

    void start(int sub, uint64_t seed) {
        session = startBattle(sub, seed);
        ASSERT_NE(aw(), nullptr);
    }

    // Stops the scheduler and takes the first wave off the field without paying for it, so a
    // test decides which enemies stand where.
    void quietField() {
        aw()->gameObject()->setActive(false);
        const std::vector<EnemyUnit*> enemies = data().enemyUnitsAll;
        for (EnemyUnit* e : enemies) {
            e->removeFromCommonData();
            e->gameObject()->setActive(false);
        }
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

    std::unique_ptr<lab::Session> session;
};

}  // namespace enemytest
