#pragma once
// The lab's bot: it plays whole battles through taps and finger drags on the buttons' screen
// positions and between tiles, like a player; `play` reports how they went.
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/Math.h"

class Button;

namespace lab {

class Session;

constexpr int kFramesPerSecond = 60;

struct PlayOptions {
    int sub = 0;
    uint64_t seed = 1;
    int seeds = 1;
    std::string bot = "greedy";
    double maxMinutes = 40.0;
    double traceSeconds = 0.0;  // > 0: a line of the battle's state to stderr this often
    std::string difficulty = "classic";
    int extraEnergy = 0;  // added to the starting energy (Options::extraEnergy)
    std::string tips;     // the "Tips" setting, "on" or "off"; empty: as the data folder's file says
    // Non-empty: after the (last) battle has ended and its report is up, a PNG of the screen.
    std::string screenshot;
    // Called after every frame of every battle (tests keep their own accounts through it).
    std::function<void(Session&)> afterFrame;
    std::string dataDir;          // where the battle keeps its checkpoints; empty: a fresh folder
    int stopAfterWave = 0;        // > 0: stop in the pause after that wave, its checkpoint written
    bool continueBattle = false;  // play on from the data folder's checkpoint
    // Endless battles; the report gives their scores, for each difficulty when `difficulty` is
    // empty.
    bool endless = false;
    // The daily battle of `date` (empty: today), as the map's button starts it.
    bool daily = false;
    std::string date;
};

int runPlay(const PlayOptions& options, std::ostream& out);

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

// Screen point of a button's centre (canvas and screen coincide up to a uniform scale).
Vec2 screenOf(const Button* b);
// Shown and taking presses.
bool usable(const Button* b);

}  // namespace lab
