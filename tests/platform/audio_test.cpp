// Audio sources play, play after a delay, loop and stop, with a sound device or, where none can
// be opened, silently with the same timing; the player's music and effects volumes reach the
// mixer; a paused scene's effects hold where they are.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <SDL_mixer.h>

#include "platform/App.h"
#include "support/HeadlessApp.h"
#include "platform/Audio.h"
#include "platform/Runtime.h"

namespace {

// Plays one effect and one music source through play, delay, loop, stop, pause and volume changes,
// on SDL's dummy driver or with no device at all. SetUp only registers the scene; `source` and
// `music` stay null until load() has built it. A test therefore picks the driver through the
// environment, calls audio::open(), and then load(). Time moves only through runFrame(), so
// lengths are counted in frames. Volumes, device and environment variable belong to the process,
// which is why TearDown puts them back, after the app and its sources are gone.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* d = std::getenv("SDL_AUDIODRIVER");
        // Copied into a string because a later setenv may invalidate the pointer getenv returned.
        // Unset and empty are kept alike, and TearDown unsets the variable for both.
        savedDriver = d ? d : "";
        app = support::headlessApp();
        app->scenes().registerScene(0, "audio", [this](Scene& s) {
            source = s.createObject("BossDeath")->addComponent<AudioSource>();
            source->clipName = "BossDeath";
            music = s.createObject("music")->addComponent<AudioSource>();
            music->clipName = "gameMapBackgroundMusic";
            music->loop = true;
            music->music = true;
        });
    }
    void TearDown() override {
        app.reset();
        audio::setVolumes(1.0f, 1.0f);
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
        // A result equal to `limit` means the source was still playing or stopped on the very last
        // frame.
        return n;
    }

    std::string savedDriver;
    std::unique_ptr<App> app;
    AudioSource* source = nullptr;
    AudioSource* music = nullptr;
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
    // 60 * 30 is 1800 frames, half a minute at 60 frames a second; it keeps a sound that never
    // ends from hanging the test.
    const int frames = framesWhilePlaying(60 * 30);
    EXPECT_GT(frames, 1);
    EXPECT_LT(frames, 60 * 30) << "a sound that never ends";

    source->playDelayed(0.5f);
    EXPECT_FALSE(source->isPlaying());
    // 29 frames are 0.483 s, short of the 0.5 s delay; the two after them make 31 frames, 0.517 s.
    // Frame 30 falls right on the delay and is left unchecked, so rounding cannot decide the
    // result.
    for (int i = 0; i < 29; ++i) app->runFrame();
    EXPECT_FALSE(source->isPlaying());
    for (int i = 0; i < 2; ++i) app->runFrame();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->playCount(), 2);

    source->loop = true;
    source->play();
    // Three times the length of a single play, so a source that ignored `loop` would stop after
    // about a third of it.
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

TEST_F(AudioTest, ThePlayersVolumesReachTheMixerAtOnceEachForItsKind) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio::open());
    load();
    source->volume = 0.5f;
    source->loop = true;
    source->play();
    music->volume = 0.8f;
    music->play();
    // The mixer's full volume is 128: 0.5 × 128 = 64, and for the music 0.8 × 128 = 102.4, which
    // gives 102.
    EXPECT_EQ(source->mixerVolume(), 64);
    EXPECT_EQ(music->mixerVolume(), 102);

    audio::setVolumes(0.25f, 0.5f);  // sounds already playing follow at once
    // The first argument scales music, the second effects: 0.5 × 0.5 × 128 = 32 here, and 0.8 ×
    // 0.25 × 128 = 25.6 for the music, rounded to 26 rather than cut to 25.
    EXPECT_EQ(source->mixerVolume(), 32);
    EXPECT_EQ(music->mixerVolume(), 26);
    music->setVolume(0.4f);  // a cross-fade changes a playing sound too
    EXPECT_EQ(music->mixerVolume(), 13);
    audio::setVolumes(0.0f, 2.0f);  // clamped to 0..1
    EXPECT_EQ(music->mixerVolume(), 0);
    EXPECT_EQ(source->mixerVolume(), 64);
    source->stop();
    // -1 tells a source with no sound playing from one that plays at volume 0.
    EXPECT_EQ(source->mixerVolume(), -1);
    source->play();  // a sound started later plays at the player's volume
    EXPECT_EQ(source->mixerVolume(), 64);
}

TEST_F(AudioTest, APausedScenesEffectsHoldWhereTheyAreWhileItsMusicPlaysOn) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio::open());
    load();
    Scene& scene = *app->scenes().activeScene();
    source->play();
    music->play();
    // With -1, Mix_Paused counts the paused channels, so the pause below can be read as a change
    // from 0 to 1.
    ASSERT_EQ(Mix_Paused(-1), 0);
    scene.setPaused(true);
    EXPECT_EQ(Mix_Paused(-1), 1) << "one channel holds: the effect's";
    // A held effect still counts as playing; it is not stopped and restarted.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    scene.setPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, WithoutADeviceAPausedScenesEffectsLastTheirLengthOfGameTime) {
    ::setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    EXPECT_FALSE(audio::open());
    load();
    source->play();
    const int frames = framesWhilePlaying(60 * 30);
    source->play();
    for (int i = 0; i < frames / 2; ++i) app->runFrame();
    app->scenes().activeScene()->setPaused(true);
    for (int i = 0; i < frames * 3; ++i) app->runFrame();
    EXPECT_TRUE(source->isPlaying()) << "no game time passes in a pause";
    app->scenes().activeScene()->setPaused(false);
    // What is left after the first half: with 91 frames, 45 ran before the pause and 46 remain.
    // Had the pause restarted the sound, the count would be near 91; one frame either way is
    // allowed.
    EXPECT_NEAR(framesWhilePlaying(frames * 2), frames - frames / 2, 1);
}

}  // namespace
