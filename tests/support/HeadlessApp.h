#pragma once
// The engine alone, headless or in a window, on a fixed random source and with no event log: what
// the engine's own tests drive, with a scene and assets of the test's own.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/App.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "support/ScratchDir.h"

namespace support {

// The engine in a window of the video driver SDL has (offscreen in the tests), silent, on a fixed
// random source and with no event log.
inline AppOptions windowOptions() {
    AppOptions o;
    o.headless = false;
    o.audio = false;
    o.randomSeed = false;
    o.analyticsMode = "off";
    return o;
}

// A phone's window, whose clock moves one game frame for every frame drawn.
inline AppOptions phoneWindowOptions() {
    AppOptions o = windowOptions();
    o.clock = [t = 0.0]() mutable { return t += 1.0 / 60.0; };
    o.windowWidth = 540;
    o.windowHeight = 1170;
    return o;
}

inline std::unique_ptr<App> headlessApp() {
    AppOptions o;
    o.headless = true;
    o.randomSeed = false;
    o.analyticsMode = "off";
    return std::make_unique<App>(o);
}

// Registers the scene that `build` fills as scene 0 and makes it the active one.
inline void openScene(App& app, const std::string& name, std::function<void(Scene&)> build) {
    app.scenes().registerScene(0, name, std::move(build));
    app.scenes().loadScene(0);
    app.scenes().applyPendingLoad();
}

// The engine's assets taken from a folder of the test's own while the object lives: flat
// sprites whose colours are easy to find on the screen.
class OwnAssets {
public:
    OwnAssets() {
        std::filesystem::create_directories(root() / "sprites" / "flat");
        Assets::setRoot(root().string());
    }
    ~OwnAssets() { Assets::setRoot(_saved); }
    OwnAssets(const OwnAssets&) = delete;
    OwnAssets& operator=(const OwnAssets&) = delete;

    const std::filesystem::path& root() const { return _dir.path; }
    // sprites/flat/<name>.svg, holding `svg`.
    void flat(const std::string& name, const std::string& svg) const {
        writeRaw((root() / "sprites" / "flat" / (name + ".svg")).string(), svg);
    }

private:
    std::string _saved = Assets::root();
    ScratchDir _dir;
};

}  // namespace support
