/*
 * Places the aim marker and publishes its position each frame. frameUpdate follows a moving
 * finger, while physicsStep clamps the marker during a single touch or circles it when there is
 * none; two or more fingers leave it where it is. onStarted relies on the sprite width measured in
 * onCreated.
 */
#include "input/AimController.h"

#include <algorithm>
#include <cmath>

#include "battle/CommonData.h"
#include "platform/Input.h"
#include "platform/PortableMath.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

void AimController::onCreated() {
    if (auto* r = gameObject()->getComponent<SpriteRenderer>()) widthOfAimSprite = r->bounds().w * 0.5f;
    RotateSpeed = 0.7f;
    _centre = {0.0f, 0.0f};
    _transform = &transform();
}

void AimController::onStarted() {
    _vertScreenSize = CommonData::instance->vertScreenSize * 0.5f;
    _horisScreenSize = CommonData::instance->horisScreenSize * 0.5f;
    // Half the sprite is taken off so that the marker's edge, not its centre, reaches the side of
    // the view.
    RotateRadiusX = RotateRadiusY = _horisScreenSize - widthOfAimSprite;
}

void AimController::frameUpdate() {
    if (Input::touchCount() == 1 && Input::getTouch(0).phase == TouchPhase::Moved) {
        if (Camera* cam = scene()->mainCamera) _transform->setPosition(cam->screenToWorld(Input::getTouch(0).position));
    }
    CommonData::instance->shotDirection = _transform->position();
}

void AimController::physicsStep() {
    const int touches = Input::touchCount();
    if (touches == 1) {
        const Vec2 p = _transform->position();
        _transform->setPosition(
            {std::clamp(p.x, -_horisScreenSize, _horisScreenSize), std::clamp(p.y, -_vertScreenSize, _vertScreenSize)});
    } else if (touches == 0) {
        // Angle 0 is the top of the circle and a growing angle runs clockwise. A touch leaves the
        // angle alone, so circling resumes from where it stopped.
        _angle += (Clockwise ? RotateSpeed : -RotateSpeed) * Time::fixedDeltaTime;
        _transform->setPosition(
            {_centre.x + pmath::sin(_angle) * RotateRadiusX, _centre.y + pmath::cos(_angle) * RotateRadiusY});
    }
}
