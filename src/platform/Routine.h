#pragma once
// Routines: functions that wait a frame or some seconds of game time and resume, written as
// C++20 coroutines. A routine is started on a component (Component::startRoutine) and is owned
// by that component's scene, which resumes it and destroys it when it ends or is stopped.
//
//   Routine regularMonsterSoundPlay(float time) {
//       co_await WaitSeconds{time};
//       ...
//   }
#include <coroutine>
#include <utility>

struct WaitFrame {};
struct WaitSeconds {
    float seconds = 0.0f;
};

class Routine {
public:
    struct promise_type {
        // What the routine waits for before it is resumed next.
        enum class Wait { None, Frame, Seconds } wait = Wait::None;
        float seconds = 0.0f;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }

        std::suspend_always await_transform(WaitFrame) noexcept {
            wait = Wait::Frame;
            return {};
        }
        std::suspend_always await_transform(WaitSeconds w) noexcept {
            wait = Wait::Seconds;
            seconds = w.seconds;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine over to its owner (the scene's scheduler).
    Handle release() { return std::exchange(_h, {}); }

private:
    void reset() {
        if (_h) _h.destroy();
        _h = {};
    }
    Handle _h;
};
