#pragma once
// The battle's pools of ready-made objects: heroes, hero shots, super-hit effects, regular
// enemies, castle and platform tiles and the destroy effects. Built once, when the holder is
// enabled at battle start; takers get an inactive entry, set it up and activate it, and the
// entry comes back by deactivating itself.
#include <vector>

#include "platform/Object.h"
#include "pools/Pool.h"

class ObjectPuller : public ComponentT<ObjectPuller> {
public:
    // Set at onCreated, never cleared; the next battle scene's holder replaces it.
    static inline ObjectPuller* current = nullptr;
    // A pointer to a finished scene's ObjectPuller would dangle; the next one replaces it anyway.
    ~ObjectPuller() override {
        if (current == this) current = nullptr;
    }

    // Initial sizes; fixed, not scene settings.
    int pullOfObjects6 = 6;
    int pullOfObjects10 = 10;
    int pullOfObjects20 = 20;
    int pullOfObjects30 = 30;
    bool willGrow = false;  // switched on at onCreated and never off

    // Templates (scene settings).
    GameObject* castleTile = nullptr;
    GameObject* platformTile = nullptr;
    GameObject* enemyUnits = nullptr;
    GameObject* playerUnit0 = nullptr;
    GameObject* playerUnit1 = nullptr;
    GameObject* playerUnit2 = nullptr;
    GameObject* playerUnit3 = nullptr;
    GameObject* playerUnit4 = nullptr;
    GameObject* playerUnit5 = nullptr;
    GameObject* playerUnit10 = nullptr;
    GameObject* playerUnit15 = nullptr;
    GameObject* playerUnit22 = nullptr;
    GameObject* playerUnit27 = nullptr;
    GameObject* regularEnemyDestroy = nullptr;
    GameObject* MiniBossDestroy = nullptr;
    GameObject* FinalBossDestroy = nullptr;
    GameObject* CastleDestroy = nullptr;
    GameObject* WallDestroy = nullptr;
    std::vector<GameObject*> playerShotsList;  // by shot slot, 0-7
    std::vector<GameObject*> superHitEffects;  // by effect slot, 0-5

    Pool castleTilePull;
    Pool PlatformTilePull;
    Pool enemyUnitsPull;
    Pool playerUnit0Pull;
    Pool playerUnit1Pull;
    Pool playerUnit2Pull;
    Pool playerUnit3Pull;
    Pool playerUnit4Pull;
    Pool playerUnit5Pull;
    Pool playerUnit10Pull;
    Pool playerUnit15Pull;
    Pool playerUnit22Pull;
    Pool playerUnit27Pull;
    // Filled in full at the build and never resized afterwards, so pointers to entries stay.
    std::vector<Pool> playerShotsPull;
    std::vector<Pool> superHitEffectsPull;
    // The build appends to these rather than starting them afresh.
    Pool regularEnemyDestroyPull;
    Pool MiniBossDestroyPull;
    Pool FinalBossDestroyPull;
    Pool CastleDestroyPull;
    Pool WallDestroyPull;

    void onCreated() override;
    void onEnabled() override;

    // The first inactive entry, still inactive; when every entry is in use, a copy of entry 0
    // appended at the end (nullptr for an empty pool).
    GameObject* GetGameObjectFromPull(Pool* pool);
    GameObject* GetGameObjectFromPull(Pool& pool) { return GetGameObjectFromPull(&pool); }

    // nullptr for a hero type without a pool.
    Pool* GetPlayerUnitsPullList(int unitType);
    // The shot pool of a hero type (1 and 4 share one, as do 2 and 5); nullptr outside the table.
    Pool* GetPlayerShotPullList(int shotType);
    Pool* GetSuperShot(int index);
    Pool* GetEnemyUnitsPullList() { return &enemyUnitsPull; }
    Pool* GetCastleTilePullList() { return &castleTilePull; }
    Pool* GetPlatformTilePullList() { return &PlatformTilePull; }
    Pool* GetRegularEnemyDestroyPullList() { return &regularEnemyDestroyPull; }
    Pool* GetMiniBossDestroyPullList() { return &MiniBossDestroyPull; }
    Pool* GetFinalBossDestroyPullList() { return &FinalBossDestroyPull; }
    Pool* GetCastleDestroyPullList() { return &CastleDestroyPull; }
    Pool* GetWallDestroyPullList() { return &WallDestroyPull; }

    // Shot slot of a hero type, -1 when it has none.
    static int shotSlotOf(int shotType);

private:
    // An inactive copy of `tmpl` appended to `pool`; nothing for a missing template.
    void addInactiveCopy(GameObject* tmpl, Pool& pool);
};
