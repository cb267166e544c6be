/*
 * Both attacks take objects from a pool one by one, place and configure them while inactive, and
 * activate them last. An empty pool costs only that shot or wall, as the loop moves on to the
 * next. Side and hit points are read from the boss at the moment of the call.
 */
#include "enemies/BossAttacks.h"

#include <vector>

#include "enemies/EnemyShot.h"
#include "enemies/EnemyUnit.h"
#include "enemies/EnemyWall.h"
#include "platform/Runtime.h"
#include "pools/EnemyPull.h"
#include "pools/ObjectPuller.h"

namespace bossattacks {

void shotVolley(EnemyUnit& boss, int count, GameObject*& pulled, Pool*& pulledList) {
    for (int i = 0; i < count; ++i) {
        const int x = Random::range(-8, 8);
        pulledList = EnemyPull::current->GetEnemyShotPullPullList();
        pulled = ObjectPuller::current->GetGameObjectFromPull(pulledList);
        if (!pulled) continue;
        pulled->transform.setPosition(boss.transform().position());
        // Integer half: a boss with 15 hit points fires shots of 7, so volleys weaken as it is
        // worn down.
        if (auto* shot = pulled->getComponent<EnemyShot>())
            shot->startSettings(boss.HP / 2, 0.3f, {static_cast<float>(x), 0.0f}, pulled);
        pulled->setActive(true);
    }
}

void raiseWalls(EnemyUnit& boss, int hpOfWall, int countOfWalls, GameObject*& pulled, Pool*& pulledList) {
    // Mirrors the walls for the lower boss: six walls stand at y 15 and 18 for side 0, at -15 and
    // -18 for side 1.
    const float s = boss._enemySide == 0 ? 1.0f : -1.0f;
    std::vector<Vec2> places{{0.0f, 15.0f * s}};
    if (countOfWalls != 1) {
        places.push_back({-8.0f, 15.0f * s});
        places.push_back({8.0f, 15.0f * s});
    }
    if (countOfWalls != 1 && countOfWalls != 3) {
        places.push_back({0.0f, 18.0f * s});
        places.push_back({-8.0f, 18.0f * s});
        places.push_back({8.0f, 18.0f * s});
    }
    for (Vec2 p : places) {
        pulledList = EnemyPull::current->GetEnemyWallPullPullList();
        pulled = ObjectPuller::current->GetGameObjectFromPull(pulledList);
        if (!pulled) continue;
        pulled->transform.setPosition(p);
        if (auto* wall = pulled->getComponent<EnemyWall>()) wall->startSettings(hpOfWall, pulled);
        pulled->setActive(true);
    }
}

}  // namespace bossattacks
