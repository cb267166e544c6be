#pragma once
// Whole battles on a data folder that outlives one program run: played by the lab's bot through
// taps and drags, stopped in a pause, continued from the folder's checkpoint, recorded and played
// again from their replay, with what two runs of one battle must agree on.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "castle/CastleFire.h"
#include "castle/CastleTiles.h"
#include "checkpoint/BattleCheckpoint.h"
#include "checkpoint/CheckpointFile.h"
#include "enemies/AttackWaves.h"
#include "enemies/EnemyUnit.h"
#include "heroes/PlayerUnit.h"
#include "lab/Bot.h"
#include "lab/Lab.h"
#include "platform/Files.h"
#include "platform/Runtime.h"
#include "platform/UI.h"
#include "replay/Player.h"
#include "replay/Recorder.h"
#include "report/BattleRecord.h"
#include "support/MapSession.h"

namespace support {

inline lab::Options battleOptions(const std::string& dir, int sub, uint64_t seed, const std::string& difficulty) {
    lab::Options o;
    o.scene = "battle";
    o.sub = sub;
    o.seed = seed;
    o.dataDir = dir;
    o.difficulty = difficulty;
    return o;
}

// A program run that opens a battle on the folder (or, with `continueBattle`, the folder's
// checkpoint, as the map's button does).
inline std::unique_ptr<lab::Session> battle(lab::Options o) {
    Loader::onLoaderCallback = nullptr;
    return std::make_unique<lab::Session>(o);
}
inline std::unique_ptr<lab::Session> battle(const std::filesystem::path& dir, int sub, uint64_t seed,
                                            const std::string& difficulty, bool continueBattle = false) {
    lab::Options o = battleOptions(dir.string(), sub, seed, difficulty);
    o.continueBattle = continueBattle;
    return battle(o);
}
inline std::unique_ptr<lab::Session> battle(const DataDir& dir, int sub, uint64_t seed, const std::string& difficulty,
                                            bool continueBattle = false) {
    return battle(dir.path, sub, seed, difficulty, continueBattle);
}

template <class T>
T* find(lab::Session& s) {
    if (!s.scene()) return nullptr;
    for (const auto& root : s.scene()->roots())
        if (T* c = root->getComponent<T>()) return c;
    return nullptr;
}

inline BattleCheckpoint& checkpointOf(lab::Session& s) { return *find<BattleCheckpoint>(s); }
inline AttackWaves& wavesOf(lab::Session& s) { return *find<AttackWaves>(s); }

inline bool ended() { return GameController::instance->victory || CommonData::instance->fireTiles.size() < 2; }

// Waves started so far, the first included.
inline int wavesStarted(lab::Session& s) {
    return checkpoint::wavesOfSubLocation(CommonData::instance->subLocation) - wavesOf(s).totalWavesLeft;
}

// The bot plays until the pause after wave k has been written to the folder.
inline bool playToPauseAfter(lab::Session& s, lab::BotPlayer& bot, int k, int maxFrames = 60 * 60 * 30) {
    BattleCheckpoint& c = checkpointOf(s);
    for (int f = 0; f < maxFrames && !ended(); ++f) {
        const int before = c.written();
        bot.act();
        s.step();
        if (c.written() > before && wavesStarted(s) == k) return true;
    }
    return false;
}

// The bot plays on until the battle is won or lost.
inline std::string playToEnd(lab::Session& s, lab::BotPlayer& bot, int maxFrames = 60 * 60 * 40) {
    for (int f = 0; f < maxFrames; ++f) {
        if (GameController::instance->victory) return "won";
        if (ended()) return "lost";
        bot.act();
        s.step();
    }
    return "timeout";
}

// What the player sees of a paused battle and what its parts hold, from the lab's state: all of
// it but the frame and the clock, the pause alerts (drawn by the pause's frames), the heroes'
// places (a finger may be holding one; the checkpoint keeps its tile), the harm numbers still
// floating up from the wave's last hits, the log of events, and the "Wave 9 / 16" label, which its
// counter writes each frame.
inline nlohmann::json comparable(nlohmann::json state) {
    for (const char* key :
         {"frame", "time", "events", "checkpoint", "saveFiles", "settings", "params", "pendingLoad", "playerShots",
          "superHitFields", "superHitBalls", "arcingSpikes", "enemyShots", "hitFeedback", "waveOfAllText", "replay"})
        state.erase(key);
    for (const char* key :
         {"attackPauseAlertButtonUp", "attackPauseAlertButtonDown", "pauseAlerImageUp", "pauseAlerImageDown"})
        state["AttackWaves"].erase(key);
    for (auto& unit : state["playerUnits"]) {
        unit.erase("x");
        unit.erase("y");
    }
    return state;
}

// The battle's moving parts and its random source after a frame, folded into one number.
inline uint64_t frameDigest() {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](double v) {
        uint64_t bits;
        static_assert(sizeof bits == sizeof v);
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    };
    const CommonData& cd = *CommonData::instance;
    mix(static_cast<double>(Random::state() >> 11));
    mix(cd.energy);
    for (const EnemyUnit* e : cd.enemyUnitsAll) {
        const Vec2 p = e->transform().position();
        mix(p.x);
        mix(p.y);
        mix(e->HP);
    }
    for (const PlayerUnit* u : cd.playerUnits) {
        mix(u->_unitType);
        mix(u->_unitMergeLevel);
        mix(u->attackTimer);
        mix(u->_unitStartPosition.x);
        mix(u->_unitStartPosition.y);
    }
    for (const CastleTiles* t : cd.castleTiles) mix(t->HP);
    for (const CastleFire* f : cd.fireTiles) mix(f->HP);
    return h;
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

}  // namespace support
