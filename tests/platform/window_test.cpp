// The player's window keeps its manners: it comes back where it stood, pulled inside today's
// desktop when that changed; F11 and Alt+Enter toggle full screen; the rectangle left while full
// screen is the one kept.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/App.h"
#include "platform/Renderer.h"
#include "platform/Window.h"
#include "support/HeadlessApp.h"

namespace {

using desktop::Rect;

// Tests the placement arithmetic on plain numbers first, then a live window that uses it. The two
// parameterised suites give desktop::fitToDesktop a saved rectangle, the usable areas of the
// displays and, in the second suite, a window frame. WindowManners passes such a placement to App
// through AppOptions, reads it back with windowPlacement() and pushes key events to switch full
// screen. Its tests must call open() first, since no SetUp makes the window.
struct Fit {
    const char* what;
    WindowPlacement saved;
    Rect expected;
};

// A known placement that is not full screen; open({}) stands for nothing saved.
WindowPlacement at(int x, int y, int w, int h) { return {true, x, y, w, h, false}; }

class FitToDesktop : public ::testing::TestWithParam<Fit> {};

// Two displays side by side, the second smaller and a little lower.
const Rect kDisplays[] = {{0, 0, 1920, 1040}, {1920, 100, 1280, 984}};

// Position is clamped and size kept where it fits: a right edge at 1500 + 448 = 1948 passes 1920,
// so x becomes 1920 - 448 = 1472.
TEST_P(FitToDesktop, KeepsTheWindowWhollyOnOneDisplay) {
    const Fit& f = GetParam();
    const Rect r = desktop::fitToDesktop(f.saved, kDisplays, 2);
    EXPECT_EQ(r.x, f.expected.x) << f.what;
    EXPECT_EQ(r.y, f.expected.y) << f.what;
    EXPECT_EQ(r.w, f.expected.w) << f.what;
    EXPECT_EQ(r.h, f.expected.h) << f.what;
}

// A window too tall shrinks in proportion: 500 x 1500 on a display 984 high becomes 500 * 984 /
// 1500 = 328 wide. In the last row the window overlaps the first display by 120 pixels across and
// the second by 180, so it moves to the second.
INSTANTIATE_TEST_SUITE_P(
    Desktops, FitToDesktop,
    ::testing::Values(
        Fit{"inside the first display: as it was", at(100, 50, 448, 972), {100, 50, 448, 972}},
        Fit{"inside the second display: as it was", at(2000, 120, 400, 860), {2000, 120, 400, 860}},
        Fit{"hanging off the right edge: pulled in", at(1500, 50, 448, 972), {1472, 50, 448, 972}},
        Fit{"above the top: pulled down", at(300, -200, 448, 972), {300, 0, 448, 972}},
        Fit{"taller than the second display: shrunk to it in its shape",
            at(2100, 150, 500, 1500),
            {2100, 100, 328, 984}},
        Fit{"on a display that has gone: onto the first", at(5000, 2000, 448, 972), {1472, 68, 448, 972}},
        Fit{"centre between displays: the one it overlaps most", at(1800, 200, 300, 600), {1920, 200, 300, 600}}));

struct FramedFit {
    const char* what;
    Rect display;
    WindowPlacement saved;
    desktop::Frame frame;
    Rect expected;
};

class FitTheFrame : public ::testing::TestWithParam<FramedFit> {};

// The title bar and borders count: none of the frame may hang off the usable area.
TEST_P(FitTheFrame, KeepsTitleBarAndBordersOnTheDisplay) {
    const FramedFit& f = GetParam();
    const Rect r = desktop::fitToDesktop(f.saved, &f.display, 1, f.frame);
    EXPECT_EQ(r.x, f.expected.x) << f.what;
    EXPECT_EQ(r.y, f.expected.y) << f.what;
    EXPECT_EQ(r.w, f.expected.w) << f.what;
    EXPECT_EQ(r.h, f.expected.h) << f.what;
    EXPECT_GE(r.x, f.display.x) << f.what;
    EXPECT_GE(r.y, f.display.y) << f.what;
    // x and y are the outer corner of the frame, while w and h leave the frame out, so both
    // borders are added to reach the far edge.
    EXPECT_LE(r.x + f.frame.left + r.w + f.frame.right, f.display.x + f.display.w) << f.what;
    EXPECT_LE(r.y + f.frame.top + r.h + f.frame.bottom, f.display.y + f.display.h) << f.what;
}

// The frame's first number is its top and the third its bottom. In the first row 768 - 20 leaves
// 748 for the height, and 448 * 748 / 972 rounds to 345. In the last, y is 768 - 20 - 650 - 4 =
// 94.
INSTANTIATE_TEST_SUITE_P(
    Frames, FitTheFrame,
    ::testing::Values(
        // Placed on 1920 x 1080, started on 1366 x 768 under a 20 px title bar.
        FramedFit{"a tall window on a smaller display",
                  {0, 0, 1366, 768},
                  at(736, 34, 448, 972),
                  {20, 0, 0, 0},
                  {736, 0, 345, 748}},
        FramedFit{
            "borders on every side", {0, 0, 1366, 768}, at(1200, 10, 448, 972), {24, 4, 4, 4}, {1017, 0, 341, 740}},
        FramedFit{"a panel above: the usable area starts lower",
                  {0, 30, 1366, 738},
                  at(100, 0, 300, 650),
                  {20, 0, 0, 0},
                  {100, 30, 300, 650}},
        FramedFit{"fits with its frame: as it was",
                  {0, 0, 1366, 768},
                  at(100, 50, 300, 650),
                  {20, 1, 1, 1},
                  {100, 50, 300, 650}},
        FramedFit{"the frame's foot pushes it up",
                  {0, 0, 1366, 768},
                  at(100, 100, 300, 650),
                  {20, 0, 4, 0},
                  {100, 94, 300, 650}}));

// With no display to clamp to, even a negative x comes back unchanged.
TEST(FitToDesktop, WithoutDisplaysTheSavedRectangleStands) {
    const Rect r = desktop::fitToDesktop(at(-50, 20, 300, 600), nullptr, 0);
    EXPECT_EQ(r.x, -50);
    EXPECT_EQ(r.w, 300);
}

// The windowed app on the offscreen video driver, one desktop of 1024 x 768.
class WindowManners : public ::testing::Test {
protected:
    void open(const WindowPlacement& saved) {
        AppOptions o = support::windowOptions();
        o.window = saved;
        app = std::make_unique<App>(o);
        ASSERT_NE(app->renderer(), nullptr) << "no window: " << app->windowError();
        window = SDL_GetWindowFromID(app->renderer()->windowId());
        ASSERT_NE(window, nullptr);
        app->runFrame();
    }
    void TearDown() override { app.reset(); }

    // Runs the frame itself, so a test can check the result straight after the call.
    void key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window);
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
        app->runFrame();
    }
    // SDL's desktop full-screen flag contains this bit as well, so the check holds for either kind
    // of full screen.
    bool fullscreen() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }

    std::unique_ptr<App> app;
    SDL_Window* window = nullptr;
};

TEST_F(WindowManners, ComesBackWhereItStood) {
    open(at(40, 30, 300, 650));
    const WindowPlacement p = app->windowPlacement();
    EXPECT_TRUE(p.known);
    EXPECT_EQ(p, at(40, 30, 300, 650));
    EXPECT_FALSE(fullscreen());
}

TEST_F(WindowManners, ARectangleBeyondTodaysDesktopIsPulledIn) {
    open(at(3000, 2000, 300, 650));
    // Both edges are passed, so the window ends flush in the lower-right corner, at (724, 118).
    EXPECT_EQ(app->windowPlacement(), at(1024 - 300, 768 - 650, 300, 650));
}

TEST_F(WindowManners, NothingSavedOpensTheDefaultSizeOfTheGamesShape) {
    open({});
    const WindowPlacement p = app->windowPlacement();
    EXPECT_TRUE(p.known);
    // The cast avoids integer division, and the tolerance leaves room for sizes rounded to whole
    // pixels.
    EXPECT_NEAR(static_cast<double>(p.h) / p.w, 2340.0 / 1080.0, 0.01);
    EXPECT_LE(p.h, 768);
}

TEST_F(WindowManners, F11AndAltEnterToggleFullScreenAndTheWindowedRectangleIsKept) {
    open(at(40, 30, 300, 650));
    key(SDLK_F11);
    EXPECT_TRUE(fullscreen());
    EXPECT_TRUE(app->windowPlacement().fullscreen);
    EXPECT_EQ(app->windowPlacement().w, 300);  // the rectangle to come back to
    key(SDLK_F11, KMOD_NONE, true);            // a held key does not flicker
    EXPECT_TRUE(fullscreen());
    // Leaves by the other shortcut than the one that entered, so both must act on the same state.
    key(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(fullscreen());
    key(SDLK_RETURN);  // Enter alone is no toggle
    EXPECT_FALSE(fullscreen());
    key(SDLK_KP_ENTER, KMOD_RALT);
    EXPECT_TRUE(fullscreen());
    key(SDLK_F11);
    EXPECT_FALSE(fullscreen());
    // Two trips through full screen must leave the windowed rectangle exactly as it was opened.
    EXPECT_EQ(app->windowPlacement(), at(40, 30, 300, 650));
}

TEST_F(WindowManners, AFullScreenStartStaysFullScreen) {
    WindowPlacement saved = at(40, 30, 300, 650);
    saved.fullscreen = true;
    open(saved);
    EXPECT_TRUE(fullscreen());
    // Compares the flag and the windowed rectangle together: starting in full screen must not
    // replace the saved rectangle with the desktop's size.
    EXPECT_EQ(app->windowPlacement(), saved);
}

}  // namespace
