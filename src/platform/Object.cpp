/*
 * Implements the object tree: transforms that work out world values by walking up the parents,
 * components that hand their timed work to the scene, and objects that own children and
 * components. A change to the tree or to an active flag first updates the objects' own links and
 * flags, then tells the scene, which runs the component callbacks. Copying takes two passes: the
 * hierarchy is duplicated while copied Refs are noted, then those Refs are pointed at the copies.
 */
#include "platform/Object.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/Scene.h"
#include "platform/PortableMath.h"

namespace detail {
struct CloneContext {
    std::unordered_map<const void*, void*> map;  // source object or component -> its copy
    std::vector<void**> slots;                   // Ref fields copied meanwhile
};
namespace {
// Null except while cloneWithRefs is duplicating a hierarchy. Ref's copy operations look here, and
// a non-null value makes them record their address.
CloneContext* g_cloneContext = nullptr;
}
CloneContext* currentCloneContext() { return g_cloneContext; }
void noteRefForRemap(CloneContext* ctx, void** slot) { ctx->slots.push_back(slot); }
}  // namespace detail

// ---- Transform ------------------------------------------------------------------------------

Vec2 Transform::lossyScale() const {
    // Multiplies per axis and ignores rotation: (2, 1) under a parent scaled (3, 0.5) gives (6,
    // 0.5).
    Vec2 s = _localScale;
    for (GameObject* p = _owner->parent(); p; p = p->parent()) {
        s.x *= p->transform._localScale.x;
        s.y *= p->transform._localScale.y;
    }
    return s;
}

Vec2 Transform::position() const {
    const GameObject* parent = _owner->parent();
    if (!parent) return _localPosition;
    const Transform& pt = parent->transform;
    const Vec2 scale = pt.lossyScale();
    const Vec2 scaled{_localPosition.x * scale.x, _localPosition.y * scale.y};
    // Scale, then rotate, then translate. Local (1, 0) under a parent at (10, 0) with scale 2 and
    // rotation 90 becomes (2, 0), then (0, 2), then (10, 2).
    return pt.position() + scaled.rotated(pt.rotation() * kDegToRad);
}

void Transform::setPosition(Vec2 world) {
    const GameObject* parent = _owner->parent();
    if (!parent) {
        setLocalPosition(world);
        return;
    }
    const Transform& pt = parent->transform;
    const Vec2 scale = pt.lossyScale();
    // Undoes position() in reverse order: translation, rotation, scale.
    Vec2 local = (world - pt.position()).rotated(-pt.rotation() * kDegToRad);
    // A parent scale of zero flattens this axis, so no local value could reach the target; 0
    // avoids the division.
    local.x = scale.x != 0.0f ? local.x / scale.x : 0.0f;
    local.y = scale.y != 0.0f ? local.y / scale.y : 0.0f;
    setLocalPosition(local);
}

void Transform::setLocalPosition(Vec2 p) {
    _localPosition = p;
    // The world setters end in the local ones, so their changes are counted here too.
    ++_revision;
}

float Transform::rotation() const {
    float r = _localRotation;
    for (GameObject* p = _owner->parent(); p; p = p->parent()) r += p->transform._localRotation;
    return r;
}

void Transform::setRotation(float degrees) {
    const GameObject* parent = _owner->parent();
    // Angles add up along the parents: to face 90 under a parent at 30, the local angle becomes
    // 60. Nothing is wrapped to a range.
    setLocalRotation(parent ? degrees - parent->transform.rotation() : degrees);
}

void Transform::setLocalRotation(float degrees) {
    _localRotation = degrees;
    ++_revision;
}

void Transform::setUp(Vec2 direction) {
    // A direction shorter than about 1e-6 has no usable angle; rotation and revision stay as they
    // were.
    if (direction.sqrMagnitude() < 1e-12f) return;
    // atan2 measures from +x but up is +y, hence the 90 taken off: direction (1, 0) gives -90, and
    // up() at -90 is (1, 0).
    setRotation(pmath::atan2(direction.y, direction.x) * kRadToDeg - 90.0f);
}

Vec2 Transform::up() const { return Vec2{0.0f, 1.0f}.rotated(rotation() * kDegToRad); }

// ---- Component ------------------------------------------------------------------------------

Component::Component(const Component& other) : updatesWhilePaused(other.updatesWhilePaused), _drawn(other._drawn) {}

// Holders of the token share this bool, so they can still read it once the component is gone.
Component::~Component() { *_alive = false; }

Transform& Component::transform() const { return _gameObject->transform; }

Scene* Component::scene() const { return _gameObject ? _gameObject->scene() : nullptr; }

void Component::scheduleCall(std::function<void()> call, float seconds) {
    // Outside a scene there is nothing to run the call, and it is dropped silently.
    if (Scene* s = scene()) s->scheduleCall(*this, std::move(call), seconds);
}

void Component::cancelInvokes() {
    if (Scene* s = scene()) s->cancelCalls(*this);
}

void Component::startRoutine(Routine routine) {
    if (Scene* s = scene()) s->startRoutine(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    if (Scene* s = scene()) s->stopRoutines(*this);
}

// ---- GameObject -----------------------------------------------------------------------------

GameObject::GameObject(std::string n) : name(std::move(n)) { ++s_structureVersion; }

GameObject::~GameObject() {
    ++s_structureVersion;
    // Children first, then components, so nothing outlives what it refers to.
    _children.clear();
    // Cleared explicitly because members are destroyed in reverse order of declaration, which
    // would take the components before the children.
    _components.clear();
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set before the scene hears of the component, since transform() and scene() go
    // through it.
    raw->_gameObject = this;
    _components.push_back(std::move(c));
    ++s_structureVersion;
    if (_scene) {
        _scene->registerComponent(raw);
        if (_scene->isLive() && _activeInHierarchy) _scene->componentActivated(raw);
    }
}

void GameObject::setScene(Scene* s) {
    _scene = s;
    if (s)
        for (auto& c : _components) s->registerComponent(c.get());
    for (auto& ch : _children) ch->setScene(s);
}

GameObject* GameObject::addChild(std::string childName) {
    auto child = std::make_unique<GameObject>(std::move(childName));
    GameObject* raw = child.get();
    raw->_parent = this;
    _children.push_back(std::move(child));
    ++s_structureVersion;
    if (_scene) {
        raw->setScene(_scene);
        if (_scene->isLive()) {
            // A new object starts inactive; its flag must follow the parent's before the scene is
            // told.
            raw->refreshActive(_activeInHierarchy);
            if (raw->_activeInHierarchy) _scene->objectActivated(raw);
        }
    }
    return raw;
}

void GameObject::setParent(GameObject* newParent) {
    // Without a scene there is no owner to take a root from or give one to, so the object stays
    // where it is.
    if (newParent == _parent || !_scene) return;
    // The world pose is read before relinking, because both calls walk up through _parent.
    const Vec2 world = transform.position();
    const float rot = transform.rotation();
    std::unique_ptr<GameObject> self;
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
        // self owns the object between the two parents; the slot erased next is already empty, so
        // nothing is destroyed.
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = _scene->releaseRoot(this);
    }
    _parent = newParent;
    ++s_structureVersion;
    if (newParent) newParent->_children.push_back(std::move(self));
    else _scene->adoptRoot(std::move(self));
    // Position and rotation are worked out again for the new parent. The local scale is kept, so
    // the world scale can change.
    transform.setPosition(world);
    transform.setRotation(rot);
    const bool was = _activeInHierarchy;
    std::vector<GameObject*> on, off;
    collectEnableChanges(newParent ? newParent->_activeInHierarchy : true, on, off);
    if (_scene->isLive()) {
        for (auto* o : off) _scene->objectDeactivated(o);
        for (auto* o : on) _scene->objectActivated(o);
    }
    (void)was;
}

GameObject* GameObject::find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& ch : _children) {
        if (ch->name == head) {
            if (slash == std::string::npos) return ch.get();
            // Siblings may share a name: for "a/b", when the first "a" has no "b", the search goes
            // on to the next "a".
            if (auto* f = ch->find(path.substr(slash + 1))) return f;
        }
    }
    return nullptr;
}

void GameObject::refreshActive(bool parentActive) {
    _activeInHierarchy = parentActive && _activeSelf;
    for (auto& ch : _children) ch->refreshActive(_activeInHierarchy);
}

void GameObject::collectEnableChanges(bool parentActive, std::vector<GameObject*>& turnedOn,
                                      std::vector<GameObject*>& turnedOff) {
    const bool now = parentActive && _activeSelf;
    // Compared before the flag is overwritten, so just the objects that really change are listed,
    // parents ahead of children. A child switched off by itself is not listed when its parent goes
    // on.
    if (now != _activeInHierarchy) (now ? turnedOn : turnedOff).push_back(this);
    _activeInHierarchy = now;
    for (auto& ch : _children) ch->collectEnableChanges(now, turnedOn, turnedOff);
}

void GameObject::setActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // Outside a scene just the object's own flag is kept.
    if (!_scene || _destroyed) return;
    const bool parentActive = _parent ? _parent->_activeInHierarchy : true;
    if (!_scene->isLive()) {
        refreshActive(parentActive);
        return;
    }
    std::vector<GameObject*> on, off;
    collectEnableChanges(parentActive, on, off);
    // Children are told before their parents when switching off, parents first when switching on.
    for (auto it = off.rbegin(); it != off.rend(); ++it) _scene->objectDeactivated(*it);
    // The whole subtree's flags are set before the first call. A callback may switch off an object
    // further down the list, so the flag is read again here.
    for (auto* o : on)
        if (o->_activeInHierarchy) _scene->objectActivated(o);
}

// ---- Copies ---------------------------------------------------------------------------------

std::unique_ptr<GameObject> cloneHierarchy(const GameObject& src, detail::CloneContext& ctx) {
    // The copy belongs to no scene, and its components are put in directly instead of through
    // attach(), so nothing is registered or activated yet.
    auto copy = std::make_unique<GameObject>(src.name);
    copy->layer = src.layer;
    copy->keepAcrossLoads = false;
    copy->_activeSelf = src._activeSelf;
    copy->transform.setLocalPosition(src.transform.localPosition());
    copy->transform.setLocalRotation(src.transform.localRotation());
    copy->transform.setLocalScale(src.transform.localScale());
    ctx.map[&src] = copy.get();
    for (const auto& c : src._components) {
        // Copying the component copies its Ref fields, which note their addresses in the context.
        // The copy has no owner until the next line.
        auto cc = c->clone();
        cc->_gameObject = copy.get();
        ctx.map[c.get()] = cc.get();
        copy->_components.push_back(std::move(cc));
    }
    for (const auto& ch : src._children) {
        auto cch = cloneHierarchy(*ch, ctx);
        cch->_parent = copy.get();
        copy->_children.push_back(std::move(cch));
    }
    return copy;
}

std::unique_ptr<GameObject> cloneWithRefs(const GameObject& src) {
    detail::CloneContext ctx;
    detail::g_cloneContext = &ctx;
    auto copy = cloneHierarchy(src, ctx);
    detail::g_cloneContext = nullptr;
    // Runs after the whole tree is copied, since a Ref in the first child may point at the second,
    // whose copy did not exist yet. A target outside the tree, or null, is not in the map and
    // keeps its value.
    for (void** slot : ctx.slots) {
        auto it = ctx.map.find(*slot);
        if (it != ctx.map.end()) *slot = it->second;
    }
    return copy;
}
