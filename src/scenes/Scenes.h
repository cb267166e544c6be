#pragma once
// The game's scenes by build index, as the scene editor would have supplied them.
class SceneManager;
class Scene;

namespace scenes {
constexpr int kMap = 0;
constexpr int kBattle = 1;
constexpr int kLoading = 2;

void registerAll(SceneManager& manager);
void buildBattle(Scene& scene);
void buildMap(Scene& scene);
void buildLoading(Scene& scene);
}  // namespace scenes
