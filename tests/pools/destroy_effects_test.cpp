// A pooled destroy effect stays on for one whole second after each activation, even when it is
// taken within a second of the battle's start (the pools enable every copy briefly as they are
// built) and when it is taken again within a second of switching off.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "lab/Lab.h"
#include "platform/Object.h"
#include "pools/ObjectPuller.h"
#include "support/BattleField.h"

namespace {

struct PoolCase {
    const char* name;
    Pool* (ObjectPuller::*pool)();
};

class DestroyEffect : public ::testing::TestWithParam<PoolCase> {};

// Frames the effect stays on after its activation, at 60 a second.
int framesOn(lab::Session& s, GameObject* effect) {
    effect->setActive(true);
    int frames = 0;
    while (effect->activeSelf() && frames < 600) {
        s.step();
        ++frames;
    }
    return frames;
}

TEST_P(DestroyEffect, TakenSoonAfterTheStartOrReusedSoonAfterItStaysOnForAWholeSecond) {
    const auto session = support::startBattle(0, 5);
    lab::Session& s = *session;
    s.run(29);  // half a second into the battle
    ObjectPuller& puller = *ObjectPuller::current;
    Pool* pool = (puller.*GetParam().pool)();
    GameObject* effect = puller.GetGameObjectFromPull(pool);
    ASSERT_TRUE(effect);
    ASSERT_EQ(effect, pool->front());
    EXPECT_EQ(framesOn(s, effect), 60);
    s.run(20);  // a third of a second off, then taken again
    ASSERT_EQ(puller.GetGameObjectFromPull(pool), effect);
    EXPECT_EQ(framesOn(s, effect), 60);
    // Switched off early by someone else, it does not switch off its next activation early.
    effect->setActive(true);
    s.run(30);
    effect->setActive(false);
    s.run(10);
    EXPECT_EQ(framesOn(s, effect), 60);
}

INSTANTIATE_TEST_SUITE_P(Pools, DestroyEffect,
                         ::testing::Values(PoolCase{"regularEnemy", &ObjectPuller::GetRegularEnemyDestroyPullList},
                                           PoolCase{"miniBoss", &ObjectPuller::GetMiniBossDestroyPullList},
                                           PoolCase{"finalBoss", &ObjectPuller::GetFinalBossDestroyPullList},
                                           PoolCase{"castle", &ObjectPuller::GetCastleDestroyPullList},
                                           PoolCase{"wall", &ObjectPuller::GetWallDestroyPullList}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
