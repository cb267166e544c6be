#pragma once
// What the battle tells those who watch it and change nothing of it: its record counts, its hit
// feedback shows, the settings remember a lost battle. A watcher joins while it lives and hears
// the events of its own scene only, in the order the watchers joined; the battle never learns
// who listens.
#include <cstddef>
#include <vector>

#include "battle/Hits.h"

class Scene;

class BattleWatcher {
public:
    BattleWatcher() = default;
    BattleWatcher(const BattleWatcher&) {}  // a copy (a template's clone) has not joined
    BattleWatcher& operator=(const BattleWatcher&) { return *this; }
    virtual ~BattleWatcher();

    virtual void energyGained(int /*amount*/) {}
    virtual void energySpent(int /*amount*/) {}
    virtual void poweredUp() {}
    virtual void megaAttackFired() {}
    virtual void merged(int /*newLevel*/) {}
    virtual void battleEnded(bool /*win*/) {}
    // `harm` as the hit dealt it; `dealt` the hit points the enemy still had of it.
    virtual void enemyHarmed(EnemyUnit& /*enemy*/, int /*harm*/, int /*dealt*/, const hits::Source& /*source*/) {}
    virtual void enemyAffected(EnemyUnit& /*enemy*/, hits::Kind /*kind*/) {}
    virtual void enemyDestroyed(EnemyUnit& /*enemy*/) {}
    virtual void fireTileHit(CastleFire& /*tile*/, bool /*fallen*/) {}

protected:
    // From the watcher's onCreated: it hears the events of `scene` from now on.
    void watch(const Scene* scene);

private:
    friend struct BattleWatchers;
    const Scene* _watched = nullptr;
};

// The battle's side: every event goes to the watchers of the scene it happened in.
struct BattleWatchers {
    template <typename Event>
    static void tell(const Scene* scene, Event&& event) {
        // By index: a watcher that joins while others are told is told too.
        const std::vector<BattleWatcher*>& list = all();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->_watched == scene) event(*list[i]);
    }

private:
    friend class BattleWatcher;
    static std::vector<BattleWatcher*>& all();
};
