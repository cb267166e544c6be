/*
 * Passes a press on the story to the live MapController as a request for the next step.
 */
#include "flow/StoryPicture.h"

#include "flow/MapController.h"
#include "platform/Input.h"

void StoryPicture::onPointerDown() {
    MapController* map = MapController::instance;
    if (!map || !map->cameraOfMap) return;
    // The press being delivered is this frame's first new touch.
    const auto& presses = Input::pressesThisFrame();
    const Touch* press = nullptr;
    for (const Touch& t : presses)
        if (t.phase == TouchPhase::Began) {
            press = &t;
            break;
        }
    if (!press) return;
    // The border is a world height, so the screen position is converted first; a press exactly on
    // it does nothing.
    const Vec2 world = map->cameraOfMap->screenToWorld(press->position);
    if (world.y < map->topBorderForMouseClickDetection) map->turnToNextStoryStep();
}
