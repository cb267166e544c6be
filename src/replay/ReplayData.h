#pragma once
// What decides a battle, kept so it can be played again exactly: where it was fought, the random
// source at its start (and the checkpoint it went on from), the input each of its game frames
// consumed, and short digests of its state every few seconds, so a replay can tell where it
// first plays differently. Frames count the battle's own game frames (paused frames are none).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "settings/Settings.h"

namespace replay {

// The input of one battle frame that differs from what the frame before it left standing.
struct FrameInput {
    int frame = 0;
    InputFrame input;
};

// What happened between battle frames, outside the input: a button pressed by its name (the
// lab's presses), energy the lab added, the random source set from outside (the soak draws from
// it), and the time controls, which change nothing of the battle but show in a replay.
enum class EventKind : uint8_t { Press = 0, ExtraEnergy = 1, RandomState = 2, Pause = 3, Resume = 4, Speed = 5 };
constexpr int kEventKinds = 6;

struct Event {
    int frame = 0;  // after this many battle frames
    EventKind kind = EventKind::Press;
    int64_t value = 0;  // energy, speed, or the random state's bits
    std::string name;   // Press: the button
    bool operator==(const Event&) const = default;
};

// A digest of the battle after `frame` battle frames.
struct Digest {
    int frame = 0;
    uint32_t hash = 0;
    int energy = 0;
    int wave = 0;
    bool operator==(const Digest&) const = default;
};

enum class Outcome : uint8_t { Left = 0, Won = 1, Lost = 2 };

struct ReplayData {
    std::string gameVersion;
    int location = 0;
    int subLocation = 0;
    Difficulty difficulty = Difficulty::Classic;
    bool endless = false;  // an endless battle: the table, then rising waves
    // The mega attack's first press explained itself earlier in the run: it attacks at once.
    bool megaHintShown = false;
    uint64_t randomState = 0;  // the random source as the battle scene started
    int64_t startedAt = 0;     // seconds since 1970 (UTC), for the list
    std::string daily;         // "YYYY-MM-DD" for a daily battle, else empty
    std::string checkpoint;    // the checkpoint file's text a continued battle started from

    int frames = 0;  // battle frames recorded
    Outcome outcome = Outcome::Left;
    int waveReached = 0;
    int wavesInBattle = 0;
    int fireLives = 0;  // hit points the fire tiles kept
    int64_t timePlayedMs = 0;

    std::vector<FrameInput> inputs;
    std::vector<Event> events;
    std::vector<Digest> digests;
};

}  // namespace replay
