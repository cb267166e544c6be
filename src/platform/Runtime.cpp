/*
 * Keeps the game clock and the one random source in static state. Float draws, and integer draws
 * from a non-empty range, take exactly one value from next(), so the order of calls decides what
 * each caller gets.
 */
#include "platform/Runtime.h"

void Time::beginFrame(float scaledDelta) {
    _deltaTime = scaledDelta;
    _time += scaledDelta;
    ++_frameCount;
}

void Time::reset() {
    _deltaTime = 0.0f;
    _time = 0.0f;
    _timeScale = 1.0f;
    _frameCount = 0;
    _inFixedStep = false;
}

void Random::seed(uint64_t s) { _state = s ^ 0x9E3779B97F4A7C15ull; }

uint64_t Random::next() {
    // splitmix64: small, fast, and the same everywhere.
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::range(int low, int high) {
    // An empty range draws nothing, so the sequence doesn't move.
    if (high <= low) return low;
    // Widened first: -2000000000 to 2000000000 spans 4000000000, too much for an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
    return static_cast<int>(low + static_cast<int64_t>(next() % span));
}

float Random::range(float low, float high) {
    // 24 random bits over [0, 2^24] inclusive, so both ends can come out.
    const double u = static_cast<double>(next() % ((1ull << 24) + 1)) / static_cast<double>(1ull << 24);
    return static_cast<float>(low + (high - low) * u);
}
