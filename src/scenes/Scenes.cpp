#include "scenes/Scenes.h"

#include "flow/SaveAndLoad.h"
#include "platform/Scene.h"
#include "settings/Settings.h"

namespace scenes {

namespace {
// The battle carries a save component too: leaving it saves through that one, and quitting
// during a battle writes the files and reports the battle. Its settings component only writes:
// the program read the file on the map.
void buildBattleWithSave(Scene& scene) {
    scene.createObject("Settings")->addComponent<Settings>()->loadsOnCreated = false;
    buildBattle(scene);
    scene.createObject("SaveAndLoad")->addComponent<SaveAndLoad>()->loadsOnCreated = false;
}
}  // namespace

void registerAll(SceneManager& manager) {
    manager.registerScene(kMap, "Map", buildMap);
    manager.registerScene(kBattle, "Battle", buildBattleWithSave);
    manager.registerScene(kLoading, "Loading", buildLoading);
}

}  // namespace scenes
