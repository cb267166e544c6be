#pragma once
// Helpers for the replay tests: a battle recorded while the bot plays it, and the same battle
// played again from its replay in a fresh program run, with what two runs must agree on.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

#include "flow/FlowSession.h"
#include "lab/Lab.h"
#include "lab/Bot.h"
#include "platform/UI.h"
#include "replay/Player.h"
#include "replay/Recorder.h"
#include "report/BattleRecord.h"

namespace replaytest {

using flowtest::DataDir;

inline lab::Options battleOptions(const std::string& dir, int sub, uint64_t seed, const std::string& difficulty) {
    lab::Options o;
    o.scene = "battle";
    o.sub = sub;
    o.seed = seed;
    o.dataDir = dir;
    o.difficulty = difficulty;
    return o;
}

// The report's counters as the lab shows them, or null before the battle has a record.
inline nlohmann::json recordOf(lab::Session& s) {
    const nlohmann::json state = s.state();
    return state.contains("record") ? state["record"] : nlohmann::json();
}

// Plays the session's battle with the bot until it ends (or `maxFrames` pass); `each` runs
// before every frame (a test's own pauses and speeds).
inline void playOut(lab::Session& s, int maxFrames, const std::function<void(lab::Session&)>& each = {}) {
    lab::BotPlayer bot(s);
    for (int f = 0; f < maxFrames; ++f) {
        if (const BattleRecord* r = BattleRecord::current; r && r->ended) return;
        if (each) each(s);
        bot.act();
        s.step();
    }
}

struct Replayed {
    int firstMismatch = -1;
    int checked = 0;
    int frames = 0;
    nlohmann::json record;
    bool ended = false;
    bool won = false;
};

// Plays a replay in a fresh session on `dir` until its last frame.
inline Replayed replayIn(const std::string& dir, const replay::ReplayData& data) {
    replay::Player player(data);
    lab::Options o =
        battleOptions(dir, data.subLocation, 99, data.difficulty == Difficulty::Relaxed ? "relaxed" : "classic");
    o.checkpointText = data.checkpoint;
    o.endless = data.endless;
    o.frameTap = &player;
    lab::Session s(o);
    player.pressByName = [&s](const std::string& name) {
        Button* b = s.findButton(name);
        return b && b->press();
    };
    for (long guard = 0; !player.finished() && guard < 4L * data.frames + 600; ++guard) s.step();
    Replayed r;
    r.firstMismatch = player.firstMismatch();
    r.checked = player.digestsChecked();
    r.frames = player.frame();
    r.record = recordOf(s);
    if (const BattleRecord* rec = BattleRecord::current) {
        r.ended = rec->ended;
        r.won = rec->won;
    }
    return r;
}

}  // namespace replaytest
