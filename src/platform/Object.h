#pragma once
// Scene objects, their transforms and components: the shape every game class lives in.
//
// Ownership: a Scene owns its root objects, an object owns its children and its components.
// Everything else refers. Pointers into another object's hierarchy that must follow a copy made
// by instantiate() are held in Ref<T>; plain pointers are for things outside the copied tree.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Math.h"
#include "platform/Routine.h"

class GameObject;
class Component;
class Scene;

namespace detail {
// Active only while instantiate() copies a hierarchy: every Ref copied meanwhile is noted so
// that it can be pointed at the copy of its target afterwards.
struct CloneContext;
CloneContext* currentCloneContext();
void noteRefForRemap(CloneContext*, void** slot);
}  // namespace detail

// A pointer to a scene object or component that instantiate() re-targets: when the target lies
// inside the copied hierarchy, the copy's Ref points at the copy of the target.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* p) : _p(p) {}  // NOLINT(google-explicit-constructor)
    Ref(const Ref& o) : _p(o._p) { noteForRemap(); }
    Ref& operator=(const Ref& o) {
        _p = o._p;
        noteForRemap();
        return *this;
    }
    Ref& operator=(T* p) {
        _p = p;
        return *this;
    }

    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    explicit operator bool() const { return _p != nullptr; }
    operator T*() const { return _p; }  // NOLINT(google-explicit-constructor)

private:
    void noteForRemap() {
        if (auto* ctx = detail::currentCloneContext()) {
            detail::noteRefForRemap(ctx, reinterpret_cast<void**>(const_cast<std::remove_const_t<T>**>(&_p)));
        }
    }
    T* _p = nullptr;
};

// Position, z-rotation and scale, relative to the parent object (the world for root objects).
class Transform {
public:
    explicit Transform(GameObject* owner) : _owner(owner) {}

    Vec2 position() const;  // world position
    void setPosition(Vec2 world);
    Vec2 localPosition() const { return _localPosition; }
    void setLocalPosition(Vec2 p);
    float rotation() const;  // world z-rotation, degrees
    void setRotation(float degrees);
    float localRotation() const { return _localRotation; }
    void setLocalRotation(float degrees);
    Vec2 localScale() const { return _localScale; }
    void setLocalScale(Vec2 s) { _localScale = s; }
    Vec2 lossyScale() const;  // product of the scales up to the root
    // Turns the object so that its local +y axis points along `direction`.
    void setUp(Vec2 direction);
    Vec2 up() const;

    GameObject* gameObject() const { return _owner; }
    // Bumped on every change made through the setters; physics uses it to tell moves made by
    // game code from moves of its own.
    unsigned revision() const { return _revision; }

private:
    friend class GameObject;
    GameObject* _owner;
    Vec2 _localPosition;
    float _localRotation = 0.0f;
    Vec2 _localScale{1.0f, 1.0f};
    unsigned _revision = 0;
};

// Handle kept by delayed calls: it outlives the component and says whether it still exists.
using AliveToken = std::shared_ptr<bool>;

class Component {
public:
    Component() = default;
    Component(const Component&);  // copies settings, not the owner or the lifecycle flags
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject* gameObject() const { return _gameObject; }
    Transform& transform() const;
    Scene* scene() const;

    // The moments at which the engine calls a component.
    virtual void onCreated() {}
    virtual void onEnabled() {}
    virtual void onDisabled() {}
    virtual void onStarted() {}
    // frameUpdate and physicsStep: see the private section.
    virtual void onCollisionContact(GameObject* /*other*/) {}
    virtual void onTriggerContact(GameObject* /*other*/) {}
    virtual void onPointerDown() {}
    virtual void onQuit() {}

    virtual std::unique_ptr<Component> clone() const = 0;

    // Calls an operation of this component after `seconds` of game time. The call is dropped when
    // the component is gone (its scene ended); it runs whether or not the object is active then.
    template <class C>
    void invoke(void (C::*operation)(), float seconds) {
        static_assert(std::is_base_of_v<Component, C>);
        C* self = static_cast<C*>(this);
        scheduleCall([self, operation] { (self->*operation)(); }, seconds);
    }
    void scheduleCall(std::function<void()> call, float seconds);
    // Drops every delayed call of this component that has not run yet.
    void cancelInvokes();

    // Starts a routine owned by this component. Routines stop when the object is deactivated,
    // when stopAllRoutines() is called and when the scene ends.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    bool isStarted() const { return _started; }
    const AliveToken& aliveToken() const { return _alive; }

    // Gets its frameUpdate (with a zero delta) while its scene is paused too: what reads the
    // keys and the window's state to pause and resume. Copied with the component.
    bool updatesWhilePaused = false;

    // What the renderer draws of it, set by the drawing classes: a frame walks every component,
    // and a cast per component and frame costs more than the walk.
    enum class Drawn : uint8_t { Nothing, Sprite, Particles, Trail };
    Drawn drawn() const { return _drawn; }

protected:
    Drawn _drawn = Drawn::Nothing;
    // True while its frameUpdate has nothing to do: the scene passes over it until an operation
    // of its own gives it work again and clears it. Not copied.
    bool _idle = false;

private:
    // Every frame and every fixed step of 0.02 s. A class overrides them (publicly); the base's
    // are private so that only the scene reaches them: once called, they mark the class as
    // having none, and the scene's loops leave it out from then on.
    virtual void frameUpdate() { _noFrameUpdate = true; }
    virtual void physicsStep() { _noPhysicsStep = true; }

    friend class GameObject;
    friend class Scene;
    friend std::unique_ptr<GameObject> cloneHierarchy(const GameObject&, detail::CloneContext&);
    GameObject* _gameObject = nullptr;
    AliveToken _alive = std::make_shared<bool>(true);
    bool _created = false;
    bool _enabled = false;  // between its onEnabled and its onDisabled
    bool _started = false;
    bool _noFrameUpdate = false;  // its frameUpdate is the base's
    bool _noPhysicsStep = false;
};

// Gives a component class its copy operation: class Foo : public ComponentT<Foo> { ... }.
template <class Derived, class Base = Component>
class ComponentT : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// Collision layers are numbers the game names, from 0 (an object's own until it is given one) to
// kLayerCount - 1; which of them touch is the table the game hands to each physics world.
constexpr int kLayerCount = 16;

class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    int layer = 0;
    Transform transform{this};

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Activation runs onCreated (first time) and onEnabled of every component of the subtree that
    // becomes active; deactivation runs onDisabled and stops their routines.
    void setActive(bool active);

    GameObject* parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
    GameObject* addChild(std::string childName);
    // Moves this object under a new parent (nullptr: becomes a root of its scene), keeping its
    // world position.
    void setParent(GameObject* newParent);
    // A direct child by name, or a path "a/b/c" of child names.
    GameObject* find(const std::string& path) const;
    Scene* scene() const { return _scene; }

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    // The first component of class T (derived classes included), or nullptr.
    template <class T>
    T* getComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren() const {
        if (auto* t = getComponent<T>()) return t;
        for (const auto& ch : _children)
            if (auto* t = ch->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& ch : _children) ch->getComponentsInChildren(out);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Survives scene loads (moves into each new scene).
    bool keepAcrossLoads = false;
    bool isDestroyed() const { return _destroyed; }

    // Changes whenever any object is made or removed, or gains a component or a child, or moves
    // to another parent: a component may keep what it found in its subtree while this holds.
    static unsigned long long structureVersion() { return s_structureVersion; }

private:
    static inline unsigned long long s_structureVersion = 1;
    friend class Scene;
    friend class Transform;
    friend std::unique_ptr<GameObject> cloneHierarchy(const GameObject&, detail::CloneContext&);
    void attach(std::unique_ptr<Component> c);
    void setScene(Scene* s);
    void refreshActive(bool parentActive);
    void collectEnableChanges(bool parentActive, std::vector<GameObject*>& turnedOn,
                              std::vector<GameObject*>& turnedOff);

    bool _activeSelf = true;
    bool _activeInHierarchy = false;  // true only inside a live scene
    bool _destroyed = false;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

// A deep copy of an object with its components and children, outside any scene; Ref fields that
// point into the source hierarchy point into the copy. Scene::instantiate places it.
std::unique_ptr<GameObject> cloneWithRefs(const GameObject& source);
