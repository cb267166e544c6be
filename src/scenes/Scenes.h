#pragma once
// The game's scenes, built under their indices as the scene editor would have supplied them.
#include "flow/SceneIndex.h"

class SceneManager;
class Scene;

namespace scenes {
void registerAll(SceneManager& manager);
void buildBattle(Scene& scene);
void buildMap(Scene& scene);
void buildLoading(Scene& scene);
}  // namespace scenes
