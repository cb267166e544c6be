// Pause and game speed as the engine's loop runs them: a paused scene runs no game frame (no
// physics step, update, delayed call or routine; no game time passes), presses reach only its
// interface, and what updates while paused still does; at speed k every drawn frame runs k
// whole game frames of the x1 frame time, the drawn frame's input going to the first of them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/App.h"
#include "support/HeadlessApp.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Runtime.h"
#include "platform/UI.h"

namespace {

class Counter : public ComponentT<Counter> {
public:
    int updates = 0, steps = 0, calls = 0, resumes = 0, pointerDowns = 0;
    int pressesSeen = 0;  // frames whose input held a new press
    float lastDelta = -1.0f;
    void frameUpdate() override {
        ++updates;
        lastDelta = Time::deltaTime();
        if (!Input::pressesThisFrame().empty()) ++pressesSeen;
    }
    void physicsStep() override { ++steps; }
    void onPointerDown() override { ++pointerDowns; }
    void ping() { ++calls; }
    Routine ticking() {
        for (;;) {
            co_await WaitSeconds{0.1f};
            ++resumes;
        }
    }
};

class TimeControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = support::headlessApp();
        support::openScene(*app, "time", [this](Scene& s) {
            s.mainCamera = s.createObject("camera")->addComponent<Camera>();
            GameObject* field = s.createObject("field");
            field->addComponent<BoxCollider2D>()->size = {4, 4};
            counter = field->addComponent<Counter>();
            watcher = s.createObject("watcher")->addComponent<Counter>();
            watcher->updatesWhilePaused = true;
            GameObject* canvas = s.createObject("canvas");
            canvas->addComponent<CanvasScaler>();
            canvas->addComponent<Canvas>();
            GameObject* b = canvas->addChild("button");
            auto* r = b->addComponent<UIRect>();
            r->anchoredPosition = {0, 800};
            r->size = {300, 150};
            b->addComponent<Image>();
            button = b->addComponent<Button>();
            button->onClick = [this] { ++clicks; };
        });
    }
    void TearDown() override { app.reset(); }
    Scene& scene() { return *app->scenes().activeScene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app->runFrame();
    }
    // A tap at a screen point: down in the next drawn frame, up in the one after.
    void tap(Vec2 at) {
        int frame = 0;
        app->inputFeeder = [&frame, at] {
            if (frame == 0) Input::fingerDown(1, at);
            else if (frame == 1) Input::fingerUp(1, at);
            ++frame;
        };
        frames(2);
        app->inputFeeder = nullptr;
    }

    std::unique_ptr<App> app;
    Counter* counter = nullptr;
    Counter* watcher = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

constexpr Vec2 kField{540, 1170};   // the collider at the origin
constexpr Vec2 kButton{540, 1970};  // the button, 800 above the canvas centre

TEST_F(TimeControlTest, APausedSceneRunsNothingOfTheGameAndGoesOnWhereItStopped) {
    counter->invoke(&Counter::ping, 0.5f);
    counter->startRoutine(counter->ticking());
    frames(12);  // 0.2 s
    const int updates = counter->updates, steps = counter->steps, resumes = counter->resumes;
    const float time = Time::time();
    const unsigned long frameCount = Time::frameCount();
    ASSERT_EQ(resumes, 2);

    scene().setPaused(true);
    frames(600);
    EXPECT_EQ(counter->updates, updates);
    EXPECT_EQ(counter->steps, steps);
    EXPECT_EQ(counter->resumes, resumes);
    EXPECT_EQ(counter->calls, 0) << "a delayed call waits out the pause";
    EXPECT_EQ(Time::time(), time);
    EXPECT_EQ(Time::frameCount(), frameCount);
    EXPECT_EQ(watcher->updates, updates + 600) << "what updates while paused still does";
    EXPECT_EQ(watcher->lastDelta, 0.0f);

    scene().setPaused(false);
    frames(17);  // 0.483 s of game time in all: the call is not yet due
    EXPECT_EQ(counter->calls, 0);
    frames(1);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(counter->updates, updates + 18);
    EXPECT_EQ(counter->resumes, 5) << "every 0.1 s of game time, the pause not counted";
    EXPECT_FLOAT_EQ(counter->lastDelta, 1.0f / 60.0f);
}

TEST_F(TimeControlTest, PressesOfAPausedSceneReachItsInterfaceButNeverItsColliders) {
    tap(kField);
    ASSERT_EQ(counter->pointerDowns, 1);
    scene().setPaused(true);
    tap(kField);
    EXPECT_EQ(counter->pointerDowns, 1);
    tap(kButton);
    EXPECT_EQ(clicks, 1);
}

class GameSpeed : public TimeControlTest, public ::testing::WithParamInterface<int> {};

TEST_P(GameSpeed, EachDrawnFrameRunsThatManyWholeGameFramesOfTheNormalFrameTime) {
    const int k = GetParam();
    scene().setGameSpeed(k);
    frames(1);  // the first frame's physics is still catching up with the load
    const int updates = counter->updates, steps = counter->steps;
    const float time = Time::time();
    frames(30);
    EXPECT_EQ(counter->updates - updates, 30 * k);
    EXPECT_EQ(counter->steps - steps, 25 * k) << "0.02 s steps in 30 k frames of 1/60 s";
    EXPECT_NEAR(Time::time() - time, 0.5f * static_cast<float>(k), 1e-4f);
    EXPECT_FLOAT_EQ(counter->lastDelta, 1.0f / 60.0f);

    // One tap is two drawn frames of input: each reaches one game frame, the first of its run.
    const int seen = counter->pressesSeen;
    tap(kButton);
    EXPECT_EQ(counter->pressesSeen - seen, 2);
    EXPECT_EQ(clicks, 1);

    // Paused in the middle of a run, the rest of it does not run.
    const int before = counter->updates;
    scene().setPaused(true);
    frames(5);
    EXPECT_EQ(counter->updates, before);
}

INSTANTIATE_TEST_SUITE_P(TimeControl, GameSpeed, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "x" + std::to_string(info.param); });

TEST_F(TimeControlTest, ANewSceneRunsUnpausedAtNormalSpeed) {
    scene().setPaused(true);
    scene().setGameSpeed(3);
    app->scenes().loadScene(0);
    frames(1);
    EXPECT_FALSE(scene().paused());
    EXPECT_EQ(scene().gameSpeed(), 1);
    scene().setGameSpeed(99);
    EXPECT_EQ(scene().gameSpeed(), Scene::kMaxGameSpeed);
    scene().setGameSpeed(0);
    EXPECT_EQ(scene().gameSpeed(), 1);
}

TEST_F(TimeControlTest, AFingerDragsASliderThatListensAndLeavesAShowingOneAlone) {
    GameObject* canvas = scene().findObject("canvas");
    auto makeSlider = [&](const std::string& name, Vec2 at) {
        GameObject* o = canvas->addChild(name);
        auto* r = o->addComponent<UIRect>();
        r->anchoredPosition = at;
        r->size = {400, 80};
        auto* s = o->addComponent<Slider>();
        s->setMaxValue(100.0f);
        return s;
    };
    Slider* volume = makeSlider("volume", {0, -600});
    volume->wholeNumbers = true;
    GameObject* knob = volume->gameObject()->addChild("knob");
    volume->handle = knob->addComponent<UIRect>();
    volume->handle->anchor = {0, 0.5f};
    std::vector<float> heard;
    volume->onValueChanged = [&heard](float v) { heard.push_back(v); };
    Slider* charge = makeSlider("charge", {0, -300});

    // The slider spans canvas x 340..740 at y 570: down at a quarter, moved to 90 %, lifted
    // beyond its right end.
    int frame = 0;
    app->inputFeeder = [&frame] {
        if (frame == 0) Input::fingerDown(1, {440, 570});
        else if (frame == 1) Input::fingerMove(1, {700, 590});
        else if (frame == 2) Input::fingerUp(1, {900, 500});
        ++frame;
    };
    frames(4);
    app->inputFeeder = nullptr;
    EXPECT_EQ(heard, (std::vector<float>{25.0f, 90.0f, 100.0f}));
    EXPECT_EQ(volume->value(), 100.0f);
    EXPECT_EQ(volume->handle->anchoredPosition.x, 400.0f) << "the knob sits at the fill's end";

    charge->setValue(30.0f);
    tap({540, 870});
    EXPECT_EQ(charge->value(), 30.0f);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
