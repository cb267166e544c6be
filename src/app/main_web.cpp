// The player's program in a browser page: the same game as main.cpp, and the page's window into
// it for the tests in a real browser: Module.orvelState() (the lab's state report) and
// Module.orvelLocate() (where on the screen a player would touch a button, an option of a
// language list or a world point).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/GameParams.h"
#include "checkpoint/BattleCheckpoint.h"
#include "flow/MapController.h"
#include "flow/SaveAndLoad.h"
#include "flow/SaveNotices.h"
#include "lab/Lab.h"
#include "platform/App.h"
#include "platform/Graphics.h"
#include "platform/UI.h"
#include "platform/web/Page.h"
#include "replay/Recorder.h"
#include "scenes/Scenes.h"

namespace {

std::string point(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "{\"x\":%.2f,\"y\":%.2f}", static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}

Vec2 centre(const Rect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

// Screen pixels (1080 x 2340, y up) of "NAME" (a button the lab can press, or a dropdown by
// object name), "NAME#i" (option i of an open dropdown), or "world:X,Y"; {} when not shown.
std::string locate(lab::Session& session, const std::string& what) {
    Scene* scene = session.scene();
    if (!scene) return "{}";
    float x = 0.0f, y = 0.0f;
    if (std::sscanf(what.c_str(), "world:%f,%f", &x, &y) == 2)
        return scene->mainCamera ? point(scene->mainCamera->worldToScreen({x, y})) : "{}";
    const size_t hash = what.find('#');
    const std::string name = what.substr(0, hash);
    GameObject* object = nullptr;
    if (Button* b = session.findButton(name)) object = b->gameObject();
    Dropdown* list = nullptr;
    if (!object) {
        std::vector<Dropdown*> all;
        for (const auto& r : scene->roots()) r->getComponentsInChildren(all);
        for (Dropdown* d : all)
            if (d->gameObject()->name == name) list = d, object = d->gameObject();
    }
    if (!object || !object->activeInHierarchy()) return "{}";
    const CanvasScaler* scaler = ui::scalerOf(object);
    if (hash != std::string::npos) {
        if (!list || !list->isOpen()) return "{}";
        const int option = std::atoi(what.c_str() + hash + 1);
        return point(ui::canvasToScreen(centre(ui::dropdownOptionRect(*list, option)), scaler));
    }
    auto* rect = object->getComponent<UIRect>();
    return rect ? point(ui::canvasToScreen(centre(rect->rect()), scaler)) : "{}";
}

}  // namespace

int main() {
    AppOptions options;
    options.headless = false;
    App app(options);
    if (app.noDisplay() || app.windowFailed()) {
        std::fprintf(stderr, "orvel: the page has no canvas to draw on: %s\n", app.windowError().c_str());
        return 1;
    }
    // A phone makes a new scene's pictures over several frames rather than in one long stop.
    page::setPictureTime(0.05);
    // Every battle is recorded, so it can be watched again.
    static replay::Recorder recorder;
    app.frameTap = &recorder;
    scenes::registerAll(app.scenes());
    app.scenes().loadScene(scenes::kMap);
    app.scenes().applyPendingLoad();
    lab::Session observer(app);
    page::setStateReport([&observer] { return observer.state().dump(); });
    page::setLocator([&observer](const std::string& what) { return locate(observer, what); });
    page::setStorageProblemHandler([](page::StorageProblem problem) {
        if (problem == page::StorageProblem::NoStorage) {
            if (SaveNotices::raise(SaveNotice::NoBrowserStorage))
                std::fputs("orvel: the browser keeps no data for the page: the game plays without saving\n", stderr);
        } else if (SaveNotices::raise(SaveNotice::SaveFailed)) {
            std::fputs("orvel: the browser refused to store the data folder; trying again\n", stderr);
        }
    });
    page::setSafeMoment([&observer] {
        Scene* scene = observer.scene();
        if (!scene) return page::SafeMoment::None;
        if (MapController::instance && MapController::instance->scene() == scene) return page::SafeMoment::Map;
        GameObject* holder = scene->findObject("BattleCheckpoint");
        const BattleCheckpoint* checkpoint = holder ? holder->getComponent<BattleCheckpoint>() : nullptr;
        return checkpoint && checkpoint->pauseKept() ? page::SafeMoment::BattlePause : page::SafeMoment::None;
    });
    page::setLanguage([] { return std::clamp(GameParams::language, 0, SaveAndLoad::kLastLanguage); });
    return app.run();
}
