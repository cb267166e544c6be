#pragma once
// The lab's long runs: a bot playing whole battles, and the soak with random input.
#include <cstdint>
#include <ostream>
#include <string>

namespace lab {

struct PlayOptions {
    int sub = 0;
    uint64_t seed = 1;
    int seeds = 1;
    std::string bot = "greedy";
    double maxMinutes = 40.0;
};

struct SoakOptions {
    int battles = 10;
    uint64_t seed = 1;
    int sub = -1;  // -1: cycle through the sub-locations
    int frames = 20000;
};

int runPlay(const PlayOptions& options, std::ostream& out);
int runSoak(const SoakOptions& options, std::ostream& out);

}  // namespace lab
