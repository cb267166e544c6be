/*
 * Records a battle while it is played and hands it over when it ends. A battle scene's start takes
 * the settings and the random state; then each unpaused frame adds only what a replay could not
 * work out itself: changed input, outside draws from the random source, pauses, speed changes and
 * actions from outside. Digests are added at intervals. The end of the battle, or the start of
 * another scene, finishes the recording, which saves it if it is long enough and not too large,
 * and tells the listener.
 */
#include "replay/Recorder.h"

#include <ctime>

#include "battle/CommonData.h"
#include "battle/GameParams.h"
#include "castle/CastleFire.h"
#include "checkpoint/BattleCheckpoint.h"
#include "checkpoint/CheckpointFile.h"
#include "daily/DailyBattle.h"
#include "daily/DailyFile.h"
#include "feedback/Counters.h"
#include "platform/Files.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "replay/BattleDigest.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayStore.h"
#include "replay/ShareCode.h"
#include "report/BattleRecord.h"
#include "flow/SceneIndex.h"

#ifndef ORVEL_VERSION
#define ORVEL_VERSION "0"
#endif

namespace replay {

const char* thisGameVersion() { return ORVEL_VERSION; }

namespace {
// A battle left this early (a restart at once) is not worth a place in the list.
constexpr int kShortestKept = 60;

void summarise(ReplayData& d) {
    if (const BattleRecord* r = BattleRecord::current) {
        d.waveReached = r->waveReached();
        d.wavesInBattle = r->wavesInBattle();
        d.timePlayedMs = static_cast<int64_t>(r->timePlayed * 1000.0);
    }
    if (const CommonData* cd = CommonData::instance) {
        // Only tiles still alive count, so hit points below zero do not lower the sum: 3, -1 and 2
        // give 5.
        int lives = 0;
        for (const CastleFire* f : cd->fireTiles)
            if (f && f->HP > 0) lives += f->HP;
        d.fireLives = lives;
    }
}

// A rough size in bytes, enough to hold the recording under its limit: two keys and one touch
// weigh 4 + 2 + 12 = 18.
size_t weightOf(const InputFrame& in) { return 4 + in.keys.size() + 12 * (in.touches.size() + in.presses.size()); }
}  // namespace

Recorder::Recorder() {
    clock = [] { return static_cast<int64_t>(std::time(nullptr)); };
    current = this;
}

// A recorder made later may have taken the place already, and then it stays.
Recorder::~Recorder() {
    if (current == this) current = nullptr;
}

void Recorder::sceneStarting(Scene& scene) {
    // A recording still open here belongs to a scene that was left before its battle ended. It
    // must be finished before _data is cleared for the new one.
    if (_scene) finish(Outcome::Left);
    if (scene.buildIndex() != scenes::kBattle || GameParams::isTutor) return;
    _scene = &scene;
    _data = {};
    _data.gameVersion = thisGameVersion();
    _data.location = GameParams::locationStatic;
    _data.subLocation = GameParams::subLocationStatic;
    _data.endless = GameParams::isEndless;
    _data.megaHintShown = MegaAttackHint::shownThisRun;
    _data.difficulty = Settings::battleOverride.value_or(Settings::values.difficulty);
    // A continued battle keeps the difficulty it was saved with, whatever the settings say now,
    // and carries its checkpoint so the replay can start from the same point.
    if (BattleCheckpoint::continuing()) {
        _data.difficulty = BattleCheckpoint::pending->difficulty;
        _data.checkpoint = checkpoint::encode(*BattleCheckpoint::pending);
    }
    _data.daily = GameParams::isDaily && daily::playing() ? daily::playing()->date : daily;
    // Taken at the same point where the player sets it back, so the draws of the scene's start-up
    // repeat by themselves.
    _data.randomState = Random::state();
    _data.startedAt = clock ? clock() : 0;
    _last = {};
    _randomAfter = Random::state();
    _paused = false;
    _speed = scene.gameSpeed();
    _bytes = 64 + _data.checkpoint.size();
}

void Recorder::noteRandom() {
    // Something drew from the random source between the battle's frames (the soak's input does).
    if (Random::state() == _randomAfter) return;
    // frames is the number of the frame about to run, so the replay sets this state just before
    // that frame.
    _data.events.push_back({_data.frames, EventKind::RandomState, static_cast<int64_t>(Random::state()), {}});
    _randomAfter = Random::state();
    _bytes += 10;
}

void Recorder::beforeGameFrame(Scene& scene) {
    _battleFrame = &scene == _scene && !scene.paused();
    if (!_battleFrame) return;
    // The scene's start-up draws from the source as a replay's does.
    if (_data.frames == 0 && _data.events.empty()) _randomAfter = Random::state();
    noteRandom();
    if (_paused) {
        _data.events.push_back({_data.frames, EventKind::Resume, 0, {}});
        _paused = false;
    }
    if (scene.gameSpeed() != _speed) {
        _speed = scene.gameSpeed();
        _data.events.push_back({_data.frames, EventKind::Speed, _speed, {}});
    }
    InputFrame now = Input::frame();
    // Input that merely carries on from the last frame is not stored; the player works it out with
    // the same call. Both sides must keep using it alike.
    if (!(now == Input::carried(_last))) {
        _bytes += weightOf(now);
        _data.inputs.push_back({_data.frames, now});
    }
    _last = std::move(now);
}

void Recorder::afterGameFrame(Scene& scene) {
    if (!_battleFrame || &scene != _scene) return;
    _battleFrame = false;
    // From here on, frames is the count of finished frames and also the number of the next one,
    // which is what the pause event below is stamped with.
    ++_data.frames;
    _randomAfter = Random::state();
    if (scene.paused() && !_paused) {
        _paused = true;
        _data.events.push_back({_data.frames, EventKind::Pause, 0, {}});
    }
    // The summary is refreshed along with the digest because a battle that is left gets none at
    // its end: left at frame 700, it keeps the figures of frame 600.
    if (_data.frames % kDigestEveryFrames == 0) {
        _data.digests.push_back(digestOf(_data.frames));
        summarise(_data);
        _bytes += 8;
    }
    if (const BattleRecord* r = BattleRecord::current; r && r->ended) finish(r->won ? Outcome::Won : Outcome::Lost);
}

// The event is stored before the action runs, with the frame set here and not by the caller. Draws
// made by the action itself are not noted, as the replay repeats them by repeating the action;
// that is why _randomAfter is taken again at the end.
void Recorder::noteOutside(const Event& event, const std::function<void()>& action) {
    if (_scene && !_scene->paused()) {
        noteRandom();
        Event e = event;
        e.frame = _data.frames;
        _data.events.push_back(e);
        _bytes += 4 + e.name.size();
    }
    if (action) action();
    if (_scene) _randomAfter = Random::state();
}

void Recorder::finish(Outcome outcome) {
    Scene* scene = _scene;
    // Cleared first, so a second call for the same battle does nothing.
    _scene = nullptr;
    if (!scene) return;
    _data.outcome = outcome;
    if (outcome != Outcome::Left) {
        summarise(_data);
        // A battle that ends at frame 900 already has its digest from the interval; one that ends
        // at 950 gets a last one here.
        if (_data.digests.empty() || _data.digests.back().frame != _data.frames)
            _data.digests.push_back(digestOf(_data.frames));
    }
    _lastSaved.clear();
    // A battle that was left needs at least 60 frames to be kept; one won or lost is kept at any
    // length.
    const bool keep = outcome != Outcome::Left || _data.frames >= kShortestKept;
    if (writeFiles && keep && _bytes < kMaxBytes) _lastSaved = store::save(_data);
    // The day's results name the replay of their battle by its checksum.
    if (!_lastSaved.empty() && !_data.daily.empty() && outcome != Outcome::Left)
        daily::replayKept(_data.daily, shareCodeOf(files::readFileBytes(_lastSaved, kMaxBytes).data));
    // Called even when nothing was saved; the path is then empty.
    if (onFinished) onFinished(_data, _lastSaved);
}

}  // namespace replay
