/*
 * Builds the boss side's pools each time the holder is enabled. onCreated publishes it through
 * current; onEnabled then empties the pools, rebuilds the template tables and fills the pools with
 * inactive copies. Final bosses are not copied: their map holds the templates themselves.
 */
#include "pools/EnemyPull.h"

#include "battle/CommonData.h"
#include "platform/Scene.h"

void EnemyPull::onCreated() { current = this; }

void EnemyPull::addInactiveCopy(GameObject* tmpl, Pool& pool) {
    if (!tmpl) return;
    GameObject* copy = scene()->instantiate(*tmpl);
    copy->setActive(false);
    pool.push_back(copy);
}

void EnemyPull::onEnabled() {
    enemyShotPull.clear();
    enemyWallPull.clear();
    allFinalBosses = {{Vec2{0, 0}, FinalBoss00}, {Vec2{0, 1}, FinalBoss01}, {Vec2{0, 2}, FinalBoss02}};
    location0MiniBosses = {Location00MiniBoss, Location01MiniBoss, Location02MiniBoss};
    AllLocationMiniBosses = {location0MiniBosses};

    LocationMiniBossesPull.clear();
    const int location = CommonData::instance ? CommonData::instance->location : 0;
    const int subLocation = CommonData::instance ? CommonData::instance->subLocation : 0;
    // The outer table has one entry, so only location 0 yields mini-bosses; location 1 leaves
    // their pool empty, while shots and walls are still built.
    if (location >= 0 && location < static_cast<int>(AllLocationMiniBosses.size())) {
        const auto& bySub = AllLocationMiniBosses[location];
        if (subLocation >= 0 && subLocation < static_cast<int>(bySub.size()))
            for (GameObject* tmpl : bySub[subLocation]) addInactiveCopy(tmpl, LocationMiniBossesPull);
    }
    for (int n = 0; n < pullOfObjects6; ++n) addInactiveCopy(enemyShot, enemyShotPull);
    for (int n = 0; n < pullOfObjects12; ++n) addInactiveCopy(enemyWall, enemyWallPull);
}
