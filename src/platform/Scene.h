#pragma once
// Scenes and the scene manager. A scene owns its objects, the templates its builder made, its
// delayed calls and routines and its physics world; all of them end with it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"

class PhysicsWorld;
class Camera;
class Canvas;

class Scene {
public:
    explicit Scene(int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return _buildIndex; }
    const std::string& name() const { return _name; }

    // A new root object (or child of `parent`), active. Inside a live scene its components get
    // their moments as they are added and activated; while the builder runs they wait for start().
    GameObject* createObject(const std::string& objectName, GameObject* parent = nullptr);
    // A template: kept by the scene, never live, copied by instantiate().
    GameObject* createTemplate(const std::string& objectName);
    // Deep copy of an object with its components and children (Ref fields re-targeted inside the
    // copy), as a root of this scene or a child of `parent`. The copy keeps the source's own
    // active flag; if that makes it active, its onCreated and onEnabled run before this returns.
    GameObject* instantiate(const GameObject& source, GameObject* parent = nullptr);
    // Removed at the end of the frame; its delayed calls and routines are dropped.
    void destroy(GameObject* object);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return _roots; }
    GameObject* findObject(const std::string& path) const;  // "root/child/..."

    // Start-up: every component gets onCreated then its object's onEnabled, in creation order,
    // then every active component gets onStarted. Called once by the scene manager.
    void start();
    bool isLive() const { return _live; }

    // Pause and game speed, states of this scene only: a new scene runs unpaused at x1. While
    // paused no game time passes: no physics step, frameUpdate, delayed call or routine runs,
    // presses reach the interface only, and the scene's sounds hold where they are (music
    // plays on). Components marked updatesWhilePaused still get a frameUpdate.
    bool paused() const { return _paused; }
    void setPaused(bool paused);
    // Whole game frames run per drawn frame (1 to kMaxGameSpeed), each of a x1 frame's time.
    static constexpr int kMaxGameSpeed = 8;
    int gameSpeed() const { return _gameSpeed; }
    void setGameSpeed(int framesPerDrawnFrame);

    // One frame's parts, in the loop's order.
    void runPendingStarts();
    void fixedStep();  // physicsStep of every active component, world step, contacts
    void frameUpdate();
    void runScheduled();  // due delayed calls, then routines that may resume
    void flushDestroyed();
    void pausedUpdate();  // the frame of a paused scene: frameUpdate of updatesWhilePaused ones
    void quit();          // onQuit of every component

    PhysicsWorld& physics();
    Camera* mainCamera = nullptr;
    std::vector<Canvas*> canvases;

    // Scheduling, used through Component.
    void scheduleCall(const Component& owner, std::function<void()> call, float seconds);
    void cancelCalls(const Component& owner);
    void startRoutine(const Component& owner, Routine routine);
    void stopRoutines(const Component& owner);
    size_t pendingCallCount() const { return _calls.size(); }
    size_t routineCount() const { return _routines.size(); }

    // Engine bookkeeping.
    void registerComponent(Component* c);
    void objectActivated(GameObject* o);    // runs onCreated/onEnabled of its components
    void componentActivated(Component* c);  // the same for one component of an active object
    void objectDeactivated(GameObject* o);  // runs onDisabled, stops routines
    // A root moved in from elsewhere; one kept from the last scene is live already.
    void adoptRoot(std::unique_ptr<GameObject> root, bool keptFromLastScene = false);
    std::unique_ptr<GameObject> releaseRoot(GameObject* root);

    // Every live component of the scene, in creation order (may hold nullptr after destroy).
    const std::vector<Component*>& allComponents() const { return _components; }

private:
    struct DelayedCall {
        double due;
        unsigned long order;
        std::weak_ptr<bool> owner;
        std::function<void()> call;
        bool cancelled = false;
    };
    struct RunningRoutine {
        Routine::Handle handle;
        std::weak_ptr<bool> owner;
        const Component* ownerPtr;
        double resumeAt;
        unsigned long resumeFrame;
    };
    void resumeRoutine(RunningRoutine& r);

    int _buildIndex;
    std::string _name;
    bool _live = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<std::unique_ptr<GameObject>> _templates;
    std::vector<GameObject*> _adopted;  // kept objects that came live from the previous scene
    std::vector<Component*> _components;
    // The same, in the same order, less those whose frameUpdate or physicsStep is the base's: of a
    // crowded battle's tens of thousands of components, half have no frameUpdate and nearly all
    // no physicsStep.
    std::vector<Component*> _updaters;
    std::vector<Component*> _steppers;
    std::vector<Component*> _pendingStarts;
    std::vector<GameObject*> _toDestroy;
    std::vector<DelayedCall> _calls;
    std::vector<DelayedCall>* _dueCalls = nullptr;  // the batch running now, if any
    std::vector<RunningRoutine> _routines;
    unsigned long _callOrder = 0;
    Routine::Handle _resuming;   // the routine running right now, if any
    bool _stopResuming = false;  // it was stopped from inside itself
    double _clock = 0.0;         // game seconds since the scene started
    bool _paused = false;
    int _gameSpeed = 1;
    std::unique_ptr<PhysicsWorld> _physics;
};

// Scenes by build index: 0 map, 1 battle, 2 loading. Loads are applied at the end of a frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    struct AsyncLoad {
        bool isDone = false;
    };

    static SceneManager* current();
    SceneManager();
    ~SceneManager();

    void registerScene(int buildIndex, std::string name, Builder builder);
    // Replaces the active scene at the end of this frame.
    void loadScene(int buildIndex);
    // Builds the scene over the next frames and then replaces the active one; the handle's
    // isDone turns true in the frame the new scene becomes active.
    std::shared_ptr<AsyncLoad> loadSceneAsync(int buildIndex);
    // Applies a requested load now (end of frame); true when another scene became active.
    bool applyPendingLoad();
    // A load to apply at the end of this frame has been requested.
    bool loadPending() const { return _pendingIndex >= 0; }

    Scene* activeScene() const { return _active.get(); }
    int activeSceneIndex() const { return _active ? _active->buildIndex() : -1; }
    void quit();    // onQuit in the active scene
    void unload();  // ends the active scene (app shutdown)
    // Called when a scene has become the active one, right before its start-up.
    std::function<void(Scene&)> onSceneStarting;

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    std::unique_ptr<Scene> build(int index);
    void activate(std::unique_ptr<Scene> next);

    std::map<int, Entry> _entries;
    std::unique_ptr<Scene> _active;
    int _pendingIndex = -1;
    // Background load: built one frame after the request, swapped in the frame after that.
    int _asyncIndex = -1;
    int _asyncFramesLeft = 0;
    std::unique_ptr<Scene> _asyncBuilt;
    std::shared_ptr<AsyncLoad> _asyncHandle;
};
