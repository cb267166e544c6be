#pragma once
// Game time and the one seedable random source. Both are engine facilities reached through
// static members, the way the game's classes read them; the loop (App) advances the time.
#include <cstdint>

class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;  // one physics step
    // Elapsed game time of the current frame (fixedDeltaTime inside physicsStep), scaled.
    static float deltaTime() { return _inFixedStep ? fixedDeltaTime : _deltaTime; }
    static float time() { return _time; }  // game seconds since the app started
    static unsigned long frameCount() { return _frameCount; }
    static float timeScale() { return _timeScale; }
    static void setTimeScale(float s) { _timeScale = s < 0.0f ? 0.0f : s; }

    // Driven by the loop only.
    static void beginFrame(float scaledDelta);
    // A frame of a paused scene: no game time passes and the delta reads 0.
    static void beginPausedFrame() { _deltaTime = 0.0f; }
    static void setInFixedStep(bool v) { _inFixedStep = v; }
    static void reset();

private:
    static inline float _deltaTime = 0.0f;
    static inline float _time = 0.0f;
    static inline float _timeScale = 1.0f;
    static inline unsigned long _frameCount = 0;
    static inline bool _inFixedStep = false;
};

// Uniform random numbers: ints from a half-open range [low, high), floats from a closed range
// [low, high]. Same seed, same sequence, on every machine (no library distributions).
class Random {
public:
    static void seed(uint64_t s);
    static int range(int low, int high);        // low when high <= low
    static float range(float low, float high);  // closed range
    static float value() { return range(0.0f, 1.0f); }
    static uint64_t next();  // raw 64-bit draw
    // The whole state of the source: setting a saved state replays the draws that followed it.
    static uint64_t state() { return _state; }
    static void setState(uint64_t s) { _state = s; }

private:
    static inline uint64_t _state = 0x9E3779B97F4A7C15ull;
};
