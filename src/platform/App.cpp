#include "platform/App.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <map>

#include "platform/Analytics.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/FrameTap.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"
#include "platform/Runtime.h"
#include "platform/UI.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/Page.h"
#endif

namespace {
App* g_app = nullptr;
constexpr float kGameFrame = 1.0f / 60.0f;
constexpr double kMaxFrame = 0.1;
constexpr int kMaxStepsPerFrame = 8;
}  // namespace

// What each finger pressed on the interface, so a release on the same widget clicks it.
struct App::PressState {
    std::map<long, GameObject*> pressed;
};

App* App::current() { return g_app; }

App::App(AppOptions options) : _options(std::move(options)), _press(std::make_unique<PressState>()) {
    g_app = this;
#ifdef SIGXFSZ
    // A write past a file-size limit then fails and is reported like a full disk, instead of
    // the signal ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    Time::reset();
    Input::clear();
    Random::seed(_options.randomSeed
                     ? static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
                     : _options.seed);
    if (!_options.dataDir.empty()) files::setPersistentDataPath(_options.dataDir);
    // Without a data folder the log goes nowhere, never into the folder the program started from.
    if (_options.analyticsMode == "local" && !files::persistentDataPath().empty())
        AnalyticsService::setCurrent(std::make_shared<LocalAnalytics>(files::persistentDataPath()));
    else if (_options.analyticsMode == "memory") AnalyticsService::setCurrent(std::make_shared<RecordingAnalytics>());
    else AnalyticsService::setCurrent(nullptr);
    if (!_options.headless) {
        // The player's pictures are kept in the data folder: a later start reads them back.
        if (const std::string data = files::persistentDataPath(); !data.empty())
            RasterCache::keepPicturesIn(files::join(data, "PictureCache"));
        WindowOpening opening;
        _renderer =
            Renderer::openWindow("Orvel", _options.windowWidth, _options.windowHeight, _options.window, &opening);
        if (!_renderer) {
            _windowProblem =
                opening.result == WindowOpening::Result::NoDisplay ? WindowProblem::NoDisplay : WindowProblem::Failed;
            _windowError = opening.error;
        } else if (_options.audio) {
            audio::open();  // silent when there is no device
        }
    } else {
        Screen::setSize(1080, 2340);
    }
    if (!_options.clock)
        _options.clock = [] {
            return static_cast<double>(SDL_GetPerformanceCounter()) /
                   static_cast<double>(SDL_GetPerformanceFrequency());
        };
    _lastClock = _options.clock();
    _scenes.onSceneStarting = [this](Scene& scene) {
        // Every scene's physics steps fall on the same frames, whatever ran before it: a battle
        // is the same battle whether it is the run's first or comes after others.
        _accumulator = 0.0;
        if (frameTap) frameTap->sceneStarting(scene);
    };
}

App::~App() {
    _scenes.unload();
    _renderer.reset();
    if (!_options.headless) RasterCache::keepPicturesIn("");
    audio::close();
    if (g_app == this) g_app = nullptr;
}

void App::runFrame() {
    int ticks = 1;
    if (!_options.headless) {
        const double now = _options.clock();
        _realTime += now - _lastClock;
        _lastClock = now;
        if (_realTime > kMaxFrame) _realTime = kMaxFrame;
        // A clock's rounding never costs a frame.
        ticks = static_cast<int>((_realTime + 1e-4) / kGameFrame);
        _realTime = std::max(0.0, _realTime - ticks * static_cast<double>(kGameFrame));
    }
    // Input polled in a drawn frame too short for a game frame waits for the next one.
    if (!_inputPending) Input::beginFrame();
    if (_renderer && !_options.headless && !_renderer->pollEvents()) _quit = true;
    if (inputFeeder) inputFeeder();
    _inputPending = ticks == 0;

    // At game speed k the scene runs k whole game frames per tick, each of the time a x1 frame
    // has: the same game as at x1, only more of it per picture. The drawn frame's input goes to
    // the first of them; a paused scene or a requested load ends the run early.
    Scene* scene = _scenes.activeScene();
    for (int t = 0; t < ticks; ++t) {
        if (t > 0) {
            if (_scenes.loadPending() || _scenes.activeScene() != scene) break;
            Input::beginFrame();
        }
        const int frames = scene ? scene->gameSpeed() : 1;
        for (int i = 0; i < frames; ++i) {
            if (i > 0) {
                if (_scenes.loadPending() || _scenes.activeScene() != scene || scene->paused()) break;
                Input::beginFrame();
            }
            if (frameTap && scene) frameTap->beforeGameFrame(*scene);
            runGameFrame(kGameFrame);
            if (frameTap && scene) frameTap->afterGameFrame(*scene);
        }
    }
    // What a finger held belonged to the scene that just ended.
    if (_scenes.applyPendingLoad()) _press->pressed.clear();
    if (_renderer && !_options.headless) {
        if (Scene* s = _scenes.activeScene()) _renderer->draw(*s);
        _renderer->present();
    }
}

void App::runGameFrames(int n) {
    Scene* scene = _scenes.activeScene();
    for (int i = 0; i < n && scene && !_scenes.loadPending() && _scenes.activeScene() == scene; ++i) {
        Input::beginFrame();
        if (frameTap) frameTap->beforeGameFrame(*scene);
        runGameFrame(kGameFrame);
        if (frameTap) frameTap->afterGameFrame(*scene);
    }
}

void App::runGameFrame(float dt) {
    Scene* scene = _scenes.activeScene();
    if (scene && scene->paused()) {
        Time::beginPausedFrame();
        dispatchPresses(*scene);
        scene->pausedUpdate();
        scene->flushDestroyed();
        return;
    }
    const float scaled = dt * Time::timeScale();
    Time::beginFrame(scaled);
    if (!scene) return;
    scene->runPendingStarts();
    _accumulator += scaled;
    int steps = 0;
    while (_accumulator + 1e-6 >= Time::fixedDeltaTime && steps < kMaxStepsPerFrame) {
        scene->fixedStep();
        _accumulator -= Time::fixedDeltaTime;
        ++steps;
    }
    if (steps == kMaxStepsPerFrame && _accumulator > Time::fixedDeltaTime) _accumulator = 0.0;
    dispatchPresses(*scene);
    scene->frameUpdate();
    scene->runScheduled();
    scene->flushDestroyed();
}

void App::dispatchPresses(Scene& scene) {
    for (const Touch& t : Input::pressesThisFrame()) {
        if (t.phase == TouchPhase::Began) {
            GameObject* hit = ui::pick(scene, t.position);
            // An open list closes when the press lands anywhere but on its dropdown.
            ui::closeDropdownsExcept(scene, hit ? hit->getComponent<Dropdown>() : nullptr);
            if (hit) {
                _press->pressed[t.fingerId] = hit;
                if (auto* slider = hit->getComponent<Slider>()) ui::dragSlider(*slider, t.position);
                continue;
            }
            // Nothing of the interface there: the press goes to the topmost collider, unless
            // the game stands paused.
            if (!scene.mainCamera || scene.paused()) continue;
            const Vec2 world = scene.mainCamera->screenToWorld(t.position);
            for (Collider2D* c : scene.physics().collidersAt(world)) {
                GameObject* o = c->gameObject();
                for (size_t i = 0; i < o->components().size(); ++i) o->components()[i]->onPointerDown();
                break;
            }
        } else if (t.phase == TouchPhase::Ended) {
            auto it = _press->pressed.find(t.fingerId);
            if (it == _press->pressed.end()) continue;
            GameObject* pressed = it->second;
            _press->pressed.erase(it);
            if (!pressed->activeInHierarchy()) continue;
            // A slider follows its finger wherever it is lifted.
            if (auto* slider = pressed->getComponent<Slider>()) {
                ui::dragSlider(*slider, t.position);
                continue;
            }
            GameObject* released = ui::pick(scene, t.position);
            if (released != pressed) continue;
            if (auto* dd = pressed->getComponent<Dropdown>()) {
                ui::pressDropdown(*dd, t.position);
            } else if (auto* b = pressed->getComponent<Button>()) {
                b->press();
            }
        }
    }
    // Sliders held by a finger follow it as it moves.
    for (const Touch& t : Input::touches()) {
        if (t.phase != TouchPhase::Moved) continue;
        auto it = _press->pressed.find(t.fingerId);
        if (it == _press->pressed.end() || !it->second->activeInHierarchy()) continue;
        if (auto* slider = it->second->getComponent<Slider>()) ui::dragSlider(*slider, t.position);
    }
}

int App::run() {
#ifdef __EMSCRIPTEN__
    page::runLoop(*this);  // the browser calls the frames
#endif
    while (!_quit) runFrame();
    quit();
    return 0;
}

void App::quit() {
    if (_quitDone) return;
    _quitDone = true;
    if (beforeQuit) beforeQuit();
    _scenes.quit();
}

WindowPlacement App::windowPlacement() const { return _renderer ? _renderer->placement() : WindowPlacement{}; }

bool App::showErrorBox(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

bool App::saveScreenshot(const std::string& pngPath) {
    Scene* s = _scenes.activeScene();
    if (!s) return false;
    if (!_renderer) _renderer = Renderer::openOffscreen(1080, 2340);
    if (!_renderer) return false;
    _renderer->draw(*s);
    return _renderer->saveScreenshot(pngPath);
}
