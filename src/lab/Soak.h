#pragma once
// The lab's soak: battles with random input, won battles, the way back to the map and program
// restarts on one data folder, with the battle's records checked every frame.
#include <cstdint>
#include <ostream>
#include <string>

class Scene;

namespace lab {

struct SoakOptions {
    int battles = 10;
    uint64_t seed = 1;
    int sub = -1;  // -1: cycle through the sub-locations
    int frames = 20000;
    std::string difficulty = "classic";
};

int runSoak(const SoakOptions& options, std::ostream& out);

// The battle's shared records agree with each other: empty-tile list, platform maps, heroes on
// their tiles, target lists. Empty when they do, else what is wrong.
std::string checkInvariants(Scene* scene);

}  // namespace lab
