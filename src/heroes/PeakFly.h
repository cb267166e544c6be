#pragma once
// The arcing spike of the super hits of types 0, 22 and 27: flies up or down the field to its
// target point on an arc that bulges towards +x, harms the first enemy it touches, or lies at the
// target for 0.7 s and goes back to its pool.
#include "heroes/PlayerUnit.h"

class RigidBody2D;

class PeakFly : public ComponentT<PeakFly> {
public:
    Vec2 targetPosition;
    Vec2 startPosition;
    Ref<GameObject> _gameObject;
    CachedPtr<Transform> _transform;
    float speed = 25.0f;     // vertical world units per second
    float arcHeight = 3.0f;  // sideways bulge halfway, world units
    int harm = 0;
    int heroType = -1;  // the type of the hero that threw it
    Vec2 nextPos;       // this frame's position (z is always 0)
    // The flight runs along y, so the "x" fields hold heights and baseY holds an x.
    float x0 = 0.0f;
    float x1 = 0.0f;
    float dist = 0.0f;
    float nextX = 0.0f;
    float baseY = 0.0f;
    float arc = 0.0f;
    bool isMoving = false;
    float timeToWithdraw = 0.7f;
    float withdrawTimer = 0.0f;

    void onCreated() override;
    void setProperties(Vec2 startPos, Vec2 targetPos, int _harm);
    void onCollisionContact(GameObject* other) override;
    void disactivateThisObject();
    // Degrees about z that turn an object's up direction along `forward`.
    static float LookAt2D(Vec2 forward);
    void frameUpdate() override;

private:
    Ref<RigidBody2D> _body;  // kept still: the flight is ours, not the physics engine's
};
