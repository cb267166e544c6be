#pragma once
// Pictures the game makes of scenes of its own (a share card): the scene is drawn into a hidden
// target of the reference size (1080 × 2340 canvas pixels) by a renderer of its own, so nothing
// the window shows changes, and a part of it is written as a PNG through a temporary file that
// replaces `path` only when whole.
#include <string>

#include "platform/Math.h"

class Scene;

// `part` in canvas pixels, origin lower left. False (with the reason) when nothing was written.
bool writeScenePicture(Scene& scene, Rect part, const std::string& path, std::string* problem = nullptr);

// The size of a PNG file (its header read), or false when it is not one that decodes.
bool pictureSize(const std::string& path, int& w, int& h);
