// Audio sources play, play after a delay, loop and stop, with a sound device or, where none can
// be opened, silently with the same timing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/App.h"
#include "platform/Audio.h"

namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* d = std::getenv("SDL_AUDIODRIVER");
        savedDriver = d ? d : "";
        AppOptions o;
        o.headless = true;
        o.randomSeed = false;
        o.analyticsMode = "off";
        app = std::make_unique<App>(o);
        app->scenes().registerScene(0, "audio", [this](Scene& s) {
            source = s.createObject("BossDeath")->addComponent<AudioSource>();
            source->clipName = "BossDeath";
        });
    }
    void TearDown() override {
        app.reset();
        audio::close();
        if (savedDriver.empty()) ::unsetenv("SDL_AUDIODRIVER");
        else ::setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
    }
    void load() {
        app->scenes().loadScene(0);
        app->scenes().applyPendingLoad();
    }
    // Frames until the source stops playing, at most `limit`.
    int framesWhilePlaying(int limit) {
        int n = 0;
        while (source->isPlaying() && n < limit) {
            app->runFrame();
            ++n;
        }
        return n;
    }

    std::string savedDriver;
    std::unique_ptr<App> app;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, WithoutADeviceTheGameRunsSilentWithTheSoundsTiming) {
    ::setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    EXPECT_FALSE(audio::open());
    EXPECT_FALSE(audio::isOpen());
    load();
    EXPECT_FALSE(source->isPlaying());
    source->play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->playCount(), 1);
    const int frames = framesWhilePlaying(60 * 30);
    EXPECT_GT(frames, 1);
    EXPECT_LT(frames, 60 * 30) << "a sound that never ends";

    source->playDelayed(0.5f);
    EXPECT_FALSE(source->isPlaying());
    for (int i = 0; i < 29; ++i) app->runFrame();
    EXPECT_FALSE(source->isPlaying());
    for (int i = 0; i < 2; ++i) app->runFrame();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->playCount(), 2);

    source->loop = true;
    source->play();
    EXPECT_EQ(framesWhilePlaying(frames * 3), frames * 3) << "a loop plays on";
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    source->play();
    source->gameObject()->setActive(false);
    EXPECT_FALSE(source->isPlaying()) << "a switched-off source falls silent";
}

TEST_F(AudioTest, OnTheDummyDeviceSoundsReallyPlay) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio::open());
    load();
    source->play();
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    source->loop = true;
    source->play();
    for (int i = 0; i < 10; ++i) app->runFrame();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->playCount(), 2);
}

}  // namespace
