#pragma once
// The loop, written once. One frame: input; due physics steps (each: physicsStep of every active
// component, the world step, then contacts); presses to the interface, then to colliders;
// frameUpdate; due delayed calls and routines; removals; a requested scene load; drawing.
// Every game frame is 1/60 s of game time: headless runs one per drawn frame, a window as many as
// the real time since the last drawn frame holds (at most 0.1 s of them), so the same input at
// the same game frames plays the same game anywhere. The active scene's game speed runs that
// many such game frames per tick; a paused scene runs none (only its interface and what updates
// while paused).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Scene.h"
#include "platform/WindowPlacement.h"

class FrameTap;
class Renderer;

struct AppOptions {
    bool headless = true;  // no window, no drawing, no audio device
    std::string dataDir;   // persistent data folder; empty: SDL's pref path
    uint64_t seed = 0;
    bool randomSeed = true;                 // seed from the clock (the player's game); false: use `seed`
    int windowWidth = 0, windowHeight = 0;  // 0: where `window` says, else fit the desktop
    WindowPlacement window;                 // the player's window as it stood last time
    bool audio = true;                      // open the mixer (windowed runs)
    std::string analyticsMode = "local";    // "local" (JSON lines in dataDir), "memory", "off"
    // A window's real time in seconds, rising; empty: the system's performance counter. Tests
    // of the window step it by a frame per call.
    std::function<double()> clock;
};

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App* current();
    SceneManager& scenes() { return _scenes; }
    const AppOptions& options() const { return _options; }

    void runFrame();
    // Runs `n` game frames of the active scene at once, with no input of their own and no
    // drawing (a replay's seek); a requested scene change ends them early.
    void runGameFrames(int n);
    // Runs frames until the window closes or quit is requested; then onQuit in the active scene.
    int run();
    void requestQuit() { _quit = true; }
    bool quitRequested() const { return _quit; }
    // Ends the app: onQuit of the active scene's components, once.
    void quit();

    // A message box before (or without) a window; false where none can be shown (no display).
    static bool showErrorBox(const std::string& title, const std::string& text);

    // Draws the active scene into a PNG (an offscreen renderer when headless).
    bool saveScreenshot(const std::string& pngPath);
    Renderer* renderer() { return _renderer.get(); }
    // A windowed app whose window did not open: no real display (and no SDL_VIDEODRIVER asked
    // for a virtual one), or SDL's reason. Such an app must not be run.
    bool noDisplay() const { return _windowProblem == WindowProblem::NoDisplay; }
    bool windowFailed() const { return _windowProblem != WindowProblem::None; }
    const std::string& windowError() const { return _windowError; }
    // Where the window stands now (unknown when there is none).
    WindowPlacement windowPlacement() const;

    // Called once when the app ends, before the scene's onQuit (the program copies the window's
    // placement into the settings that onQuit writes).
    std::function<void()> beforeQuit;

    // Called every frame right after the input is reset: the lab feeds its fingers here.
    std::function<void()> inputFeeder;
    // Sees every game frame and every scene start; not owned, may be null.
    FrameTap* frameTap = nullptr;

private:
    void runGameFrame(float dt);
    void dispatchPresses(Scene& scene);

    enum class WindowProblem { None, NoDisplay, Failed };

    AppOptions _options;
    SceneManager _scenes;
    WindowProblem _windowProblem = WindowProblem::None;
    std::string _windowError;
    std::unique_ptr<Renderer> _renderer;
    double _accumulator = 0.0;
    bool _quit = false;
    bool _quitDone = false;
    double _lastClock = 0.0;
    double _realTime = 0.0;      // a window's real seconds not yet run as game frames
    bool _inputPending = false;  // the input polled last has not reached a game frame yet
    struct PressState;
    std::unique_ptr<PressState> _press;
};
