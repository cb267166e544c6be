#pragma once
// A hero shot: harms the enemy, boss shot or wall it collides with and goes back to its pool on
// the hit or one unit beyond the top or bottom edge of the view. ShotOfTen, the shot of hero
// type 10, has a range of 13 units instead of the view limit.
#include "heroes/PlayerUnit.h"

class RigidBody2D;

class PlayerShot : public ComponentT<PlayerShot> {
public:
    CachedPtr<Transform> _shotTransform;
    Ref<RigidBody2D> _shotRigidBody2D;
    Ref<GameObject> _gameObject;
    Ref<TrailRenderer> _trailRenderer;
    int _harm = 0;       // written by the firing hero before activation
    int _heroType = -1;  // the same: the type of the hero that fired it

    void onCreated() override;
    void onStarted() override;
    void onEnabled() override;
    void onCollisionContact(GameObject* other) override;
    void frameUpdate() override;

protected:
    void clearTrail();
};

class ShotOfTen : public ComponentT<ShotOfTen, PlayerShot> {
public:
    // Where the shot was when it was activated (the field has no depth, so z is always 0).
    Vec2 startPoint;

    void onEnabled() override;
    void frameUpdate() override;

    static constexpr float kRangeSquared = 169.0f;  // 13 units
};
