#pragma once
// The aim marker: circles the field while nothing touches the screen, follows one moving finger,
// never leaves the visible area, and publishes its position as CommonData::shotDirection.
#include "platform/Object.h"

class AimController : public ComponentT<AimController> {
public:
    Transform* _transform = nullptr;
    float _vertScreenSize = 0.0f;   // half the visible height
    float _horisScreenSize = 0.0f;  // half the visible width
    bool Clockwise = true;
    float RotateSpeed = 0.0f;  // radians per second
    float RotateRadiusX = 0.0f;
    float RotateRadiusY = 0.0f;
    Vec2 _centre;
    float _angle = 0.0f;
    float widthOfAimSprite = 0.0f;  // half the marker's width

    AimController() = default;
    AimController(const AimController& o) : ComponentT<AimController>(o), Clockwise(o.Clockwise) {}

    void onCreated() override;
    void onStarted() override;
    void frameUpdate() override;
    void physicsStep() override;
};
