#pragma once
// Wall and per-thread CPU clocks for the benchmarks' own figures. The CPU clock leaves out the
// time the shared machine gives to other processes.
#include <time.h>

namespace bench {

inline double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
inline double wallSeconds() { return seconds(CLOCK_MONOTONIC); }
inline double cpuSeconds() { return seconds(CLOCK_THREAD_CPUTIME_ID); }

// Both clocks over one stretch of work.
struct Stopwatch {
    double wall = 0.0, cpu = 0.0;
    double wall0 = 0.0, cpu0 = 0.0;
    void start() {
        wall0 = wallSeconds();
        cpu0 = cpuSeconds();
    }
    void stop() {
        cpu += cpuSeconds() - cpu0;
        wall += wallSeconds() - wall0;
    }
};

}  // namespace bench
