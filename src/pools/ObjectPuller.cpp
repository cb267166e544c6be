/*
 * Builds the battle's pools by copying templates and hands out free entries from them. onCreated
 * publishes the holder through `current`, onEnabled fills the pools, and the lookups turn a hero
 * type or an index into a pool that GetGameObjectFromPull searches. An entry carries no mark of
 * being taken except its active state, so a taker must activate it before asking the same pool
 * again, or it gets the same object twice.
 */
#include "pools/ObjectPuller.h"

#include "platform/Scene.h"

void ObjectPuller::onCreated() {
    current = this;
    willGrow = true;
}

// The copy is switched off before it enters the pool, because an active entry counts as taken.
void ObjectPuller::addInactiveCopy(GameObject* tmpl, Pool& pool) {
    if (!tmpl) return;
    GameObject* copy = scene()->instantiate(*tmpl);
    copy->setActive(false);
    pool.push_back(copy);
}

void ObjectPuller::onEnabled() {
    castleTilePull.clear();
    PlatformTilePull.clear();
    enemyUnitsPull.clear();
    // The two arrays run in parallel: template t fills pool t, so a new hero type goes into both
    // at the same place.
    Pool* heroPools[] = {&playerUnit0Pull, &playerUnit1Pull,  &playerUnit2Pull,  &playerUnit3Pull,  &playerUnit4Pull,
                         &playerUnit5Pull, &playerUnit10Pull, &playerUnit15Pull, &playerUnit22Pull, &playerUnit27Pull};
    GameObject* heroTemplates[] = {playerUnit0, playerUnit1,  playerUnit2,  playerUnit3,  playerUnit4,
                                   playerUnit5, playerUnit10, playerUnit15, playerUnit22, playerUnit27};
    for (Pool* p : heroPools) p->clear();
    playerShotsPull.clear();
    superHitEffectsPull.clear();

    for (int step = 0; step < pullOfObjects6; ++step)
        for (size_t t = 0; t < std::size(heroTemplates); ++t) addInactiveCopy(heroTemplates[t], *heroPools[t]);

    // Both lists are sized before they are filled: takers keep pointers to these pools.
    playerShotsPull.resize(playerShotsList.size());
    for (size_t i = 0; i < playerShotsList.size(); ++i)
        for (int n = 0; n < pullOfObjects10; ++n) addInactiveCopy(playerShotsList[i], playerShotsPull[i]);
    superHitEffectsPull.resize(superHitEffects.size());
    for (size_t i = 0; i < superHitEffects.size(); ++i)
        for (int n = 0; n < pullOfObjects10; ++n) addInactiveCopy(superHitEffects[i], superHitEffectsPull[i]);

    for (int step = 0; step < pullOfObjects20; ++step) {
        addInactiveCopy(enemyUnits, enemyUnitsPull);
        addInactiveCopy(platformTile, PlatformTilePull);
    }
    for (int n = 0; n < pullOfObjects30; ++n) addInactiveCopy(castleTile, castleTilePull);
    for (int step = 0; step < pullOfObjects10; ++step) {
        addInactiveCopy(regularEnemyDestroy, regularEnemyDestroyPull);
        addInactiveCopy(MiniBossDestroy, MiniBossDestroyPull);
        addInactiveCopy(FinalBossDestroy, FinalBossDestroyPull);
        addInactiveCopy(CastleDestroy, CastleDestroyPull);
        addInactiveCopy(WallDestroy, WallDestroyPull);
    }
}

GameObject* ObjectPuller::GetGameObjectFromPull(Pool* pool) {
    if (!pool || pool->empty()) return nullptr;
    for (GameObject* o : *pool)
        if (!o->activeInHierarchy()) return o;
    if (!willGrow) return nullptr;
    // Entry 0 is in use: its copy starts as a duplicate of its present state.
    GameObject* copy = (*pool)[0]->scene()->instantiate(*(*pool)[0]);
    // A copy of an entry in use would come out in use as well; callers expect an inactive one.
    copy->setActive(false);
    // Appending may move the vector's storage, so iterators into the pool do not outlast this
    // call; the object pointers do.
    pool->push_back(copy);
    return copy;
}

// Slots do not follow the order of the types: type 10 takes slot 3, while type 3 takes slot 7.
// playerShotsList has to be in slot order.
int ObjectPuller::shotSlotOf(int shotType) {
    switch (shotType) {
    case 0: return 0;
    case 1:
    case 4: return 1;
    case 2:
    case 5: return 2;
    case 10: return 3;
    case 15: return 4;
    case 22: return 5;
    case 27: return 6;
    case 3: return 7;
    default: return -1;
    }
}

Pool* ObjectPuller::GetPlayerUnitsPullList(int unitType) {
    switch (unitType) {
    case 0: return &playerUnit0Pull;
    case 1: return &playerUnit1Pull;
    case 2: return &playerUnit2Pull;
    case 3: return &playerUnit3Pull;
    case 4: return &playerUnit4Pull;
    case 5: return &playerUnit5Pull;
    case 10: return &playerUnit10Pull;
    case 15: return &playerUnit15Pull;
    case 22: return &playerUnit22Pull;
    case 27: return &playerUnit27Pull;
    default: return nullptr;
    }
}

Pool* ObjectPuller::GetPlayerShotPullList(int shotType) {
    const int slot = shotSlotOf(shotType);
    // The upper check covers a short template list: with seven shot templates, type 3 asks for
    // slot 7 and gets nullptr.
    if (slot < 0 || slot >= static_cast<int>(playerShotsPull.size())) return nullptr;
    return &playerShotsPull[slot];
}

Pool* ObjectPuller::GetSuperShot(int index) {
    if (index < 0 || index >= static_cast<int>(superHitEffectsPull.size())) return nullptr;
    return &superHitEffectsPull[index];
}
