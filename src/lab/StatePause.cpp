// State of the time control and the settings panel: pause, speed, the panels on screen, the
// music, and the player's volumes as the mixer has them.
#include "lab/Lab.h"
#include "music/BattleMusic.h"
#include "pause/PauseController.h"
#include "platform/Audio.h"
#include "platform/Scene.h"
#include "settings/SettingsPanel.h"

namespace lab {

namespace {
bool active(const GameObject* o) { return o && o->activeInHierarchy(); }
}  // namespace

// The audio values do not come from the scene, so they are written even when there is none. The
// pause panels and the music are added only if the static PauseController belongs to this scene;
// elsewhere "panels" holds the settings panel at most.
void addPauseState(const Session& session, nlohmann::json& out) {
    Scene* scene = const_cast<Session&>(session).scene();
    out["audio"] = {
        {"musicVolume", audio::musicVolume()}, {"effectsVolume", audio::effectsVolume()}, {"open", audio::isOpen()}};
    if (!scene) return;
    out["gameSpeed"] = scene->gameSpeed();
    out["paused"] = scene->paused();
    // Made an object at once: a default JSON value would print as null, not {}, when no panel is
    // found.
    nlohmann::json panels = nlohmann::json::object();
    for (const auto& root : scene->roots())
        if (auto* sp = root->getComponent<SettingsPanel>()) panels["settingsPanel"] = sp->isOpen();
    if (PauseController* pc = PauseController::instance; pc && pc->scene() == scene) {
        panels["pausePanel"] = active(pc->pausePanel);
        panels["restartQuestion"] = active(pc->restartQuestion);
        // A missing button reads as false, like a hidden one.
        panels["pauseButton"] = pc->pauseButton && active(pc->pauseButton->gameObject());
        panels["speedText"] = pc->speedText ? pc->speedText->text : "";
        // Found by object names, so renaming GameController or its Music child makes "battleMusic"
        // vanish from the state without an error.
        if (GameObject* gc = scene->findObject("GameController"))
            if (GameObject* m = gc->find("Music"))
                if (auto* bm = m->getComponent<BattleMusic>())
                    out["battleMusic"] = {{"bossMix", bm->bossMix()},
                                          {"fade", bm->fade()},
                                          {"calmPlaying", bm->calm && bm->calm->isPlaying()},
                                          {"bossPlaying", bm->boss && bm->boss->isPlaying()}};
    }
    out["panels"] = panels;
}

}  // namespace lab
