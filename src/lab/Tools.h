#pragma once
// The lab's long runs: a bot playing whole battles, and the soak with random input.
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

class Scene;

namespace lab {

class Session;

struct PlayOptions {
    int sub = 0;
    uint64_t seed = 1;
    int seeds = 1;
    std::string bot = "greedy";
    double maxMinutes = 40.0;
    double traceSeconds = 0.0;  // > 0: a line of the battle's state to stderr this often
    std::string difficulty = "classic";
    int extraEnergy = 0;  // added to the starting energy (Options::extraEnergy)
    // Non-empty: after the (last) battle has ended and its report is up, a PNG of the screen.
    std::string screenshot;
    // Called after every frame of every battle (tests keep their own accounts through it).
    std::function<void(Session&)> afterFrame;
    std::string dataDir;          // where the battle keeps its checkpoints; empty: a fresh folder
    int stopAfterWave = 0;        // > 0: stop in the pause after that wave, its checkpoint written
    bool continueBattle = false;  // play on from the data folder's checkpoint
};

struct SoakOptions {
    int battles = 10;
    uint64_t seed = 1;
    int sub = -1;  // -1: cycle through the sub-locations
    int frames = 20000;
    std::string difficulty = "classic";
};

int runPlay(const PlayOptions& options, std::ostream& out);

class Session;
// The bot of `play` in a session the caller runs: act() once before each frame. It acts only
// through taps and drags, like a player.
class BotPlayer {
public:
    explicit BotPlayer(Session& session, const std::string& kind = "greedy");
    ~BotPlayer();
    BotPlayer(const BotPlayer&) = delete;
    BotPlayer& operator=(const BotPlayer&) = delete;
    void act();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};
int runSoak(const SoakOptions& options, std::ostream& out);

// The battle's shared records agree with each other: empty-tile list, platform maps, heroes on
// their tiles, target lists. Empty when they do, else what is wrong.
std::string checkInvariants(Scene* scene);

}  // namespace lab
