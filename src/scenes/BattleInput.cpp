/*
 * Makes the battle's drag controller and its aim marker, a translucent sprite that an Animator
 * keeps spinning.
 */
#include "input/AimController.h"
#include "input/DragController.h"
#include "scenes/BattleParts.h"

namespace scenes {

void buildInput(BattleBuild& b) {
    // buildPauseControls looks this object up by its name, so this part has to run first.
    b.scene.createObject("DragController")->addComponent<DragController>();

    GameObject* aim = b.scene.createObject("AimMarker");
    auto* sprite = addSprite(aim, "field", "aim", sorting::kAim);
    sprite->color = {1.0f, 1.0f, 1.0f, 0.75f};
    aim->transform.setLocalScale({0.9f, 0.9f});
    auto* spin = aim->addComponent<Animator>();
    spin->motion = Animator::Motion::Spin;
    spin->alwaysOn = true;
    spin->frequency = 0.25f;
    aim->addComponent<AimController>();
}

}  // namespace scenes
