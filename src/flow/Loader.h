#pragma once
// Every switch between the map and the battle goes through the loading scene: the loading scene
// replaces the current one at once, and only its first frame starts the background load of the
// target, so the loading screen is on show before the target begins to load.
#include <functional>

#include "platform/Object.h"
#include "platform/Routine.h"

class Loader {
public:
    // Hosts the loading routine on an object of the loading scene; ends with that scene.
    class LoadingMonoBihave : public ComponentT<LoadingMonoBihave> {};

    // The pending step that loads the target scene. Set by Load, run and emptied by the loading
    // scene's first frame; it outlives scene changes (a static of the program).
    static inline std::function<void()> onLoaderCallback;

    // Goes to scene `index` (0 map, 1 battle) through the loading scene; the last request wins.
    static void Load(int index);
    // Runs the pending step once, if there is one.
    static void LoaderCallback();
    // Waits a frame, starts the background load of `index` and waits until it is done.
    static Routine LoadSceneAsync(int index);
};
