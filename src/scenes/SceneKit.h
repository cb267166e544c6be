#pragma once
// Small helpers the scene builders use to lay out objects and interface widgets.
#include <functional>
#include <string>

#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "platform/UI.h"

namespace scenes {

// A canvas root with the 1080 x 2340 reference resolution.
GameObject* makeCanvas(Scene& scene, const std::string& name, int sortingOrder);

// An interface object under `parent`: anchored at `anchor` of the parent (0..1 each way), with
// its `pivot` at `position` from the anchor, `size` canvas pixels.
GameObject* uiObject(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);
// The same with an Image of a ui sprite (empty name: a plain rectangle in `color`).
Image* uiImage(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 anchor, Vec2 pivot,
               Vec2 position, Vec2 size, Color color = {});
TextLabel* uiText(GameObject* parent, const std::string& name, const std::string& text, float fontSize, Vec2 anchor,
                  Vec2 pivot, Vec2 position, Vec2 size, Color color = {});
// A button with a face image; `onClick` is its binding.
Button* uiButton(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 anchor, Vec2 pivot,
                 Vec2 position, Vec2 size, std::function<void()> onClick);

// An audio source on a child object named after the clip.
AudioSource* addAudio(GameObject* holder, const std::string& clip, float volume = 1.0f, bool loop = false);

// Anchors.
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0}, kCenter{0.5f, 0.5f}, kTopLeft{0, 1},
    kTop{0.5f, 1}, kTopRight{1, 1}, kLeft{0, 0.5f}, kRight{1, 0.5f};

}  // namespace scenes
