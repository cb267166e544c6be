#pragma once
// Where things lie on the map, in world units (the picture spans x -12..12, y 0..52). The art
// generator (tools/art/map.py) draws the roads to the same village points.
#include <array>

#include "platform/Math.h"

namespace scenes::map {
constexpr float kWidth = 24.0f;
constexpr float kHeight = 52.0f;
// Sub-locations 0, 1, 2 from the kingdom's edge in the south to the far north.
constexpr std::array<Vec2, 3> kVillages{Vec2{-4.6f, 13.0f}, Vec2{4.4f, 22.6f}, Vec2{-3.8f, 32.4f}};
// The story's pictures (24 x 30) fill the screen between its text line and its selector.
constexpr Vec2 kStoryPictureCentre{0.0f, 22.0f};
}  // namespace scenes::map
