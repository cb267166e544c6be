#pragma once
// The one door to the analytics service. Created with the first scene and kept across every
// load; events are forwarded only once the service's dependency check has succeeded, and are
// dropped before that or after a failed check.
#include <atomic>
#include <memory>
#include <string>

#include "platform/Object.h"

class GameAnalitics : public ComponentT<GameAnalitics> {
public:
    // The live logger; a second copy (the first scene loaded again) removes itself.
    static inline GameAnalitics* instance = nullptr;

    GameAnalitics() = default;
    GameAnalitics(const GameAnalitics& other);  // a copy gets a fresh, unusable state
    ~GameAnalitics() override;

    // The check's continuation may run on another thread and after this object is gone, so it
    // writes to this shared state and never to the logger itself. `app` is stored before the
    // flag is raised; the flag goes from false to true at most once.
    struct State {
        std::atomic<void*> app{nullptr};
        std::atomic<bool> canUseAnalitycs{false};
    };

    void* app() const { return _state->app.load(); }
    bool canUseAnalitycs() const { return _state->canUseAnalitycs.load(); }

    void onCreated() override;
    void LogEvent(const std::string& eventName);

private:
    std::shared_ptr<State> _state = std::make_shared<State>();
};
