#pragma once
// 2-D physics on Box2D 2.4: rigid bodies, box and circle colliders, trigger areas, collision
// layers. Contacts are gathered while the world steps and delivered after the step, and only
// while both objects are still active: an object deactivated by an earlier contact of the same
// step receives and causes nothing more.
//
// A collider on an object without a RigidBody2D is a static body. A body follows its object's
// transform: moves made by game code (Transform setters) are applied before the next world
// step; after the step, dynamic bodies write their position back to the transform.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Object.h"

// Bit b of entry a is set when layer a touches layer b; the table is symmetric.
using LayerMasks = std::array<uint16_t, kLayerCount>;
// The table in which exactly the given pairs touch, each both ways.
LayerMasks layerMasksOf(std::initializer_list<std::pair<int, int>> touching);

class PhysicsWorld;
class b2Body;

class RigidBody2D : public ComponentT<RigidBody2D> {
public:
    enum class Type { Dynamic, Kinematic, Static };
    Type type = Type::Dynamic;
    float mass = 1.0f;
    float gravityScale = 0.0f;
    float linearDamping = 0.0f;
    bool fixedRotation = true;
    bool bullet = false;  // continuous collision for fast shots

    RigidBody2D();
    RigidBody2D(const RigidBody2D& o);
    ~RigidBody2D() override;

    // One push: changes the velocity by impulse / mass at once.
    void addImpulse(Vec2 impulse);
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;
    void setAngularVelocity(float radiansPerSecond);

    void onEnabled() override;
    void onDisabled() override;

    struct Impl;
    Impl* impl() const { return _impl.get(); }

private:
    std::unique_ptr<Impl> _impl;
};

class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset;

    Collider2D();
    Collider2D(const Collider2D& o);
    ~Collider2D() override;

    void onEnabled() override;
    void onDisabled() override;
    // World-space bounding box of the collider's shape.
    Rect bounds() const;
    bool overlapsPoint(Vec2 world) const;

    struct Impl;
    Impl* impl() const { return _impl.get(); }
    // Remakes the shape when the trigger flag, size, offset or scale changed since it was made;
    // the world does this before every step.
    void refreshShape();

protected:
    virtual Vec2 extents() const = 0;  // half size of the bounding box (unscaled)
    friend class PhysicsWorld;
    std::unique_ptr<Impl> _impl;

private:
    struct Shape {
        bool trigger = false;
        Vec2 half, offset, scale;
        bool operator==(const Shape&) const = default;
    };
    Shape currentShape() const;
    void buildFixture(b2Body* body);
};

class BoxCollider2D : public ComponentT<BoxCollider2D, Collider2D> {
public:
    Vec2 size{1.0f, 1.0f};

protected:
    Vec2 extents() const override { return size * 0.5f; }
};

class CircleCollider2D : public ComponentT<CircleCollider2D, Collider2D> {
public:
    float radius = 0.5f;

protected:
    Vec2 extents() const override { return {radius, radius}; }
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Applies moves made by game code, steps the world by Time::fixedDeltaTime, writes dynamic
    // bodies back to their transforms, then delivers the contacts that began in the step.
    void step();

    // Which layers touch each other: the game's table, handed over before the world's first step
    // (until then nothing touches). A layer outside 0..kLayerCount - 1 touches nothing.
    void setLayerMasks(const LayerMasks& masks);
    bool layersCollide(int a, int b) const;

    // Active colliders whose shape holds the world point, topmost (last created) first.
    std::vector<Collider2D*> collidersAt(Vec2 world) const;

    struct Impl;
    Impl& impl() { return *_impl; }
    int bodyCount() const;

private:
    std::unique_ptr<Impl> _impl;
};
