#pragma once
// Pieces of the map scene that live beside MapScene.cpp.
#include "platform/Scene.h"

class DifficultyChooser;

namespace scenes {
// The difficulty selector and its hint on the map's canvas (beside the language selector), and
// the one-time question on a canvas of its own above it.
DifficultyChooser* buildDifficultyControls(Scene& scene, GameObject* gameCanvas);
}  // namespace scenes
