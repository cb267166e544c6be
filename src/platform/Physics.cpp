#include "platform/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/PortableMath.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace {
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
constexpr float kMoveEpsilon = 1e-5f;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }

// The fixture carries its object's layer as its one category bit (none outside the table), so
// that the contact filter reads it without a look at the collider.
b2Filter filterOf(int layer) {
    b2Filter f;
    f.categoryBits = layer >= 0 && layer < kLayerCount ? static_cast<uint16_t>(1u << layer) : uint16_t{0};
    return f;
}
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
}  // namespace

// A body in the Box2D world, owned by a rigid body, or by a collider on an object without one.
struct BodyRecord {
    b2Body* body = nullptr;
    GameObject* owner = nullptr;
    RigidBody2D* rigid = nullptr;  // nullptr: a static body of a lone collider
    Vec2 lastPosition;             // where we last put the body, or read it back from
    float lastRotation = 0.0f;
};

struct RigidBody2D::Impl {
    PhysicsWorld* world = nullptr;
    BodyRecord* record = nullptr;
    std::vector<Collider2D*> colliders;  // enabled colliders with fixtures on this body
};

struct Collider2D::Impl {
    PhysicsWorld* world = nullptr;
    b2Fixture* fixture = nullptr;
    BodyRecord* ownBody = nullptr;  // static body of its own when there is no rigid body
    RigidBody2D* rigid = nullptr;   // the rigid body it hangs on
    bool enabled = false;
    unsigned order = 0;  // creation order, for topmost-first lookups
    Shape built;         // what the fixture was made from; later changes apply before the next step
};

struct PhysicsWorld::Impl : public b2ContactListener, public b2ContactFilter {
    b2World world{b2Vec2(0.0f, 0.0f)};
    // Held by unique_ptr because components keep raw BodyRecord pointers, which have to survive
    // the vector growing or losing other entries.
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<Collider2D*> colliders;  // enabled, in creation order
    unsigned nextOrder = 0;

    struct Contact {
        Collider2D* a;
        Collider2D* b;
        std::weak_ptr<bool> aliveA, aliveB;
        bool trigger;
    };
    std::vector<Contact> pending;
    LayerMasks masks{};  // nothing touches until the game hands over its table

    Impl() {
        world.SetContactListener(this);
        world.SetContactFilter(this);
        world.SetAllowSleeping(false);
    }

    bool touches(int a, int b) const {
        if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
        return (masks[static_cast<size_t>(a)] >> b & 1u) != 0;
    }

    // Box2D keeps the user data as an integer.
    static Collider2D* colliderOf(b2Fixture* f) {
        return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
    }

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        // The layers the fixtures carry first: most pairs the broad phase finds (enemies among
        // enemies) end here, without a look at either collider.
        const uint16_t ka = fa->GetFilterData().categoryBits, kb = fb->GetFilterData().categoryBits;
        if (ka == 0 || kb == 0 || !touches(std::countr_zero(ka), std::countr_zero(kb))) return false;
        Collider2D* a = colliderOf(fa);
        Collider2D* b = colliderOf(fb);
        if (!a || !b || a->gameObject() == b->gameObject()) return false;
        return touches(a->gameObject()->layer, b->gameObject()->layer);
    }

    // Runs inside world.Step, while the world is locked and bodies cannot be created or destroyed.
    // The contact is therefore only queued, and step() calls the components once the lock is gone.
    // One sensor is enough to make it a trigger contact.
    void BeginContact(b2Contact* contact) override {
        Collider2D* a = colliderOf(contact->GetFixtureA());
        Collider2D* b = colliderOf(contact->GetFixtureB());
        if (!a || !b) return;
        pending.push_back({a, b, a->aliveToken(), b->aliveToken(),
                           contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()});
    }

    // Solid contacts between our bodies only report: game code decides what a hit does.
    void PreSolve(b2Contact* contact, const b2Manifold*) override { contact->SetEnabled(false); }

    // Copies the rigid body's settings at this moment. A later change to type, damping, rotation
    // lock or bullet reaches Box2D when the component is disabled and enabled again.
    BodyRecord* createBody(GameObject* owner, RigidBody2D* rigid) {
        b2BodyDef def;
        def.position = toB2(owner->transform.position());
        def.angle = owner->transform.rotation() * kRadiansPerDegree;
        def.allowSleep = false;
        if (rigid) {
            def.type = rigid->type == RigidBody2D::Type::Dynamic     ? b2_dynamicBody
                       : rigid->type == RigidBody2D::Type::Kinematic ? b2_kinematicBody
                                                                     : b2_staticBody;
            def.gravityScale = rigid->gravityScale;
            def.linearDamping = rigid->linearDamping;
            def.fixedRotation = rigid->fixedRotation;
            def.bullet = rigid->bullet;
        } else {
            def.type = b2_staticBody;
        }
        auto rec = std::make_unique<BodyRecord>();
        rec->body = world.CreateBody(&def);
        rec->owner = owner;
        rec->rigid = rigid;
        rec->lastPosition = owner->transform.position();
        rec->lastRotation = owner->transform.rotation();
        bodies.push_back(std::move(rec));
        return bodies.back().get();
    }

    void destroyBody(BodyRecord* rec) {
        world.DestroyBody(rec->body);
        // Contacts of the body are gone with it: drop any still waiting for delivery.
        auto it = std::find_if(bodies.begin(), bodies.end(), [&](auto& p) { return p.get() == rec; });
        if (it != bodies.end()) bodies.erase(it);
    }

    // Box2D works out the mass from density when a fixture is added, so this has to run after
    // CreateFixture to put the component's mass back. The centre stays at the body origin even
    // when a collider is offset. A mass of 2 gives an inertia of 1; a mass of 0 is raised to
    // 0.0001.
    void applyMass(BodyRecord* rec) {
        if (!rec->rigid || rec->body->GetType() != b2_dynamicBody) return;
        b2MassData md;
        md.mass = std::max(rec->rigid->mass, 1e-4f);
        md.center = b2Vec2(0.0f, 0.0f);
        md.I = md.mass * 0.5f;
        rec->body->SetMassData(&md);
    }
};

// ---- RigidBody2D ----------------------------------------------------------------------------

RigidBody2D::RigidBody2D() = default;

// Copies settings only. _impl stays empty, so the copy gets a body of its own when it is enabled.
RigidBody2D::RigidBody2D(const RigidBody2D& o)
    : ComponentT<RigidBody2D>(o),
      type(o.type),
      mass(o.mass),
      gravityScale(o.gravityScale),
      linearDamping(o.linearDamping),
      fixedRotation(o.fixedRotation),
      bullet(o.bullet) {}

RigidBody2D::~RigidBody2D() {
    if (_impl && _impl->record) RigidBody2D::onDisabled();
}

void RigidBody2D::onEnabled() {
    Scene* s = scene();
    if (!s) return;
    if (!_impl) _impl = std::make_unique<Impl>();
    if (_impl->record) return;
    _impl->world = &s->physics();
    _impl->record = _impl->world->impl().createBody(gameObject(), this);
    // Colliders enabled before their rigid body move onto it.
    for (const auto& comp : gameObject()->components()) {
        // The record is already set, so the second call finds it and builds the fixture on the new
        // body. The first call removes a static body the collider made for itself, or just unlists
        // one that was waiting.
        auto* c = dynamic_cast<Collider2D*>(comp.get());
        if (c && c->impl() && c->impl()->enabled) {
            c->onDisabled();
            c->onEnabled();
        }
    }
    _impl->world->impl().applyMass(_impl->record);
}

void RigidBody2D::onDisabled() {
    if (!_impl || !_impl->record) return;
    auto& w = _impl->world->impl();
    // Colliders on this body fall back to bodies of their own while the rigid body is off.
    std::vector<Collider2D*> hanging = _impl->colliders;
    // Walks a copy, because each onDisabled removes its collider from _impl->colliders. It has to
    // come before destroyBody: the colliders destroy their fixtures through the record and its
    // body.
    for (Collider2D* c : hanging) c->onDisabled();
    w.destroyBody(_impl->record);
    _impl->record = nullptr;
    _impl->colliders.clear();
}

// Without a body the push is lost, not kept for later, and Box2D ignores it on kinematic and
// static bodies.
void RigidBody2D::addImpulse(Vec2 impulse) {
    if (_impl && _impl->record) _impl->record->body->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

Vec2 RigidBody2D::velocity() const {
    return _impl && _impl->record ? fromB2(_impl->record->body->GetLinearVelocity()) : Vec2{};
}

void RigidBody2D::setVelocity(Vec2 v) {
    if (_impl && _impl->record) _impl->record->body->SetLinearVelocity(toB2(v));
}

float RigidBody2D::angularVelocity() const {
    return _impl && _impl->record ? _impl->record->body->GetAngularVelocity() : 0.0f;
}

void RigidBody2D::setAngularVelocity(float radiansPerSecond) {
    if (_impl && _impl->record) _impl->record->body->SetAngularVelocity(radiansPerSecond);
}

// ---- Collider2D -----------------------------------------------------------------------------

Collider2D::Collider2D() = default;

Collider2D::Collider2D(const Collider2D& o) : Component(o), isTrigger(o.isTrigger), offset(o.offset) {}

Collider2D::~Collider2D() {
    if (_impl && _impl->enabled) Collider2D::onDisabled();
}

// Lists the collider first, then looks for a body. A rigid body that already has one takes the
// fixture; one still to be enabled on an active object leaves the collider listed without a
// fixture; otherwise the collider gets a static body. A repeated call changes nothing.
void Collider2D::onEnabled() {
    Scene* s = scene();
    if (!s) return;
    if (!_impl) _impl = std::make_unique<Impl>();
    if (_impl->enabled) return;
    _impl->world = &s->physics();
    auto& w = _impl->world->impl();
    _impl->enabled = true;
    _impl->order = w.nextOrder++;
    // Re-enabling appends again, so a collider that was switched off and on, or moved onto a rigid
    // body, comes out topmost in collidersAt.
    w.colliders.push_back(this);

    auto* rigid = gameObject()->getComponent<RigidBody2D>();
    b2Body* body = nullptr;
    if (rigid && rigid->impl() && rigid->impl()->record) {
        body = rigid->impl()->record->body;
        _impl->rigid = rigid;
        rigid->impl()->colliders.push_back(this);
    } else if (rigid && gameObject()->activeInHierarchy()) {
        // The rigid body enables later in this activation and takes the collider then.
        return;
    } else {
        _impl->ownBody = w.createBody(gameObject(), nullptr);
        body = _impl->ownBody->body;
    }
    buildFixture(body);
}

Collider2D::Shape Collider2D::currentShape() const { return {isTrigger, extents(), offset, transform().lossyScale()}; }

void Collider2D::buildFixture(b2Body* body) {
    auto& w = _impl->world->impl();
    _impl->built = currentShape();
    const Vec2 scale = _impl->built.scale;
    const Vec2 half = _impl->built.half;
    const Vec2 scaledHalf{std::fabs(half.x * scale.x), std::fabs(half.y * scale.y)};
    const Vec2 scaledOffset{_impl->built.offset.x * scale.x, _impl->built.offset.y * scale.y};
    b2FixtureDef def;
    b2PolygonShape box;
    b2CircleShape circle;
    if (dynamic_cast<CircleCollider2D*>(this)) {
        circle.m_radius = std::max(scaledHalf.x, scaledHalf.y);
        circle.m_p = toB2(scaledOffset);
        def.shape = &circle;
    } else {
        box.SetAsBox(std::max(scaledHalf.x, 0.001f), std::max(scaledHalf.y, 0.001f), toB2(scaledOffset), 0.0f);
        def.shape = &box;
    }
    def.isSensor = _impl->built.trigger;
    def.density = 1.0f;
    def.friction = 0.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    def.filter = filterOf(gameObject()->layer);
    _impl->fixture = body->CreateFixture(&def);
    if (_impl->rigid) w.applyMass(_impl->rigid->impl()->record);
}

// A static body of its own takes the fixture along when destroyed. On a shared body just the
// fixture goes, and the rigid body and its other colliders stay.
void Collider2D::onDisabled() {
    if (!_impl || !_impl->enabled) return;
    auto& w = _impl->world->impl();
    _impl->enabled = false;
    auto it = std::find(w.colliders.begin(), w.colliders.end(), this);
    if (it != w.colliders.end()) w.colliders.erase(it);
    if (_impl->ownBody) {
        w.destroyBody(_impl->ownBody);
        _impl->ownBody = nullptr;
    } else if (_impl->rigid && _impl->fixture) {
        auto* rimpl = _impl->rigid->impl();
        if (rimpl && rimpl->record) rimpl->record->body->DestroyFixture(_impl->fixture);
        if (rimpl) {
            auto& list = rimpl->colliders;
            list.erase(std::remove(list.begin(), list.end(), this), list.end());
        }
    }
    _impl->fixture = nullptr;
    _impl->rigid = nullptr;
    // Contacts still waiting for this collider are dropped at delivery by the active check.
}

void Collider2D::refreshShape() {
    if (!_impl || !_impl->enabled || !_impl->fixture) return;
    // An object moved to another layer since its fixture was made.
    const b2Filter filter = filterOf(gameObject()->layer);
    if (_impl->fixture->GetFilterData().categoryBits != filter.categoryBits) _impl->fixture->SetFilterData(filter);
    if (currentShape() == _impl->built) return;
    b2Body* body = _impl->fixture->GetBody();
    body->DestroyFixture(_impl->fixture);
    _impl->fixture = nullptr;
    buildFixture(body);
}

Rect Collider2D::bounds() const {
    const Vec2 scale = transform().lossyScale();
    const Vec2 half = extents();
    Vec2 h{std::fabs(half.x * scale.x), std::fabs(half.y * scale.y)};
    Vec2 off{offset.x * scale.x, offset.y * scale.y};
    const float a = transform().rotation() * kRadiansPerDegree;
    const float c = pmath::cos(a), s = pmath::sin(a);
    const Vec2 centre = transform().position() + Vec2{off.x * c - off.y * s, off.x * s + off.y * c};
    if (!dynamic_cast<const CircleCollider2D*>(this)) {
        h = {std::fabs(h.x * c) + std::fabs(h.y * s), std::fabs(h.x * s) + std::fabs(h.y * c)};
    } else {
        const float r = std::max(h.x, h.y);
        h = {r, r};
    }
    return Rect{centre.x - h.x, centre.y - h.y, h.x * 2.0f, h.y * 2.0f};
}

bool Collider2D::overlapsPoint(Vec2 world) const {
    if (_impl && _impl->fixture) {
        // The body may not have caught up with a move made this frame: test against the transform.
        const float a = transform().rotation() * kRadiansPerDegree;
        b2Rot turn;
        pmath::sinCos(a, turn.s, turn.c);
        b2Transform xf(toB2(transform().position()), turn);
        return _impl->fixture->GetShape()->TestPoint(xf, toB2(world));
    }
    const Rect r = bounds();
    return world.x >= r.x && world.x <= r.x + r.w && world.y >= r.y && world.y <= r.y + r.h;
}

// ---- PhysicsWorld ---------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

int PhysicsWorld::bodyCount() const { return _impl->world.GetBodyCount(); }

LayerMasks layerMasksOf(std::initializer_list<std::pair<int, int>> touching) {
    LayerMasks masks{};
    for (const auto& [a, b] : touching) {
        if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) continue;
        masks[static_cast<size_t>(a)] = static_cast<uint16_t>(masks[static_cast<size_t>(a)] | 1u << b);
        masks[static_cast<size_t>(b)] = static_cast<uint16_t>(masks[static_cast<size_t>(b)] | 1u << a);
    }
    return masks;
}

void PhysicsWorld::setLayerMasks(const LayerMasks& masks) { _impl->masks = masks; }

bool PhysicsWorld::layersCollide(int a, int b) const { return _impl->touches(a, b); }

void PhysicsWorld::step() {
    Impl& w = *_impl;
    // Collider settings changed since their fixtures were made (a trigger flag, a size, a scale).
    for (size_t i = 0; i < w.colliders.size(); ++i) w.colliders[i]->refreshShape();
    // Moves made by game code since the last step.
    for (auto& rec : w.bodies) {
        const Vec2 p = rec->owner->transform.position();
        const float r = rec->owner->transform.rotation();
        if ((p - rec->lastPosition).magnitude() > kMoveEpsilon || std::fabs(r - rec->lastRotation) > kMoveEpsilon) {
            rec->body->SetTransform(toB2(p), r * kRadiansPerDegree);
            rec->lastPosition = p;
            rec->lastRotation = r;
        }
    }
    w.world.Step(Time::fixedDeltaTime, 8, 3);
    for (auto& rec : w.bodies) {
        if (rec->body->GetType() == b2_staticBody) continue;
        const Vec2 p = fromB2(rec->body->GetPosition());
        rec->owner->transform.setPosition(p);
        rec->lastPosition = rec->owner->transform.position();
        if (!rec->body->IsFixedRotation()) {
            rec->owner->transform.setRotation(rec->body->GetAngle() / kRadiansPerDegree);
            rec->lastRotation = rec->owner->transform.rotation();
        }
    }
    // Deliver what began in the step; a contact whose side went inactive meanwhile is dropped.
    std::vector<Impl::Contact> contacts;
    contacts.swap(w.pending);
    auto live = [](const std::weak_ptr<bool>& alive, Collider2D* c) {
        auto token = alive.lock();
        return token && *token && c->gameObject() && c->gameObject()->activeInHierarchy() && c->impl() &&
               c->impl()->enabled;
    };
    for (const auto& ct : contacts) {
        for (int side = 0; side < 2; ++side) {
            if (!live(ct.aliveA, ct.a) || !live(ct.aliveB, ct.b)) break;
            Collider2D* self = side == 0 ? ct.a : ct.b;
            Collider2D* other = side == 0 ? ct.b : ct.a;
            GameObject* selfObject = self->gameObject();
            GameObject* otherObject = other->gameObject();
            // Components may be added while we call: walk by index and re-check activity.
            for (size_t i = 0; i < selfObject->components().size(); ++i) {
                if (!live(ct.aliveA, ct.a) || !live(ct.aliveB, ct.b)) break;
                Component* comp = selfObject->components()[i].get();
                if (!comp->isStarted()) continue;
                if (ct.trigger) comp->onTriggerContact(otherObject);
                else comp->onCollisionContact(otherObject);
            }
        }
    }
}

std::vector<Collider2D*> PhysicsWorld::collidersAt(Vec2 world) const {
    std::vector<Collider2D*> out;
    for (auto it = _impl->colliders.rbegin(); it != _impl->colliders.rend(); ++it) {
        Collider2D* c = *it;
        if (c->gameObject() && c->gameObject()->activeInHierarchy() && c->overlapsPoint(world)) out.push_back(c);
    }
    return out;
}
