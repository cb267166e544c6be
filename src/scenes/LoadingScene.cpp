// The loading screen as an editor would have set it up: a background picture filling the screen
// and the loading text on a plate. The save component rides along so that quitting here still
// writes the files.
#include "flow/LoaderCallback.h"
#include "flow/SaveAndLoad.h"
#include "settings/Settings.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace scenes {

void buildLoading(Scene& scene) {
    GameObject* cam = scene.createObject("Main Camera");
    auto* camera = cam->addComponent<Camera>();
    camera->orthographicSize = 26.0f;
    camera->background = {0.05f, 0.05f, 0.07f, 1.0f};
    scene.mainCamera = camera;

    GameObject* background = scene.createObject("Background");
    SpriteRenderer* renderer = addSprite(background, "loading", "1", 0);

    GameObject* canvas = makeCanvas(scene, "Canvas", 0);
    Image* plate = uiImage(canvas, "LoadingPlate", "map_plate", kBottom, {0.5f, 0.0f}, {0, 180}, {700, 170});
    TextLabel* text = uiText(plate->gameObject(), "loadingTxt", "", 72, kCenter, kCenter, {0, 0}, {640, 150},
                             {1.0f, 0.95f, 0.8f, 1.0f});
    text->bold = true;

    auto* loader = scene.createObject("LoaderCallback")->addComponent<LoaderCallback>();
    loader->loadingTxt = text;
    loader->backgroundPicturesSprites = Assets::atlas("loading");
    loader->backgroundRenderer = renderer;

    scene.createObject("SaveAndLoad")->addComponent<SaveAndLoad>()->loadsOnCreated = false;
    scene.createObject("Settings")->addComponent<Settings>()->loadsOnCreated = false;
}

}  // namespace scenes
