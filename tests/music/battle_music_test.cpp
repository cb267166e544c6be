// The battle's music: the calm loop from the first frame, the boss loop cross-faded in while a
// mini-boss or a final boss is on the field and out again when it is gone, both faded out once
// the battle's message panel shows; the mixer hears it under the player's music volume.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/BattleField.h"
#include "music/BattleMusic.h"
#include "platform/Audio.h"
#include "settings/Settings.h"

namespace {

class BattleMusicTest : public support::EnemyField {
protected:
    void SetUp() override {
        // A mixer that plays nothing, so the tests read what reaches it.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(audio::open());
        EnemyField::SetUp();
        music = scene().findObject("GameController/Music")->getComponent<BattleMusic>();
        ASSERT_NE(music, nullptr);
    }
    void TearDown() override {
        session.reset();
        audio::close();
    }
    EnemyUnit* miniBoss() {
        GameObject* o = scene().instantiate(*EnemyPull::current->Location00MiniBoss[1]);
        o->setActive(false);
        o->transform.setPosition({0.0f, 40.0f});
        auto* b = o->getComponent<EnemyUnit>();
        aw()->commonEnemyUnitSettings(b, 10, 0, 0);
        b->_moveSpeed = 0.0f;
        o->setActive(true);
        return b;
    }
    static int mixed(float v) { return static_cast<int>(v * 128.0f + 0.5f); }

    BattleMusic* music = nullptr;
};

TEST_F(BattleMusicTest, TheCalmLoopGivesWayToTheBossLoopWhileABossIsOnTheField) {
    EXPECT_TRUE(music->calm->isPlaying());
    EXPECT_TRUE(music->calm->loop && music->calm->music && music->boss->music);
    EXPECT_EQ(music->bossMix(), 0.0f);
    EXPECT_EQ(music->calm->mixerVolume(), mixed(music->calmVolume));
    EXPECT_EQ(music->boss->mixerVolume(), 0);

    EnemyUnit* boss = miniBoss();
    session->run(45);  // half the cross-fade
    EXPECT_NEAR(music->bossMix(), 0.5f, 0.02f);
    session->run(50);
    EXPECT_EQ(music->bossMix(), 1.0f);
    EXPECT_EQ(music->calm->mixerVolume(), 0);
    EXPECT_EQ(music->boss->mixerVolume(), mixed(music->bossVolume));

    boss->removeFromCommonData();
    boss->gameObject()->setActive(false);
    session->run(95);
    EXPECT_EQ(music->bossMix(), 0.0f) << "calm again once the boss is gone";
    EXPECT_EQ(music->calm->mixerVolume(), mixed(music->calmVolume));
}

TEST_F(BattleMusicTest, FadesOutWhenTheBattleEndsAndFollowsTheMusicVolume) {
    Settings::setVolumes(50, 100);
    EXPECT_EQ(music->calm->mixerVolume(), mixed(music->calmVolume * 0.5f));
    gc().EndGame(true);
    session->run(95);
    EXPECT_EQ(music->fade(), 0.0f);
    EXPECT_EQ(music->calm->mixerVolume(), 0);
    EXPECT_EQ(music->boss->mixerVolume(), 0);
    Settings::resetForNewRun();
}

}  // namespace
