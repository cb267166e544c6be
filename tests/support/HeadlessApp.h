#pragma once
// The engine alone, headless, on a fixed random source and with no event log: what the engine's
// own tests drive, with a scene of the test's own.
#include <functional>
#include <memory>
#include <string>

#include "platform/App.h"
#include "platform/Scene.h"

namespace support {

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

}  // namespace support
