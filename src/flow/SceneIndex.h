#pragma once
// The game's scenes by build index: the map (where the program starts), the battle and the
// loading screen every switch between them passes through. Scene switching reads them here;
// src/scenes builds the scenes under the same indices.
namespace scenes {
constexpr int kMap = 0;
constexpr int kBattle = 1;
constexpr int kLoading = 2;
}  // namespace scenes
