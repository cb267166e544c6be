#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "scenes/Scenes.h"

namespace scenes {
// The world map comes with the app-flow work; until then an empty scene with a camera.
void buildMap(Scene& scene) { scene.mainCamera = scene.createObject("Main Camera")->addComponent<Camera>(); }
}  // namespace scenes
