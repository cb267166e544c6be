// Presses on the interface and on colliders, the canvas on a letterboxed screen, and the
// window's mouse and fingers turned into touches.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/App.h"
#include "support/HeadlessApp.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Renderer.h"
#include "platform/UI.h"

namespace {

// Feeds fingers, mouse and key events into a running App and checks what they reach. UiTest
// scripts fingers through inputFeeder on a headless app; build() fills its scene with colliders
// that count presses in a PointerLog and widgets whose callbacks write into the fixture.
// WindowInputTest instead pushes SDL events at a window and reads Input after the next runFrame(),
// so an event must be queued before the frame that is to show it.
class PointerLog : public ComponentT<PointerLog> {
public:
    int downs = 0;
    void onPointerDown() override { ++downs; }
};

// Screen points (pixels from the lower-left corner, y up) of the scene below.
constexpr Vec2 kCentre{540, 1170};  // the button, over the collider "under"
// The screen shows 45 pixels per world unit (2340 / 52), so world (6, 10) lies at 540 + 6 * 45 =
// 810 and 1170 + 10 * 45 = 1620.
constexpr Vec2 kAside{810, 1620};   // the collider "aside": world (6, 10)
constexpr Vec2 kNothing{100, 100};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    // The aspect test changes the static Screen size, which outlives the app, so it is put back
    // for the next test.
    void TearDown() override {
        app.reset();
        Screen::setSize(1080, 2340);
    }

    // Also called for each row of the press table, to undo what the row before changed. The reset
    // comes first because plain assignment would build the new app while the old one still lived.
    void start() {
        app.reset();
        app = support::headlessApp();
        support::openScene(*app, "ui", [this](Scene& s) { build(s); });
    }

    // Clears the records too, since the fixture outlives each scene that start() builds, and
    // points the raw pointers at the new scene's objects.
    void build(Scene& s) {
        clicks = 0;
        chosen.clear();
        s.createObject("camera")->addComponent<Camera>();
        // Four units are 180 pixels, so this collider lies wholly beneath the 400 x 200 button: a
        // press at kCentre can reach it only through the button.
        under = collider(s, "under", {0, 0}, {4, 4});
        aside = collider(s, "aside", {6, 10}, {2, 2});
        GameObject* canvas = s.createObject("canvas");
        canvas->addComponent<CanvasScaler>();
        canvas->addComponent<Canvas>();
        GameObject* b = widget(canvas, "button", {0, 0}, {400, 200});
        b->addComponent<Image>();
        button = b->addComponent<Button>();
        button->onClick = [this] { ++clicks; };
        // The label covers its whole button, yet a pick at that point must still return the
        // button's object.
        widget(b, "label", {0, 0}, {400, 200})->addComponent<TextLabel>()->text = "11";
        // A picture over the collider "aside".
        panel = widget(canvas, "panel", {270, 450}, {300, 300})->addComponent<Image>();
        GameObject* d = widget(canvas, "dropdown", {0, 600}, {400, 80});
        dropdown = d->addComponent<Dropdown>();
        dropdown->options = {"English", "Русский", "Español"};
        dropdown->onValueChanged = [this](int v) { chosen.push_back(v); };
    }
    static GameObject* collider(Scene& s, const std::string& name, Vec2 at, Vec2 size) {
        GameObject* o = s.createObject(name);
        o->transform.setPosition(at);
        o->addComponent<BoxCollider2D>()->size = size;
        o->addComponent<PointerLog>();
        return o;
    }
    // Anchored at the canvas centre, `at` canvas pixels from it.
    static GameObject* widget(GameObject* parent, const std::string& name, Vec2 at, Vec2 size) {
        GameObject* o = parent->addChild(name);
        auto* r = o->addComponent<UIRect>();
        r->anchoredPosition = at;
        r->size = size;
        return o;
    }

    // A finger goes down at `down` in one frame and is lifted at `up` in the next.
    void press(Vec2 down, Vec2 up) {
        // The feeder holds a reference to this local, so it must be cleared before press()
        // returns.
        int frame = 0;
        app->inputFeeder = [&frame, down, up] {
            if (frame == 0) Input::fingerDown(1, down);
            else if (frame == 1) Input::fingerUp(1, up);
            ++frame;
        };
        // The third frame feeds no finger event, which keeps one press apart from the next.
        for (int i = 0; i < 3; ++i) app->runFrame();
        app->inputFeeder = nullptr;
    }
    int downs(GameObject* o) const { return o->getComponent<PointerLog>()->downs; }

public:
    // Public because the table's lambdas reach these through a UiTest&, and a class derived from
    // UiTest, as each TEST_F is, may not use protected members that way.
    std::unique_ptr<App> app;
    GameObject *under = nullptr, *aside = nullptr;
    Button* button = nullptr;
    // Lies over "aside" but lets presses through until a test sets raycastTarget.
    Image* panel = nullptr;
    Dropdown* dropdown = nullptr;
    int clicks = 0;
    std::vector<int> chosen;
};

// A click needs both the press and the lift on the button, while a collider counts the press
// alone. Disabled and hidden differ: a disabled button still swallows the press (0 clicks, 0
// under), a hidden one passes it on (0 clicks, 1 under).
TEST_F(UiTest, PressesReachTheInterfaceFirstAndThenTheCollidersBelow) {
    struct Case {
        const char* name;
        std::function<void(UiTest&)> setUp;
        Vec2 down, up;
        int clicks, underDowns, asideDowns;
    };
    const Case cases[] = {
        {"a tap on the button, over a collider", nullptr, kCentre, kCentre, 1, 0, 0},
        {"a tap on a collider beside the interface", nullptr, kAside, kAside, 0, 0, 1},
        {"pressed on the button, lifted elsewhere", nullptr, kCentre, kNothing, 0, 0, 0},
        {"pressed elsewhere, lifted on the button", nullptr, kNothing, kCentre, 0, 0, 0},
        {"a button that cannot be pressed still covers the collider",
         [](UiTest& t) { t.button->setInteractable(false); }, kCentre, kCentre, 0, 0, 0},
        {"a hidden button lets the press through", [](UiTest& t) { t.button->gameObject()->setActive(false); }, kCentre,
         kCentre, 0, 1, 0},
        {"a panel that takes presses covers the collider", [](UiTest& t) { t.panel->raycastTarget = true; }, kAside,
         kAside, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        // Rows with nullptr hold an empty std::function, and calling one would throw.
        if (c.setUp) c.setUp(*this);
        press(c.down, c.up);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(downs(under), c.underDowns);
        EXPECT_EQ(downs(aside), c.asideDowns);
    }
}

// The return value says whether the binding ran; of the three presses only the first does, hence
// one click.
TEST_F(UiTest, AButtonRunsItsBindingOnlyWhileActiveAndInteractable) {
    EXPECT_TRUE(button->press());
    button->setInteractable(false);
    EXPECT_FALSE(button->press());
    button->setInteractable(true);
    button->gameObject()->setActive(false);
    EXPECT_FALSE(button->press());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ADropdownOpensTakesAnOptionAndClosesOnAPressElsewhere) {
    // The box centre is 1170 + 600 = 1770. With rows 80 high, option 0 is centred at 1690, option
    // 1 at 1610 and option 2 at 1530.
    const Vec2 box{540, 1770};
    const Vec2 option2{540, 1530};  // the list hangs below the box, one box height per option
    press(box, box);
    EXPECT_TRUE(dropdown->isOpen());
    press(option2, option2);
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(chosen, std::vector<int>{2});
    // Opens the list again to choose the value it already has, which must not call onValueChanged
    // a second time.
    press(box, box);
    press(option2, option2);
    EXPECT_EQ(chosen, std::vector<int>{2}) << "the same option again is no change";
    press(box, box);
    press(kNothing, kNothing);
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->setValueWithoutNotify(0);
    EXPECT_EQ(chosen, std::vector<int>{2});
}

TEST_F(UiTest, TheCanvasKeepsItsAspectOnAnyScreenWithBarsAtTheSides) {
    struct Case {
        int w, h;
        Vec2 lowerLeft, upperRight;  // screen points of the canvas corners
    };
    // The canvas takes the smaller of the two scales and is centred. At 540 x 2340 that is 540 /
    // 1080 = 0.5, so it is 1170 high and leaves (2340 - 1170) / 2 = 585 below and above.
    const Case cases[] = {
        {1080, 2340, {0, 0}, {1080, 2340}},
        {2160, 2340, {540, 0}, {1620, 2340}},  // wider: bars left and right
        {540, 2340, {0, 585}, {540, 1755}},    // narrower: bars above and below
        {540, 1170, {0, 0}, {540, 1170}},      // the same aspect, smaller
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        // No frame runs after this, so the conversions and the pick must follow the new size at
        // once.
        Screen::setSize(c.w, c.h);
        const Vec2 lo = ui::screenToCanvas(c.lowerLeft, nullptr);
        const Vec2 hi = ui::screenToCanvas(c.upperRight, nullptr);
        EXPECT_NEAR(lo.x, 0.0f, 1e-3f);
        EXPECT_NEAR(lo.y, 0.0f, 1e-3f);
        EXPECT_NEAR(hi.x, 1080.0f, 1e-3f);
        EXPECT_NEAR(hi.y, 2340.0f, 1e-3f);
        const Vec2 back = ui::canvasToScreen({270, 1755}, nullptr);
        const Vec2 again = ui::screenToCanvas(back, nullptr);
        EXPECT_NEAR(again.x, 270.0f, 1e-3f);
        EXPECT_NEAR(again.y, 1755.0f, 1e-3f);
        // The button sits in the middle of the canvas wherever the canvas is.
        const Vec2 middle = (c.lowerLeft + c.upperRight) * 0.5f;
        EXPECT_EQ(ui::pick(*app->scenes().activeScene(), middle), button->gameObject());
        // One pixel inside the canvas corner, where no widget lies.
        EXPECT_EQ(ui::pick(*app->scenes().activeScene(), {c.lowerLeft.x + 1, c.lowerLeft.y + 1}), nullptr);
    }
}

TEST_F(UiTest, TheCameraMapsTheScreenOntoTheFieldItsOrthographicSizeShows) {
    // build() never assigns mainCamera, so this also checks that the scene has taken up the camera
    // by itself.
    Camera* cam = app->scenes().activeScene()->mainCamera;
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->visibleHeight(), 52.0f);
    EXPECT_FLOAT_EQ(cam->visibleWidth(), 24.0f);
    struct Case {
        Vec2 cameraAt, screen, world;
    };
    // In the last row (270 - 540) / 45 = -6 and (585 - 1170) / 45 = -13 are offsets from the
    // camera at (3, -4), which gives (-3, -17).
    const Case cases[] = {
        {{0, 0}, {0, 0}, {-12, -26}}, {{0, 0}, {1080, 2340}, {12, 26}}, {{0, 0}, kCentre, {0, 0}},
        {{0, 0}, kAside, {6, 10}},    {{3, -4}, kCentre, {3, -4}},      {{3, -4}, {270, 585}, {-3, -17}},
    };
    for (const Case& c : cases) {
        cam->transform().setPosition(c.cameraAt);
        const Vec2 w = cam->screenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        const Vec2 back = cam->worldToScreen(c.world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    }
}

// The player's window on the offscreen video driver: SDL's mouse and finger events become
// touches in the game's viewport, letterboxed whatever the window's shape.
class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<App>(support::phoneWindowOptions());
        ASSERT_NE(app->renderer(), nullptr) << "no window: " << SDL_GetError();
        window = SDL_GetWindowFromID(app->renderer()->windowId());
        ASSERT_NE(window, nullptr);
        app->runFrame();
    }
    void TearDown() override { app.reset(); }

    // Takes window pixels with y down, as SDL does. Motion and button events use different members
    // of the SDL_Event union, so each is filled in its own branch.
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window);
            e.motion.which = which;
            // Set for every motion, even with no press before it, so a touch has to start from a
            // button-down event and not from this mask.
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = SDL_GetWindowID(window);
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    // x and y are fractions of the window, not pixels. The fixed fingerId lets a lift match the
    // press before it.
    void finger(Uint32 type, SDL_TouchID touch, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = 7;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = SDL_GetWindowID(window);
        SDL_PushEvent(&e);
    }
    // The tolerance is a little over one window pixel, which is two game pixels here. A wrong
    // count leaves this helper before getTouch(0) is read, but the calling test goes on.
    static void expectOneTouch(Vec2 at, TouchPhase phase) {
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_NEAR(Input::getTouch(0).position.x, at.x, 2.5f);
        EXPECT_NEAR(Input::getTouch(0).position.y, at.y, 2.5f);
        EXPECT_EQ(Input::getTouch(0).phase, phase);
    }

    std::unique_ptr<App> app;
    SDL_Window* window = nullptr;
};

// Window y runs down and game y up: 585 becomes (1170 - 585) * 2 = 1170, and 285 becomes (1170 -
// 285) * 2 = 1770. The Ended phase lasts one frame, after which the touch is gone.
TEST_F(WindowInputTest, TheMouseIsOneFingerInTheViewportOfAnyWindowShape) {
    // Half the reference size: one window pixel is two of the game's.
    mouse(SDL_MOUSEBUTTONDOWN, 270, 585);
    app->runFrame();
    expectOneTouch(kCentre, TouchPhase::Began);
    app->runFrame();
    expectOneTouch(kCentre, TouchPhase::Stationary);
    mouse(SDL_MOUSEMOTION, 270, 285);  // 300 window pixels up
    app->runFrame();
    expectOneTouch({540, 1770}, TouchPhase::Moved);
    mouse(SDL_MOUSEBUTTONUP, 270, 285);
    app->runFrame();
    expectOneTouch({540, 1770}, TouchPhase::Ended);
    app->runFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    // A mouse that moves with no button down is no finger.
    mouse(SDL_MOUSEMOTION, 100, 100);
    app->runFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    // Made wider: the viewport keeps its aspect in the middle, bars left and right.
    SDL_SetWindowSize(window, 1000, 1170);
    app->runFrame();
    // Screen reports the game's viewport, so a wider window leaves it unchanged. The bars are
    // (1000 - 540) / 2 = 230 window pixels each, the offset added to the mouse positions below.
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 2340);
    mouse(SDL_MOUSEBUTTONDOWN, 230 + 270, 585);
    app->runFrame();
    expectOneTouch(kCentre, TouchPhase::Began);
    mouse(SDL_MOUSEBUTTONUP, 230 + 54, 1170 - 1);  // near the viewport's lower-left corner
    app->runFrame();
    expectOneTouch({108, 2}, TouchPhase::Ended);
}

// SDL can report one physical press as both a mouse and a finger event; counting both would give
// two touches. The expected x is 0.25 * 1000 - 230 = 20 window pixels, doubled to 40.
TEST_F(WindowInputTest, FingersAreTouchesAndEventsSynthesisedFromTheOtherFamilyAreIgnored) {
    SDL_SetWindowSize(window, 1000, 1170);
    app->runFrame();
    // A quarter across the window is 20 window pixels into the viewport (230 to 770).
    finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f);
    app->runFrame();
    expectOneTouch({40, 1170}, TouchPhase::Began);
    finger(SDL_FINGERUP, 1, 0.25f, 0.5f);
    app->runFrame();
    expectOneTouch({40, 1170}, TouchPhase::Ended);
    app->runFrame();
    // A mouse event made from a touch, and a touch made from the mouse: neither is a finger.
    mouse(SDL_MOUSEBUTTONDOWN, 500, 585, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0.5f, 0.5f);
    app->runFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WindowInputTest, KeysAndALostFocusReachTheGameForOneFrame) {
    // Only key-down events are sent, so keyPressed() has to end by itself after one frame, without
    // waiting for a release.
    auto key = [this](SDL_Keycode code, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window);
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = code;
        SDL_PushEvent(&e);
    };
    key(SDLK_SPACE);
    // The keypad's 2 counts as the digit 2.
    key(SDLK_KP_2);
    key(SDLK_a);
    app->runFrame();
    EXPECT_TRUE(Input::keyPressed(Key::Space));
    EXPECT_TRUE(Input::keyPressed(Key::Digit2));
    EXPECT_FALSE(Input::keyPressed(Key::P));
    app->runFrame();
    EXPECT_FALSE(Input::keyPressed(Key::Space)) << "a key is pressed in one frame only";
    key(SDLK_ESCAPE, true);  // held down: the repeat is no new press
    key(SDLK_p);
    app->runFrame();
    EXPECT_FALSE(Input::keyPressed(Key::Escape));
    EXPECT_TRUE(Input::keyPressed(Key::P));

    const Uint32 lost[] = {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN,
                           SDL_APP_WILLENTERBACKGROUND};
    for (Uint32 type : lost) {
        SDL_Event e{};
        // Going to the background is an event type of its own, while the other three are subtypes
        // carried in e.window.event.
        if (type == SDL_APP_WILLENTERBACKGROUND) {
            e.type = type;
        } else {
            e.type = SDL_WINDOWEVENT;
            e.window.windowID = SDL_GetWindowID(window);
            e.window.event = static_cast<Uint8>(type);
        }
        SDL_PushEvent(&e);
        app->runFrame();
        EXPECT_TRUE(Input::focusLost()) << "event " << type;
        // A second frame without an event must clear the flag, so the next row cannot pass on what
        // this one left.
        app->runFrame();
        EXPECT_FALSE(Input::focusLost());
    }
}

}  // namespace
