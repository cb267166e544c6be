#pragma once
// The bosses' pools: boss shots and walls, one copy of each mini-boss of the battle's
// sub-location, and the final-boss templates by location and sub-location.
#include <map>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "pools/Pool.h"

class EnemyPull : public ComponentT<EnemyPull> {
public:
    // Set at onCreated, never cleared; the next battle scene's holder replaces it.
    static inline EnemyPull* current = nullptr;
    // A pointer to a finished scene's EnemyPull would dangle; the next one replaces it anyway.
    ~EnemyPull() override {
        if (current == this) current = nullptr;
    }

    int pullOfObjects6 = 6;
    int pullOfObjects12 = 12;

    // Templates (scene settings). Mini-boss lists are in the order the waves call them.
    std::vector<GameObject*> Location00MiniBoss;
    std::vector<GameObject*> Location01MiniBoss;
    std::vector<GameObject*> Location02MiniBoss;
    GameObject* FinalBoss00 = nullptr;
    GameObject* FinalBoss01 = nullptr;
    GameObject* FinalBoss02 = nullptr;
    GameObject* enemyShot = nullptr;
    GameObject* enemyWall = nullptr;

    std::vector<std::vector<GameObject*>> location0MiniBosses;                 // by sub-location
    std::vector<std::vector<std::vector<GameObject*>>> AllLocationMiniBosses;  // by location
    // One inactive copy of every mini-boss template of this battle, in template order.
    Pool LocationMiniBossesPull;
    std::map<Vec2, GameObject*> allFinalBosses;  // (location, sub-location) -> template
    Pool enemyShotPull;
    Pool enemyWallPull;

    void onCreated() override;
    // Reads the battle's location and sub-location from CommonData, whose onCreated runs first.
    void onEnabled() override;

    Pool* GetEnemyShotPullPullList() { return &enemyShotPull; }
    Pool* GetEnemyWallPullPullList() { return &enemyWallPull; }

private:
    void addInactiveCopy(GameObject* tmpl, Pool& pool);
};
