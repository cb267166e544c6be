#pragma once
// Watches or drives the game frames of the app's scenes: a recorder reads the input each frame
// consumes, a replay sets it. Called by the loop; it sees scenes only, never SDL.
class Scene;

class FrameTap {
public:
    virtual ~FrameTap() = default;
    // A scene is about to start: none of its components has had a moment yet.
    virtual void sceneStarting(Scene&) {}
    // Before and after one game frame of the active scene (a paused one too): this frame's
    // input stands in Input and may be replaced here.
    virtual void beforeGameFrame(Scene&) {}
    virtual void afterGameFrame(Scene&) {}
};
