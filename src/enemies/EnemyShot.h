#pragma once
// A boss shot: flies straight to a point on the castle's middle line; a castle tile it enters
// loses a hit point; hero shots and ball hits can shoot it down.
#include "platform/Object.h"

class RigidBody2D;

class EnemyShot : public ComponentT<EnemyShot> {
public:
    float _moveSpeed = 0.0f;  // world units per frame: the game's own rule, not per second
    int _HP = 0;
    Transform* _transform = nullptr;
    Vec2 _movePoint;
    Ref<GameObject> _gameObject;

    virtual void startSettings(int HP, float moveSpeed, Vec2 moveToPoint, GameObject* gameObject);

    void reduceHP(int harm);
    void disactivateThis();
    void frameUpdate() override;
    void physicsStep() override;

private:
    Ref<RigidBody2D> _body;
};
