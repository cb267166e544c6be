#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "scenes/Scenes.h"

namespace scenes {
// The loading screen comes with the app-flow work; until then an empty scene with a camera.
void buildLoading(Scene& scene) { scene.mainCamera = scene.createObject("Main Camera")->addComponent<Camera>(); }
}  // namespace scenes
