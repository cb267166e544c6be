/*
 * Runs a scene's objects through their life and swaps whole scenes. Creation, cloning and start-up
 * funnel into objectActivated and componentActivated, which enable components and queue them for
 * runPendingStarts; the per-frame methods then walk component lists by index, because game code
 * called from them may append. Destruction is deferred: destroy() marks and queues,
 * flushDestroyed() frees. Delayed calls and timed routine waits share _clock, which frameUpdate
 * advances, so runScheduled measures against the time of the latest frame update. SceneManager
 * records load requests and carries them out in applyPendingLoad, moving kept roots across before
 * the old scene is released.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/Physics.h"
#include "platform/UI.h"
#include "platform/Runtime.h"

namespace {
// Parents come before their children and siblings keep their order, which is the order in which
// activation runs.
void preOrder(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (const auto& ch : o->children()) preOrder(ch.get(), out);
}
}  // namespace

Scene::Scene(int buildIndex, std::string name) : _buildIndex(buildIndex), _name(std::move(name)) {}

Scene::~Scene() {
    // Suspended coroutine frames are destroyed while the objects still exist, since their locals
    // may refer to them.
    for (auto& r : _routines)
        if (r.handle) r.handle.destroy();
    _routines.clear();
    _calls.clear();
    _live = false;
    // Objects go before the physics world: their bodies belong to it.
    _roots.clear();
    _templates.clear();
    _physics.reset();
}

PhysicsWorld& Scene::physics() {
    // The world is made on first use; fixedStep skips the physics step while there is none.
    if (!_physics) _physics = std::make_unique<PhysicsWorld>();
    return *_physics;
}

GameObject* Scene::createObject(const std::string& objectName, GameObject* parent) {
    if (parent) return parent->addChild(objectName);
    auto obj = std::make_unique<GameObject>(objectName);
    GameObject* raw = obj.get();
    _roots.push_back(std::move(obj));
    raw->setScene(this);
    if (_live) {
        // A root has no parent to inherit from, so it is refreshed as if under an active one.
        // Before the scene is live this is left to start().
        raw->refreshActive(true);
        if (raw->activeInHierarchy()) objectActivated(raw);
    }
    return raw;
}

GameObject* Scene::createTemplate(const std::string& objectName) {
    _templates.push_back(std::make_unique<GameObject>(objectName));
    return _templates.back().get();
}

GameObject* Scene::instantiate(const GameObject& source, GameObject* parent) {
    std::unique_ptr<GameObject> copy = cloneWithRefs(source);
    GameObject* raw = copy.get();
    if (parent) {
        copy->_parent = parent;
        parent->_children.push_back(std::move(copy));
    } else {
        _roots.push_back(std::move(copy));
    }
    raw->setScene(this);
    if (_live) {
        raw->refreshActive(parent ? parent->activeInHierarchy() : true);
        // The subtree is listed before any moment runs, because onCreated may add or deactivate
        // objects. The active flag is therefore read again for each object when its turn comes.
        std::vector<GameObject*> order;
        preOrder(raw, order);
        for (GameObject* o : order)
            if (o->activeInHierarchy()) objectActivated(o);
    }
    return raw;
}

void Scene::destroy(GameObject* object) {
    // The flag keeps an object from being queued twice, so a second destroy() in the same frame
    // does nothing. The memory stays valid until flushDestroyed().
    if (!object || object->_destroyed) return;
    if (object->activeInHierarchy() && _live) {
        object->setActive(false);
    }
    object->_destroyed = true;
    _toDestroy.push_back(object);
}

GameObject* Scene::findObject(const std::string& path) const {
    const auto slash = path.find('/');
    // For "a/b/c" the head is "a" and "b/c" is looked up below that root. Without a slash,
    // substr(0, npos) gives the whole path. Several roots may share a name: the search goes on to
    // the next one when the rest of the path isn't found under the first.
    const std::string head = path.substr(0, slash);
    for (const auto& r : _roots) {
        if (r->name != head) continue;  // a destroyed object stays until the end of the frame
        if (slash == std::string::npos) return r.get();
        if (auto* f = r->find(path.substr(slash + 1))) return f;
    }
    return nullptr;
}

void Scene::registerComponent(Component* c) {
    // All three lists receive the component in the same order. Only _updaters and _steppers are
    // thinned out later, so _components remains the full list for pausedUpdate and quit.
    _components.push_back(c);
    _updaters.push_back(c);
    _steppers.push_back(c);
}

void Scene::objectActivated(GameObject* o) {
    // Components added by a moment are enabled as they are added; the index loop over the
    // growing list then passes over them.
    auto& comps = o->_components;
    for (size_t i = 0; i < comps.size(); ++i) {
        // A component's moment may deactivate the object, in which case the remaining components
        // must not be enabled.
        if (!o->activeInHierarchy()) return;
        componentActivated(comps[i].get());
    }
}

// Brings one component up to enabled: onCreated once in its life, onEnabled at each activation,
// and a place in the start queue until onStarted has run.
void Scene::componentActivated(Component* c) {
    GameObject* o = c->_gameObject;
    if (c->_enabled || !o->activeInHierarchy()) return;
    if (!c->_created) {
        c->_created = true;
        c->onCreated();
        // onCreated may have switched its object off, or caused this same component to be enabled
        // by a nested call; going on would run onEnabled wrongly or twice.
        if (!o->activeInHierarchy() || c->_enabled) return;
    }
    // Set before onEnabled runs, so that a nested activation returns at the guard above.
    c->_enabled = true;
    c->onEnabled();
    // A component switched off and on again before its start is queued twice; runPendingStarts
    // skips the second entry through _started.
    if (!c->_started) _pendingStarts.push_back(c);
}

void Scene::objectDeactivated(GameObject* o) {
    for (auto& c : o->_components) {
        // Routines stop even for a component that isn't enabled. Delayed calls are left in place
        // here and still run if their owner is alive.
        stopRoutines(*c);
        if (!c->_enabled) continue;
        c->_enabled = false;
        c->onDisabled();
    }
}

void Scene::start() {
    if (_live) return;
    // Set before any moment runs, so that objects created from onCreated are activated by
    // createObject itself; they aren't in the order list gathered below.
    _live = true;
    std::vector<GameObject*> order;
    const size_t rootCount = _roots.size();
    for (size_t i = 0; i < rootCount; ++i) {
        GameObject* root = _roots[i].get();
        if (std::find(_adopted.begin(), _adopted.end(), root) != _adopted.end()) continue;
        root->refreshActive(true);
        preOrder(root, order);
    }
    // Every listed object is activated before the first onStarted, so a start method can rely on
    // the others' onCreated having run, if they were active.
    for (GameObject* o : order)
        if (o->activeInHierarchy() && !o->_destroyed) objectActivated(o);
    runPendingStarts();
}

// Works in passes. If A's onStarted creates B, the batch holds only A while B lands in
// _pendingStarts, and the next pass starts B before this method returns.
void Scene::runPendingStarts() {
    // A component started late (activated later) stays pending; onStarted may activate more.
    while (!_pendingStarts.empty()) {
        std::vector<Component*> batch;
        // Swapping empties the member first, so onStarted can append to it without disturbing the
        // loop over the batch.
        batch.swap(_pendingStarts);
        std::vector<Component*> keep;
        bool ranAny = false;
        for (Component* c : batch) {
            if (!c || c->_started) continue;
            if (!c->_gameObject->activeInHierarchy()) {
                keep.push_back(c);
                continue;
            }
            // Marked before the call, so a nested runPendingStarts or a duplicate entry can't
            // start it again.
            c->_started = true;
            ranAny = true;
            c->onStarted();
        }
        // Items activated while this batch ran are in _pendingStarts again; keep the rest.
        _pendingStarts.insert(_pendingStarts.begin(), keep.begin(), keep.end());
        // A pass that started nothing ends the loop; otherwise a queue of inactive components
        // alone could go round forever.
        if (!ranAny) break;
        // Only newly added components need another pass.
        bool anyNew = false;
        for (Component* c : _pendingStarts)
            if (c && !c->_started && c->_gameObject->activeInHierarchy()) {
                anyNew = true;
                break;
            }
        if (!anyNew) break;
    }
    // Inactive ones wait for their activation, which queues them again.
    std::erase_if(_pendingStarts,
                  [](Component* c) { return !c || c->_started || !c->_gameObject->activeInHierarchy(); });
}

void Scene::fixedStep() {
    runPendingStarts();
    // From here deltaTime() reads 0.02 for physicsStep and for the world step, until the flag is
    // cleared at the end.
    Time::setInFixedStep(true);
    // Components added meanwhile wait for the next step; those found to have no physicsStep
    // leave the list after it.
    const size_t n = _steppers.size();
    bool anyLeft = false;
    for (size_t i = 0; i < n; ++i) {
        Component* c = _steppers[i];
        if (!c || c->_noPhysicsStep || !c->_started || !c->_gameObject->activeInHierarchy()) continue;
        c->physicsStep();
        // The flag was clear before the call, so finding it set now means this call revealed it.
        // Removal waits until after the loop, as erasing inside it would shift the indices.
        anyLeft = anyLeft || c->_noPhysicsStep;
    }
    if (anyLeft) std::erase_if(_steppers, [](const Component* c) { return c && c->_noPhysicsStep; });
    // The world moves after the components' physicsStep calls, so what they set on bodies takes
    // effect in this same step.
    if (_physics) _physics->step();
    Time::setInFixedStep(false);
}

void Scene::frameUpdate() {
    runPendingStarts();
    // The clock advances before the components run, so a delay requested in frameUpdate counts
    // from this frame's time.
    _clock += Time::deltaTime();
    const size_t n = _updaters.size();
    bool anyLeft = false;
    for (size_t i = 0; i < n; ++i) {
        Component* c = _updaters[i];
        if (!c || c->_noFrameUpdate || c->_idle || !c->_started || !c->_gameObject->activeInHierarchy()) continue;
        c->frameUpdate();
        anyLeft = anyLeft || c->_noFrameUpdate;
    }
    if (anyLeft) std::erase_if(_updaters, [](const Component* c) { return c && c->_noFrameUpdate; });
}

void Scene::setPaused(bool paused) {
    // Sounds are held or released only on a real change, so repeated calls with the same value
    // have no effect.
    if (paused == _paused) return;
    _paused = paused;
    AudioSource::holdSoundsOf(*this, paused);
}

void Scene::setGameSpeed(int framesPerDrawnFrame) {
    // Out-of-range values are clamped: 0 becomes 1 and 12 becomes 8.
    _gameSpeed =
        framesPerDrawnFrame < 1 ? 1 : (framesPerDrawnFrame > kMaxGameSpeed ? kMaxGameSpeed : framesPerDrawnFrame);
}

void Scene::pausedUpdate() {
    runPendingStarts();
    const size_t n = _components.size();
    // Walks the full list and leaves _clock alone, so delays and timed waits stand still during
    // the pause.
    for (size_t i = 0; i < n; ++i) {
        Component* c = _components[i];
        if (c && c->updatesWhilePaused && !c->_noFrameUpdate && !c->_idle && c->_started &&
            c->_gameObject->activeInHierarchy())
            c->frameUpdate();
    }
}

void Scene::scheduleCall(const Component& owner, std::function<void()> call, float seconds) {
    // At clock 10.0 a delay of 0.5 is due at 10.5. The running order number settles ties, so calls
    // with equal due times run in the order they were made. The owner is held weakly and doesn't
    // live longer because of the call.
    _calls.push_back({_clock + static_cast<double>(seconds), _callOrder++, owner.aliveToken(), std::move(call)});
}

void Scene::cancelCalls(const Component& owner) {
    // Calls are matched by the address of the owner's alive token, as they store no component
    // pointer.
    const bool* token = owner.aliveToken().get();
    auto owns = [token](const DelayedCall& c) { return c.owner.lock().get() == token; };
    std::erase_if(_calls, owns);
    // A call of the batch running now that has not run yet is skipped.
    if (_dueCalls)
        for (DelayedCall& c : *_dueCalls)
            if (owns(c)) c.cancelled = true;
}

void Scene::startRoutine(const Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return;
    // Runs at once up to its first wait, as a started routine does.
    RunningRoutine r{h, owner.aliveToken(), &owner, 0.0, 0};
    // A routine that ends without waiting is destroyed in here and never enters the list.
    resumeRoutine(r);
    if (r.handle) _routines.push_back(r);
}

void Scene::resumeRoutine(RunningRoutine& r) {
    // Cleared so that an earlier wait isn't taken for a new one.
    r.handle.promise().wait = Routine::promise_type::Wait::None;
    r.handle.resume();
    // final_suspend keeps the finished frame allocated, so it has to be destroyed by hand; the
    // empty handle tells callers that the routine is over.
    if (r.handle.done()) {
        r.handle.destroy();
        r.handle = {};
        return;
    }
    auto& p = r.handle.promise();
    // Waiting 0.5 s at clock 3.0 gives resumeAt 3.5 and resumeFrame 0, where 0 marks a timed wait.
    // Waiting a frame during frame 10 gives resumeFrame 11, and resumeAt is then ignored.
    r.resumeAt = p.wait == Routine::promise_type::Wait::Seconds ? _clock + p.seconds : _clock;
    r.resumeFrame = p.wait == Routine::promise_type::Wait::Frame ? Time::frameCount() + 1 : 0;
}

void Scene::stopRoutines(const Component& owner) {
    for (auto& r : _routines) {
        if (r.handle && r.ownerPtr == &owner) {
            // A coroutine may be destroyed only while suspended, so one that stops itself is left
            // to runScheduled.
            if (r.handle == _resuming) {
                _stopResuming = true;  // destroyed once it has suspended
                continue;
            }
            r.handle.destroy();
            r.handle = {};
        }
    }
}

void Scene::runScheduled() {
    // Delayed calls that are due, in due order; calls made meanwhile wait for the next frame.
    if (!_calls.empty()) {
        std::vector<DelayedCall> due;
        std::vector<DelayedCall> later;
        // The small tolerance keeps a call from slipping a frame when the summed clock falls just
        // short of its due time through rounding.
        for (auto& c : _calls) (c.due <= _clock + 1e-9 ? due : later).push_back(std::move(c));
        // Put back before the batch runs, so that calls scheduled by the batch are added to the
        // list and not overwritten.
        _calls = std::move(later);
        std::sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        _dueCalls = &due;
        for (auto& c : due) {
            auto alive = c.owner.lock();
            // Checked right before each call, because an earlier one in the batch may have ended
            // the owner or cancelled this entry.
            if (alive && *alive && _live && !c.cancelled) c.call();
        }
        _dueCalls = nullptr;
    }
    // Routines started during the loop have already run to their first wait and are considered
    // from the next frame on.
    const size_t n = _routines.size();
    for (size_t i = 0; i < n; ++i) {
        if (!_routines[i].handle) continue;
        auto alive = _routines[i].owner.lock();
        if (!alive || !*alive) {
            _routines[i].handle.destroy();
            _routines[i].handle = {};
            continue;
        }
        // Works on a copy, since a routine that starts another may reallocate the vector and leave
        // a reference dangling.
        RunningRoutine r = _routines[i];
        const bool frameDue = r.resumeFrame != 0 && Time::frameCount() >= r.resumeFrame;
        const bool timeDue = r.resumeFrame == 0 && _clock + 1e-9 >= r.resumeAt;
        if (!frameDue && !timeDue) continue;
        _resuming = r.handle;
        _stopResuming = false;
        resumeRoutine(r);
        _resuming = {};
        // The routine stopped itself but has now suspended, so its frame can be destroyed.
        if (_stopResuming && r.handle) {
            r.handle.destroy();
            r.handle = {};
        }
        _routines[i] = r;  // the vector may have grown meanwhile; index i is still this one
    }
    std::erase_if(_routines, [](const RunningRoutine& r) { return !r.handle; });
}

void Scene::flushDestroyed() {
    if (_toDestroy.empty()) return;
    std::vector<GameObject*> doomed;
    // Swapped out first, so a destroy() made during the flush is queued for the next one.
    doomed.swap(_toDestroy);
    // Only the topmost go by hand: an object destroyed with an ancestor goes with that ancestor.
    {
        const std::unordered_set<const GameObject*> all(doomed.begin(), doomed.end());
        std::erase_if(doomed, [&all](const GameObject* o) {
            // Freeing an ancestor frees its whole subtree, so a descendant left in the list would
            // be a dangling pointer by the time its parent is read.
            for (const GameObject* p = o->parent(); p; p = p->parent())
                if (all.count(p)) return true;
            return false;
        });
    }
    std::unordered_set<const Component*> gone;  // only looked up: no order is taken from it
    for (GameObject* o : doomed) {
        std::vector<GameObject*> subtree;
        preOrder(o, subtree);
        for (GameObject* s : subtree)
            for (auto& c : s->_components) {
                stopRoutines(*c);
                gone.insert(c.get());
            }
    }
    // Pointers are cleared from the lists before the objects are freed. The null entries are
    // erased at the end, and runPendingStarts skips those in _pendingStarts.
    for (auto* list : {&_components, &_updaters, &_steppers, &_pendingStarts})
        for (Component*& c : *list)
            if (c && gone.count(c)) c = nullptr;
    for (GameObject* o : doomed) {
        if (GameObject* p = o->parent()) {
            auto& sib = p->_children;
            sib.erase(std::remove_if(sib.begin(), sib.end(), [o](auto& c) { return c.get() == o; }), sib.end());
        } else {
            _roots.erase(std::remove_if(_roots.begin(), _roots.end(), [o](auto& c) { return c.get() == o; }),
                         _roots.end());
        }
    }
    std::erase(_components, nullptr);
    std::erase(_updaters, nullptr);
    std::erase(_steppers, nullptr);
    std::erase_if(_routines, [](const RunningRoutine& r) { return !r.handle; });
}

void Scene::quit() {
    // The count is fixed up front, so components added by an onQuit don't get the call.
    const size_t n = _components.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = _components[i]) c->onQuit();
}

void Scene::adoptRoot(std::unique_ptr<GameObject> root, bool keptFromLastScene) {
    GameObject* raw = root.get();
    _roots.push_back(std::move(root));
    if (raw->_scene != this) raw->setScene(this);
    // Created, enabled and started in the scene it came from: start() leaves it be.
    if (keptFromLastScene) _adopted.push_back(raw);
}

std::unique_ptr<GameObject> Scene::releaseRoot(GameObject* root) {
    for (auto it = _roots.begin(); it != _roots.end(); ++it) {
        if (it->get() == root) {
            // Ownership goes to the caller and the emptied slot is removed; the object itself
            // isn't deactivated or freed.
            auto out = std::move(*it);
            _roots.erase(it);
            return out;
        }
    }
    return nullptr;
}

// ---- SceneManager ---------------------------------------------------------------------------

namespace {
SceneManager* g_sceneManager = nullptr;
}

SceneManager* SceneManager::current() { return g_sceneManager; }

SceneManager::SceneManager() { g_sceneManager = this; }

SceneManager::~SceneManager() {
    // The scene ends while current() still returns this manager, so code run during its teardown
    // can reach it.
    unload();
    if (g_sceneManager == this) g_sceneManager = nullptr;
}

void SceneManager::registerScene(int buildIndex, std::string name, Builder builder) {
    _entries[buildIndex] = Entry{std::move(name), std::move(builder)};
}

void SceneManager::loadScene(int buildIndex) {
    // Just recorded: a second request before the end of the frame replaces the first.
    _pendingIndex = buildIndex;
    // A load in single mode replaces whatever was loading in the background.
    _asyncIndex = -1;
    _asyncBuilt.reset();
}

std::shared_ptr<SceneManager::AsyncLoad> SceneManager::loadSceneAsync(int buildIndex) {
    _asyncIndex = buildIndex;
    // The first applyPendingLoad after the request only counts this down to 0; the next one builds
    // and activates the scene in one go.
    _asyncFramesLeft = 1;
    _asyncBuilt.reset();
    _asyncHandle = std::make_shared<AsyncLoad>();
    return _asyncHandle;
}

std::unique_ptr<Scene> SceneManager::build(int index) {
    auto it = _entries.find(index);
    if (it == _entries.end()) return nullptr;
    auto scene = std::make_unique<Scene>(index, it->second.name);
    // The scene isn't live yet, so what the builder creates gets its moments from start() later.
    it->second.builder(*scene);
    return scene;
}

namespace {
// The live engine components of a subtree that register with their scene (bodies in its
// physics world, cameras, canvases); rigid bodies before colliders, so colliders find them.
std::vector<Component*> sceneBound(GameObject* root) {
    std::vector<GameObject*> objects;
    preOrder(root, objects);
    std::vector<Component*> first, then;
    for (GameObject* o : objects) {
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            Component* k = c.get();
            if (dynamic_cast<RigidBody2D*>(k)) first.push_back(k);
            else if (dynamic_cast<Collider2D*>(k) || dynamic_cast<Camera*>(k) || dynamic_cast<Canvas*>(k))
                then.push_back(k);
        }
    }
    first.insert(first.end(), then.begin(), then.end());
    return first;
}
}  // namespace

void SceneManager::activate(std::unique_ptr<Scene> next) {
    // An unregistered index builds nothing, and the active scene then stays as it is.
    if (!next) return;
    if (_active) {
        // Objects kept across loads move into the new scene before the old one ends. What they
        // registered with the old scene (bodies, cameras, canvases) registers with the new one.
        std::vector<GameObject*> kept;
        // Collected first, because releaseRoot erases from the very list being walked.
        for (const auto& r : _active->roots())
            if (r->keepAcrossLoads && !r->isDestroyed()) kept.push_back(r.get());
        for (GameObject* k : kept) {
            const std::vector<Component*> bound = sceneBound(k);
            // Undone in reverse, colliders before their rigid bodies, while the root still belongs
            // to the old scene; after the move the forward order puts bodies first again.
            for (auto it = bound.rbegin(); it != bound.rend(); ++it) (*it)->onDisabled();
            next->adoptRoot(_active->releaseRoot(k), true);
            for (Component* c : bound) c->onEnabled();
        }
    }
    std::unique_ptr<Scene> old = std::move(_active);
    // The new scene is in place before the old one is destroyed, so activeScene() already returns
    // it during the teardown.
    _active = std::move(next);
    old.reset();
    if (onSceneStarting) onSceneStarting(*_active);
    _active->start();
}

bool SceneManager::applyPendingLoad() {
    if (_pendingIndex >= 0) {
        const int idx = _pendingIndex;
        // Cleared before activation, so a load requested during the new scene's start-up is kept
        // for the next call.
        _pendingIndex = -1;
        activate(build(idx));
        return true;
    }
    if (_asyncIndex >= 0) {
        if (_asyncFramesLeft > 0) {
            --_asyncFramesLeft;
            return false;
        }
        const int idx = _asyncIndex;
        _asyncIndex = -1;
        // Start-up may request another background load and replace _asyncHandle; the copy makes
        // sure the handle of this load is the one marked done.
        auto handle = _asyncHandle;
        activate(build(idx));
        if (handle) handle->isDone = true;
        return true;
    }
    return false;
}

void SceneManager::quit() {
    if (_active) _active->quit();
}

void SceneManager::unload() { _active.reset(); }
