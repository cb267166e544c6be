/*
 * Plays a replay in the real battle scene by borrowing the program's global state and giving it
 * back afterwards. begin() saves that state, points the data path at a scratch folder and hooks
 * the App: a Player becomes the frame tap and drawnFrame() the input feeder. From then on
 * drawnFrame() does the work of each drawn frame: it advances a seek, passes the viewer's fingers
 * to the controls, and applies pause and speed. A seek starts the battle over and runs it undrawn
 * up to the target. end() restores what was saved and loads the map, so leaving a replay has to go
 * through it.
 */
#include "replay/Watch.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "battle/GameParams.h"
#include "checkpoint/BattleCheckpoint.h"
#include "checkpoint/CheckpointFile.h"
#include "feedback/Counters.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/UI.h"
#include "replay/Player.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayStore.h"
#include "replay/ReplayTexts.h"
#include "flow/SceneIndex.h"
#include "settings/Settings.h"
#include "records/RecordsFile.h"
#include "tips/BattleTips.h"

namespace replay {

namespace {

// What the game had before watching began. Each field is filled in begin() and written back in
// end(); another global that a battle changes needs a line in both.
struct Saved {
    FrameTap* tap = nullptr;
    std::function<void()> feeder;
    std::string dataPath;
    int achievedLocation = 0, achievedSubLocation = 0, subLocation = 0, location = 0;
    bool firstEverLoadIsDone = false, isTutor = false;
    SettingsValues settings;
    std::optional<Difficulty> override;
    bool megaHint = false;
    bool tipsQuiet = false;
    records::Book records;
};

// One for the whole program. It owns the Player, while the App's frame tap holds only a bare
// pointer to it.
struct State {
    bool active = false;
    ReplayData data;
    std::unique_ptr<Player> player;
    Saved saved;
    bool paused = false;
    int speedIndex = 0;
    int seekTarget = -1;  // >= 0 while a seek runs
    int seekFrom = 0;
    std::vector<Watch::Control> controls;
    // Holds indices rather than pointers, so one left over from replaced controls can be checked
    // against the size of the new list.
    std::map<long, size_t> held;  // finger -> control it went down on
};

State& st() {
    static State s;
    return s;
}

// Starts the battle from its beginning, for begin() and for each seek. The globals are set before
// the scene is loaded because the new battle takes its setup from them.
void startPlayer() {
    State& s = st();
    App* app = App::current();
    s.player = std::make_unique<Player>(s.data);
    // The assignment above destroyed the previous Player, so the tap must move to the new one
    // before any frame runs.
    app->frameTap = s.player.get();
    GameParams::subLocationStatic = s.data.subLocation;
    GameParams::locationStatic = s.data.location;
    GameParams::isTutor = false;
    // A watched daily battle counts into no day: its random state is the replay's to set.
    GameParams::isDaily = false;
    Settings::battleOverride = s.data.difficulty;
    // A checkpoint left waiting by the player's own game would otherwise start the watched battle
    // from the wrong place.
    BattleCheckpoint::pending.reset();
    if (!s.data.checkpoint.empty())
        if (const checkpoint::Decoded cp = checkpoint::decode(s.data.checkpoint); cp.data)
            BattleCheckpoint::beginContinue(*cp.data);
    app->scenes().loadScene(scenes::kBattle);
}

Vec2 canvasPoint(GameObject* o, Vec2 screen) { return ui::screenToCanvas(screen, ui::scalerOf(o)); }

// How far along the control the finger is, from 0 to 1: in a box starting at 100 and 400 wide, a
// finger at 300 gives 0.5. Past either end it stays at that end, so a drag may leave the box.
float along(GameObject* o, Vec2 screen) {
    const auto* r = o->getComponent<UIRect>();
    if (!r) return 0.0f;
    const Rect box = r->rect();
    const float t = box.w > 0 ? (canvasPoint(o, screen).x - box.x) / box.w : 0.0f;
    return std::clamp(t, 0.0f, 1.0f);
}

int controlAt(Vec2 screen) {
    const auto& cs = st().controls;
    // Goes from the last control to the first, so of two that overlap the later one takes the
    // finger. Testing before the decrement lets the unsigned index stop at 0 and copes with an
    // empty list.
    for (size_t i = cs.size(); i-- > 0;) {
        GameObject* o = cs[i].object;
        const auto* r = o ? o->getComponent<UIRect>() : nullptr;
        if (r && o->activeInHierarchy() && r->contains(canvasPoint(o, screen))) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

bool Watch::active() { return st().active; }
// Points into the shared state: the next begin() overwrites what it refers to.
const ReplayData* Watch::data() { return st().active ? &st().data : nullptr; }
Player* Watch::player() { return st().player.get(); }
bool Watch::paused() { return st().paused; }
// Only flips the flag; drawnFrame() passes it to the scene.
void Watch::togglePause() { st().paused = !st().paused; }
int Watch::speed() { return kSpeeds[st().speedIndex]; }
// Steps through the speeds 0 to 3 by index and wraps to the first.
void Watch::cycleSpeed() { st().speedIndex = (st().speedIndex + 1) % 4; }
bool Watch::seeking() { return st().seekTarget >= 0; }

float Watch::seekProgress() {
    const State& s = st();
    if (s.seekTarget < 0 || !s.player) return 0.0f;
    // Frame 300 on the way to 1200 gives 0.25. A target of 0 counts as reached, which also avoids
    // dividing by it.
    return s.seekTarget > 0 ? std::min(1.0f, static_cast<float>(s.player->frame()) / static_cast<float>(s.seekTarget))
                            : 1.0f;
}

bool Watch::begin(const ReplayData& data) {
    App* app = App::current();
    if (!app) return false;
    State& s = st();
    // Only when nothing is being watched yet. A begin() during a replay would otherwise save the
    // replay's own values and the scratch path as the player's.
    if (!s.active) {
        s.saved.tap = app->frameTap;
        s.saved.feeder = app->inputFeeder;
        s.saved.dataPath = files::persistentDataPath();
        s.saved.achievedLocation = GameParams::achievedLocationStatic;
        s.saved.achievedSubLocation = GameParams::achievedSubLocationStatic;
        s.saved.subLocation = GameParams::subLocationStatic;
        s.saved.location = GameParams::locationStatic;
        s.saved.firstEverLoadIsDone = GameParams::firstEverLoadIsDone;
        s.saved.isTutor = GameParams::isTutor;
        s.saved.settings = Settings::values;
        s.saved.override = Settings::battleOverride;
        s.saved.megaHint = MegaAttackHint::shownThisRun;
        s.saved.tipsQuiet = BattleTips::quiet;
        // Read from the player's own folder before the scratch one takes its place.
        s.saved.records = records::book();
    }
    // A tip waits for a press the viewer cannot give, and is the player's to see in a battle.
    BattleTips::quiet = true;
    s.active = true;
    // startPlayer() builds the Player from this copy, so it must be in place first; the caller's
    // data may go away afterwards.
    s.data = data;
    s.paused = false;
    s.speedIndex = 0;
    s.seekTarget = -1;
    s.held.clear();
    // Whatever the watched battle writes goes into a scratch folder, emptied each time.
    if (!s.saved.dataPath.empty()) {
        // Built from the saved path, not the current one, which is already the scratch folder when
        // a second replay begins during a first.
        const std::string replays = files::join(s.saved.dataPath, store::kFolderName);
        const std::string scratch = files::join(replays, "watching");
        files::makeFolder(replays);
        files::makeFolder(scratch);
        for (const std::string& name : files::listFiles(scratch)) files::removeFile(files::join(scratch, name));
        // Switched only after the records were read and the scratch folder was emptied.
        files::setPersistentDataPath(scratch);
    }
    app->inputFeeder = [] { drawnFrame(); };
    startPlayer();
    return true;
}

void Watch::end() {
    State& s = st();
    // A second call must not write the saved values over what the player has changed since the
    // first.
    if (!s.active) return;
    App* app = App::current();
    // Cleared early because drawnFrame() looks at it after a control's press, to learn that the
    // replay was left.
    s.active = false;
    s.controls.clear();
    if (app) {
        // The tap goes back before the Player is destroyed below, so the App is not left pointing
        // at it.
        app->frameTap = s.saved.tap;
        app->inputFeeder = s.saved.feeder;
    }
    if (!s.saved.dataPath.empty()) files::setPersistentDataPath(s.saved.dataPath);
    GameParams::achievedLocationStatic = s.saved.achievedLocation;
    GameParams::achievedSubLocationStatic = s.saved.achievedSubLocation;
    GameParams::subLocationStatic = s.saved.subLocation;
    GameParams::locationStatic = s.saved.location;
    GameParams::firstEverLoadIsDone = s.saved.firstEverLoadIsDone;
    GameParams::isTutor = s.saved.isTutor;
    Settings::values = s.saved.settings;
    Settings::battleOverride = s.saved.override;
    MegaAttackHint::shownThisRun = s.saved.megaHint;
    BattleTips::quiet = s.saved.tipsQuiet;
    // The watched battle counted into the book in memory; another player's replay would have
    // left their records there for the next battle to write.
    records::book() = s.saved.records;
    records::clearLastMarks();
    BattleCheckpoint::pending.reset();
    s.player.reset();
    if (app) app->scenes().loadScene(scenes::kMap);
}

// Starts again from frame 0 even for a later moment, as the battle can only be played forwards.
// This sets the target; drawnFrame() does the running. Pause and speed are kept for when the
// target is reached.
void Watch::seekTo(int frame) {
    State& s = st();
    if (!s.active) return;
    s.seekTarget = std::clamp(frame, 0, s.data.frames);
    s.controls.clear();  // the new scene builds its own
    startPlayer();
}

void Watch::setControls(std::vector<Control> controls) {
    st().controls = std::move(controls);
    // The fingers held refer to the old controls by index, and would now point at others.
    st().held.clear();
}

std::string Watch::verdict() {
    const State& s = st();
    if (!s.active || !s.player) return {};
    const bool otherVersion = s.data.gameVersion != thisGameVersion();
    // Tested before finished(), so a replay that went differently is never reported as matched,
    // and the viewer is told while it still plays. Until either holds the verdict is empty.
    if (s.player->firstMismatch() >= 0) return replayText::differsFrom(s.player->firstMismatch(), otherVersion);
    if (s.player->finished()) return replayText::matched();
    return {};
}

void Watch::drawnFrame() {
    State& s = st();
    App* app = App::current();
    if (!s.active || !app) return;
    Scene* scene = app->scenes().activeScene();
    // False while the active scene is not the Player's own, as may be the case just after a seek
    // has asked for a new one.
    const bool ours = scene && s.player && scene == s.player->scene();
    if (ours && s.seekTarget >= 0) {
        // A slice of the seek: the battle runs undrawn, then waits paused for the next slice.
        scene->setPaused(false);
        const int left = s.seekTarget - s.player->frame();
        // At most kSeekSlice frames per drawn frame, so a long seek leaves time to draw its
        // progress.
        if (left > 0) app->runGameFrames(std::min(left, kSeekSlice));
        if (s.player->frame() >= s.seekTarget) s.seekTarget = -1;
    }
    // The viewer's fingers: the replay's controls only.
    for (const Touch& t : Input::pressesThisFrame()) {
        if (t.phase == TouchPhase::Began) {
            const int c = controlAt(t.position);
            if (c >= 0) s.held[t.fingerId] = static_cast<size_t>(c);
            // A slider follows the finger from the moment it goes down, before any movement.
            if (c >= 0 && s.controls[static_cast<size_t>(c)].drag)
                s.controls[static_cast<size_t>(c)].drag(along(s.controls[static_cast<size_t>(c)].object, t.position));
        } else if (t.phase == TouchPhase::Ended) {
            auto it = s.held.find(t.fingerId);
            if (it == s.held.end()) continue;
            const size_t c = it->second;
            // Taken out before the control acts, since a press or a seek may replace the controls
            // and clear this map.
            s.held.erase(it);
            if (c >= s.controls.size()) continue;
            Control& control = s.controls[c];
            if (control.drag) {
                // The seek waits for the lift, because each one restarts the battle; moving only
                // calls drag. Lifted halfway along a replay of 7200 frames, it goes to frame 3600.
                seekTo(static_cast<int>(along(control.object, t.position) * static_cast<float>(s.data.frames)));
                // seekTo() has cleared the controls, so the other fingers of this frame have
                // nothing left to act on.
                break;
            }
            // A finger that slides off before lifting presses nothing.
            if (controlAt(t.position) == static_cast<int>(c) && control.press) {
                control.press();
                if (!s.active) return;  // Exit
            }
        }
    }
    for (const Touch& t : Input::touches()) {
        if (t.phase != TouchPhase::Moved) continue;
        auto it = s.held.find(t.fingerId);
        // The size is checked again because a seek above may have emptied the controls.
        if (it != s.held.end() && it->second < s.controls.size() && s.controls[it->second].drag)
            s.controls[it->second].drag(along(s.controls[it->second].object, t.position));
    }
    // Nothing of the viewer's is left for the next drawn frame to see again.
    Input::setFrame(Input::carried(Input::frame()));
    if (!s.active) return;
    // Compared afresh rather than through ours: a seek above may have put a new Player in place,
    // and then this scene is no longer its battle.
    if (scene && scene == (s.player ? s.player->scene() : nullptr)) {
        // A battle that was left stops in the middle, so it is held at its last recorded frame
        // instead of running on without the player's input.
        const bool hold = s.paused || s.seekTarget >= 0 || (s.player->finished() && s.data.outcome == Outcome::Left);
        scene->setPaused(hold);
        scene->setGameSpeed(speed());
    }
}

}  // namespace replay
