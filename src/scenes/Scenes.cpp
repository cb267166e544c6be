#include "scenes/Scenes.h"

#include "platform/Scene.h"

namespace scenes {

void registerAll(SceneManager& manager) {
    manager.registerScene(kMap, "Map", buildMap);
    manager.registerScene(kBattle, "Battle", buildBattle);
    manager.registerScene(kLoading, "Loading", buildLoading);
}

}  // namespace scenes
