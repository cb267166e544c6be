#include "flow/Loader.h"

#include "platform/Scene.h"
#include "flow/SceneIndex.h"

void Loader::Load(int index) {
    onLoaderCallback = [index] {
        SceneManager* manager = SceneManager::current();
        Scene* scene = manager ? manager->activeScene() : nullptr;
        if (!scene) return;
        GameObject* host = scene->createObject("Loading Game Object");
        auto* behaviour = host->addComponent<LoadingMonoBihave>();
        behaviour->startRoutine(LoadSceneAsync(index));
    };
    if (SceneManager* manager = SceneManager::current()) manager->loadScene(scenes::kLoading);
}

void Loader::LoaderCallback() {
    if (!onLoaderCallback) return;
    // Taken out before it runs, so the step is consumed exactly once.
    std::function<void()> step = std::move(onLoaderCallback);
    onLoaderCallback = nullptr;
    step();
}

Routine Loader::LoadSceneAsync(int index) {
    co_await WaitFrame{};
    SceneManager* manager = SceneManager::current();
    if (!manager) co_return;
    // The handle is shared: it stays valid after the loading scene (and this routine) is gone.
    std::shared_ptr<SceneManager::AsyncLoad> load = manager->loadSceneAsync(index);
    while (!load->isDone) co_await WaitFrame{};
}
