// A window is drawn when its picture changes and only where it changes: the map at rest, whose
// only motion is the pulse and bob around the next village, is drawn in those parts alone and
// ends up with the same pixels as a whole drawing; a still picture is not drawn again until the
// window asks for it; frames, drawn or not, keep the display's pace.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameParams.h"
#include "flow/Loader.h"
#include "flow/SaveAndLoad.h"
#include "platform/App.h"
#include "platform/Redraw.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "scenes/Scenes.h"
#include "settings/Settings.h"
#include "support/MapSession.h"
#include "support/HeadlessApp.h"

namespace fs = std::filesystem;

namespace {

class RedrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A player who has seen the story and won the first village: the map opens at rest.
        support::writeData(dir, 0, 1, true);
        support::writeRaw(dir.file("Settings.art"),
                          support::scramble("difficulty 0") + "\n" + support::scramble("difficultyChosen True") + "\n");
        GameParams::resetForNewRun();
        Settings::resetForNewRun();
        Loader::onLoaderCallback = nullptr;
        AppOptions o = support::phoneWindowOptions();
        o.dataDir = dir.path.string();
        app = std::make_unique<App>(o);
        ASSERT_NE(app->renderer(), nullptr) << app->windowError();
        window = SDL_GetWindowFromID(app->renderer()->windowId());
        scenes::registerAll(app->scenes());
        open(scenes::kMap);
    }
    void open(int sceneIndex) {
        app->scenes().loadScene(sceneIndex);
        app->scenes().applyPendingLoad();
        for (int i = 0; i < 3; ++i) app->runFrame();
    }
    void key(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window);
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
    }
    void TearDown() override { app.reset(); }
    DrawStats stats() const { return app->renderer()->drawStats(); }
    GameObject* find(const std::string& path) { return app->scenes().activeScene()->findObject(path); }
    // The marks of the next village to play: the only motion of the map at rest.
    std::vector<GameObject*> marks() {
        std::vector<GameObject*> out;
        for (int sub = 0; sub < 3; ++sub)
            for (const char* child : {"/NextHalo", "/NextArrow"})
                if (GameObject* o = find("SubLocationPoint" + std::to_string(sub) + child); o && o->activeInHierarchy())
                    out.push_back(o);
        return out;
    }
    void stopTheMotion() {
        for (GameObject* o : marks()) o->setActive(false);
    }
    // The window's pixels as they stand, drawn in parts or not (the software renderer draws into
    // the window's own surface).
    std::vector<Uint32> onScreen() {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        std::vector<Uint32> px;
        if (!s) return px;
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            px.insert(px.end(), row, row + s->w);
        }
        SDL_UnlockSurface(s);
        return px;
    }

    support::DataDir dir;
    std::unique_ptr<App> app;
    SDL_Window* window = nullptr;
};

TEST_F(RedrawTest, TheMapAtRestIsDrawnOnlyWhereItMovesAndLooksAsIfDrawnWhole) {
    ASSERT_EQ(marks().size(), 2u) << "no village is marked as the next one";
    const DrawStats before = stats();
    for (int i = 0; i < 60; ++i) app->runFrame();
    const DrawStats after = stats();
    EXPECT_EQ(after.frames - before.frames, 60u);
    EXPECT_GT(after.shown - before.shown, 30u);                             // the pulse moves almost every frame
    EXPECT_EQ(after.inParts - before.inParts, after.shown - before.shown);  // and only it is drawn

    const std::vector<Uint32> parts = onScreen();
    ASSERT_TRUE(app->saveScreenshot(dir.file("whole.png")));  // draws the same frame whole
    const std::vector<Uint32> whole = onScreen();
    ASSERT_EQ(parts.size(), whole.size());
    size_t differing = 0;
    for (size_t i = 0; i < parts.size(); ++i) differing += parts[i] != whole[i];
    EXPECT_EQ(differing, 0u) << "of " << parts.size() << " pixels";
}

TEST_F(RedrawTest, AStillPictureIsNotDrawnAgainUntilTheWindowAsks) {
    stopTheMotion();
    app->runFrame();  // the marks go: drawn once more
    const DrawStats still = stats();
    for (int i = 0; i < 30; ++i) app->runFrame();
    EXPECT_EQ(stats().shown, still.shown);
    EXPECT_EQ(stats().frames, still.frames + 30);

    // Uncovered or resized, the window is drawn whole once, though nothing in it moved.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    e.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&e);
    app->runFrame();
    EXPECT_EQ(stats().shown, still.shown + 1);
    EXPECT_EQ(stats().inParts, still.inParts);
    app->runFrame();
    EXPECT_EQ(stats().shown, still.shown + 1);

    // Anything that moves makes it drawn again.
    GameObject* icon = find("SubLocationPoint0/VillageIcon");
    ASSERT_NE(icon, nullptr);
    icon->transform.setPosition(icon->transform.position() + Vec2{1.0f, 0.0f});
    app->runFrame();
    EXPECT_EQ(stats().shown, still.shown + 2);
}

TEST_F(RedrawTest, APausedBattleIsNotDrawnAgain) {
    GameParams::subLocationStatic = 0;
    open(scenes::kBattle);
    const DrawStats start = stats();
    for (int i = 0; i < 30; ++i) app->runFrame();  // the first wave marches: every frame is drawn
    EXPECT_EQ(stats().shown - start.shown, 30u);
    key(SDLK_SPACE);
    for (int i = 0; i < 10; ++i) app->runFrame();  // the pause panel comes up
    ASSERT_TRUE(app->scenes().activeScene()->paused());
    const DrawStats paused = stats();
    for (int i = 0; i < 60; ++i) app->runFrame();
    EXPECT_EQ(stats().shown, paused.shown);
    key(SDLK_SPACE);
    for (int i = 0; i < 5; ++i) app->runFrame();
    EXPECT_FALSE(app->scenes().activeScene()->paused());
    EXPECT_GT(stats().shown, paused.shown + 3);
}

TEST_F(RedrawTest, FramesThatDrawNothingStillKeepTheDisplaysPace) {
    stopTheMotion();
    app->runFrame();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 30; ++i) app->runFrame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // 30 frames of a display of at most 60 Hz take half a second; a spinning loop takes none.
    EXPECT_GT(seconds, 0.4);
}

// Pacing without vsync on a clock of the test's own: a microsecond counter whose sleeps each
// overshoot, as an operating system's do, and frames that each take some work.
class SteppedClock : public PaceClock {
public:
    Uint64 ticks = 1;
    Uint64 overshoot = 1300;  // µs past every sleep
    Uint64 now() override { return ticks; }
    Uint64 frequency() override { return 1000000; }
    void sleep(Uint32 ms) override { ticks += Uint64{ms} * 1000 + overshoot; }
};

// The starts of `frames` frames of `workUs` each, paced at 60 Hz.
std::vector<Uint64> pacedFrames(Redraw& redraw, SteppedClock& clock, int frames, Uint64 workUs) {
    std::vector<Uint64> starts;
    for (int f = 0; f < frames; ++f) {
        redraw.pace(60, false, clock);
        starts.push_back(clock.ticks);
        clock.ticks += workUs;
    }
    return starts;
}

TEST(FramePace, SleepsThatOvershootDoNotSlowTheRateBelowTheDisplays) {
    for (Uint64 work : {0, 3000, 12000}) {
        Redraw redraw;
        SteppedClock clock;
        const std::vector<Uint64> starts = pacedFrames(redraw, clock, 600, work);
        const double period = static_cast<double>(starts.back() - starts[100]) / (starts.size() - 101);
        EXPECT_NEAR(period, 1e6 / 60.0, 1e6 / 60.0 * 0.005) << "frames of " << work << " µs";
    }
}

TEST(FramePace, AfterAStallTheFramesKeepThePaceInsteadOfRunningToCatchUp) {
    Redraw redraw;
    SteppedClock clock;
    pacedFrames(redraw, clock, 30, 3000);
    clock.ticks += 250000;  // a quarter of a second without a frame
    const std::vector<Uint64> starts = pacedFrames(redraw, clock, 30, 3000);
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts[i] - starts[i - 1], static_cast<Uint64>(1e6 / 60.0 * 0.9)) << "frame " << i << " after";
}

}  // namespace
