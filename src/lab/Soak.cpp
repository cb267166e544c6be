// The soak. It acts only through the real input paths (taps, finger drags, keys, a lost focus)
// and checks the battle's records every frame.
#include "lab/Soak.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/GameParams.h"
#include "castle/CastleTiles.h"
#include "enemies/EnemyUnit.h"
#include "flow/MapController.h"
#include "heroes/PlayerUnit.h"
#include "lab/Bot.h"
#include "lab/Lab.h"
#include "pause/PauseController.h"
#include "platform/Runtime.h"
#include "platform/UI.h"
#include "flow/MapLayout.h"
#include "flow/SceneIndex.h"

namespace lab {

std::string checkInvariants(Scene* scene) {
    CommonData* cd = CommonData::instance;
    if (!cd || cd->scene() != scene) return {};
    std::ostringstream err;
    std::map<Vec2, int> standing;
    for (const CastleTiles* t : cd->castleTiles) {
        ++standing[t->_position];
        const long inFree =
            std::count(cd->castlePointsWithNoUnits.begin(), cd->castlePointsWithNoUnits.end(), t->_position);
        if (inFree != (t->_playerUnit ? 0 : 1))
            err << "tile (" << t->_position.x << "," << t->_position.y << ") with" << (t->_playerUnit ? "" : "out")
                << " hero is " << inFree << " times in castlePointsWithNoUnits; ";
        if (t->_playerUnit && (t->_playerUnit->_unitStartPosition - t->_playerPosition).sqrMagnitude() > 1e-10f)
            err << "hero on tile (" << t->_position.x << "," << t->_position.y << ") stands elsewhere; ";
    }
    for (Vec2 p : cd->castlePointsWithNoUnits)
        if (!standing.count(p)) err << "free point (" << p.x << "," << p.y << ") has no tile; ";
    for (const PlatformMap* m : {&cd->platformTilesUp, &cd->platformTilesDown})
        for (const auto& [pos, value] : *m)
            if (value != (standing.count(pos) ? 1 : 0))
                err << "platform (" << pos.x << "," << pos.y << ") value " << value << "; ";
    for (const PlayerUnit* u : cd->playerUnits) {
        int carriers = 0;
        for (const CastleTiles* t : cd->castleTiles) carriers += t->_playerUnit == u;
        if (carriers != 1) err << "hero of type " << u->_unitType << " is on " << carriers << " tiles; ";
    }
    for (const auto& [side, list] : cd->enemyUnits)
        for (const EnemyUnit* e : list)
            if (!e->gameObject()->activeInHierarchy() || !e->isAlive())
                err << "dead enemy in target list " << side << "; ";
    return err.str();
}

namespace {

// Time control at random: pauses by the button, the keys and a lost focus, resumes, the
// settings panel, and changes of speed. (Restart and Map leave the battle: the chain's own way.)
void randomTimeControl(Session& s) {
    PauseController* pc = PauseController::instance;
    if (!pc || pc->scene() != s.scene()) return;
    auto tapNamed = [&s](const char* name) {
        if (Button* b = s.findButton(name); b && b->gameObject()->activeInHierarchy()) s.tap(screenOf(b), false);
    };
    const int t = Random::range(0, 1000);
    if (pc->isPaused()) {
        if (t < 40) tapNamed("resumeButton");
        else if (t < 50) s.scheduleKey(Key::Space);
        else if (t < 55) tapNamed("settingsButton");
        else if (t < 60) tapNamed("settingsBackButton");
    } else {
        if (t < 3) tapNamed("pauseButton");
        else if (t < 5) s.scheduleKey(Random::range(0, 2) ? Key::Escape : Key::P);
        else if (t < 6) s.scheduleFocusLoss();
        else if (t < 10) tapNamed("speedButton");
        else if (t < 12)
            s.scheduleKey(Random::range(0, 3) == 0 ? Key::Digit1 : Random::range(0, 2) ? Key::Digit2 : Key::Digit3);
    }
}

// Random input: taps on buttons and anywhere, drags between tiles, second fingers, and the
// time control.
void randomInput(Session& s) {
    CommonData* cd = CommonData::instance;
    GameController* gc = GameController::instance;
    if (!cd || !gc) return;
    randomTimeControl(s);
    const int roll = Random::range(0, 100);
    if (roll >= 12) return;
    std::vector<Button*> buttons = {gc->addUnitButton, gc->addCastleTileButton, gc->bonusHitButton};
    for (Button* b : gc->powerUpButtonsList) buttons.push_back(b);
    if (Button* a = s.findButton("interruptAttackWavePause")) buttons.push_back(a);
    if (Button* ok = s.findButton("tutorProcessor")) buttons.push_back(ok);
    const int f = s.frame() + 1;
    if (roll < 5) {
        Button* b = buttons[static_cast<size_t>(Random::range(0, static_cast<int>(buttons.size())))];
        s.tap(screenOf(b), false);
    } else if (roll < 9 && !cd->castleTiles.empty()) {
        const auto n = static_cast<int>(cd->castleTiles.size());
        CastleTiles* a = cd->castleTiles[static_cast<size_t>(Random::range(0, n))];
        CastleTiles* b = cd->castleTiles[static_cast<size_t>(Random::range(0, n))];
        FingerPath p;
        p.world = true;
        p.points = {{f, a->_playerPosition},
                    {f + Random::range(1, 8), b->_position + Vec2{Random::range(-3.0f, 3.0f), 0}},
                    {f + Random::range(9, 14), b->_position}};
        s.scheduleFinger(p);
    } else if (roll < 11) {
        FingerPath p;
        p.finger = 2;
        p.points = {{f, {Random::range(0.0f, 1080.0f), Random::range(0.0f, 2340.0f)}},
                    {f + Random::range(1, 20), {Random::range(0.0f, 1080.0f), Random::range(0.0f, 2340.0f)}}};
        s.scheduleFinger(p);
    } else {
        s.tap({Random::range(0.0f, 1080.0f), Random::range(0.0f, 2340.0f)}, false);
    }
}

}  // namespace

namespace {
// Where the soak is, for a crash report that replays exactly.
volatile std::sig_atomic_t g_soakFrame = 0;
char g_soakWhere[160] = "";

void reportCrash(int sig) {
    char buf[224];
    const int n = std::snprintf(buf, sizeof buf, "{\"crash\":%d,%s\"frame\":%d}\n", sig, g_soakWhere,
                                static_cast<int>(g_soakFrame));
    if (n > 0) (void)!::write(2, buf, static_cast<size_t>(n));
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// The soak's won battles: the bot with energy to spare buys what it wants when it wants it.
constexpr int kWinEnergy = 30000;
constexpr int kWinFrames = 40 * 60 * kFramesPerSecond;
// A scene switch, the loading screen included, takes far fewer frames; the story and the
// difficulty question on the map take a few hundred.
constexpr int kSwitchFrames = 3000;
// Battles played on one data folder before the soak starts over on a fresh one.
constexpr int kChain = 9;

// How a battle is reached: a program started in it, the map after the battle before, or a
// program started again on the same data folder (and then the map).
enum class Way { Start, Map, Restart };
const char* wayName(Way w) { return w == Way::Start ? "start" : w == Way::Map ? "map" : "restart"; }

int sceneOf(Session& s) { return s.app().scenes().activeSceneIndex(); }

// A data folder that outlives the sessions of one chain.
class ChainFolder {
public:
    ChainFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "orvel-soak-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) path = tmpl;
    }
    ~ChainFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    ChainFolder(const ChainFolder&) = delete;
    ChainFolder& operator=(const ChainFolder&) = delete;
    std::string path;
};

class Soak {
public:
    Soak(const SoakOptions& o, std::ostream& out) : _o(o), _out(out) {}

    int run() {
        int failures = 0, won = 0, lost = 0, cut = 0, left = 0;
        bool mustRestart = false;
        for (int i = 0; i < _o.battles; ++i) {
            const uint64_t seed = _o.seed + static_cast<uint64_t>(i);
            const int wanted = _o.sub >= 0 ? _o.sub : (i + i / kChain) % 3;
            const bool win = i % 3 == 2;
            Way way = i % kChain == 0 || !_session ? Way::Start : (mustRestart || i % 3 == 0) ? Way::Restart : Way::Map;
            std::snprintf(g_soakWhere, sizeof g_soakWhere,
                          "\"seed\":%llu,\"wanted\":%d,\"way\":\"%s\",\"replay\":\"--seed %llu --battles %d\",",
                          static_cast<unsigned long long>(seed), wanted, wayName(way),
                          static_cast<unsigned long long>(_o.seed + static_cast<uint64_t>(i - i % kChain)),
                          i % kChain + 1);
            _violation.clear();
            _at = -1;
            std::fill(std::begin(_framesAt), std::end(_framesAt), 0);
            nlohmann::json r{{"seed", seed}, {"way", wayName(way)}, {"bot", win}};
            const std::string outcome = battle(way, seed, wanted, win, (i / kChain) % 2 == 1, r);
            r["outcome"] = outcome;
            r["pausedFrames"] = _framesAt[0];
            r["framesAtSpeed"] = {_framesAt[1], _framesAt[2], _framesAt[3]};
            r["ok"] = _violation.empty();
            if (!_violation.empty()) {
                r["frame"] = _at;
                r["violation"] = _violation;
                ++failures;
            }
            won += outcome == "won";
            lost += outcome == "lost";
            cut += outcome == "cut";
            left += outcome == "left";
            // A battle over is left for the map; one left by the pause panel is on its way to
            // the map or to the same battle again; the others end with the program.
            mustRestart = outcome == "cut" || outcome == "none" || (outcome == "left" && !leftForTheMap());
            _out << r.dump() << "\n";
            if (!_violation.empty()) _session.reset();  // the next battle starts afresh
        }
        _session.reset();
        _folder.reset();
        _out << nlohmann::json{{"battles", _o.battles}, {"failures", failures}, {"won", won},
                               {"lost", lost},          {"cut", cut},           {"left", left}}
                    .dump()
             << "\n";
        return failures == 0 ? 0 : 1;
    }

private:
    // Reaches the battle, plays it and leaves it for the map when it is over. The outcome: won,
    // lost, cut (still on after its frames) or none (no battle was reached).
    std::string battle(Way way, uint64_t seed, int wanted, bool win, bool onMapFirst, nlohmann::json& r) {
        if (way == Way::Start || !_session) {
            // Every other chain starts as a player's first program run does: on the map, with
            // the story (whose last press starts the tutorial); the others in a battle.
            _session.reset();
            _folder = std::make_unique<ChainFolder>();
            Options so;
            so.scene = onMapFirst ? "map" : "battle";
            so.sub = wanted;
            so.seed = seed;
            so.dataDir = _folder->path;
            so.difficulty = _o.difficulty;
            so.extraEnergy = win ? kWinEnergy : 0;
            start(so);
            step(1);  // the scene's start-up
            if (onMapFirst && !enterVillage(wanted)) return "none";
        } else {
            if (way == Way::Restart) restart(seed);
            _session->setExtraEnergy(win ? kWinEnergy : 0);
            // A battle to win is the next village to open, when there is one.
            if (!enterVillage(win && _o.sub < 0 ? std::clamp(GameParams::achievedSubLocationStatic, 0, 2) : wanted))
                return "none";
        }
        Session& s = *_session;
        GameController* gc = GameController::instance;
        CommonData* cd = CommonData::instance;
        if (!gc || !cd) {
            fail("no battle after the way there");
            return "none";
        }
        if (!_violation.empty()) return "none";
        const int sub = cd->subLocation;
        const bool tutor = GameParams::isTutor;
        const int progressBefore = GameParams::achievedSubLocationStatic;
        r["sub"] = sub;
        r["tutor"] = tutor;
        const int start = s.frame();
        std::unique_ptr<BotPlayer> bot = win ? std::make_unique<BotPlayer>(s, "greedy") : nullptr;
        const int frames = win && !tutor ? kWinFrames : _o.frames;
        // Over when the message panel offers the way back (the tutorial stops the battle between
        // its steps without ending it).
        auto over = [&] { return usable(s.findButton("backToMenu")); };
        for (int f = 0; f < frames && _violation.empty() && gc == GameController::instance && !over(); ++f) {
            if (bot) bot->act();
            else randomInput(s);
            step(1);
        }
        r["frames"] = s.frame() - start;
        _session->setExtraEnergy(0);
        if (!_violation.empty()) return "none";
        // Left through the pause panel's Map or Restart: the chain goes on from where that leads.
        if (gc != GameController::instance) return "left";
        if (!over()) return "cut";
        const bool victory = gc->victory;
        // Back to the map through the message panel's button.
        for (int f = 0; f < kSwitchFrames && _violation.empty() && sceneOf(s) == scenes::kBattle; f += 5) {
            if (Button* back = s.findButton("backToMenu"); usable(back)) s.tap(screenOf(back), false);
            step(5);
        }
        if (!_violation.empty()) return "none";
        if (!runUntilMap()) {
            fail("still not on the map " + std::to_string(kSwitchFrames) + " frames after the battle");
            return "none";
        }
        // A won village opens the next one, and the data file keeps it (the next restart reads it).
        if (victory && !tutor && sub >= progressBefore && GameParams::achievedSubLocationStatic != sub + 1)
            fail("won village " + std::to_string(sub) + " at progress " + std::to_string(progressBefore) +
                 " left progress " + std::to_string(GameParams::achievedSubLocationStatic));
        return victory ? "won" : "lost";
    }

    void start(const Options& so) {
        _session = std::make_unique<Session>(so);
        _session->afterFrame = [this](Session& ss) {
            if (Scene* sc = ss.scene(); sc && sceneOf(ss) == scenes::kBattle)
                ++_framesAt[sc->paused() ? 0 : std::clamp(sc->gameSpeed(), 1, 3)];
            if (!_violation.empty()) return;
            _violation = checkInvariants(ss.scene());
            if (!_violation.empty()) _at = ss.frame();
        };
    }

    // The program quits (writing its files) and starts again on the same folder, on the map; the
    // progress it reads is the progress it had.
    void restart(uint64_t seed) {
        const int progress = GameParams::achievedSubLocationStatic;
        _session->app().quit();
        _session.reset();
        Options so;
        so.scene = "map";
        so.seed = seed;
        so.dataDir = _folder->path;
        so.difficulty = _o.difficulty;
        start(so);
        step(1);
        if (GameParams::achievedSubLocationStatic != progress)
            fail("progress " + std::to_string(progress) + " came back as " +
                 std::to_string(GameParams::achievedSubLocationStatic) + " after a restart");
    }

    // From the map into a battle: through the story and the difficulty question when they are
    // shown, then a tap on a village: the wanted one, or while it is locked the furthest open.
    bool enterVillage(int wanted) {
        Session& s = *_session;
        if (!runUntilMap()) {
            fail("no map to leave from");
            return false;
        }
        for (int f = 0; f < kSwitchFrames && _violation.empty(); f += 6) {
            const int scene = sceneOf(s);
            if (scene == scenes::kBattle && GameController::instance && GameController::instance->isStarted())
                return true;
            MapController* mc = MapController::instance;
            if (scene == scenes::kMap && mc && mc->scene() == s.scene()) {
                if (mc->storyCanvas && mc->storyCanvas->activeSelf()) {
                    if (!mc->isStoryPictureChangeOn) s.tap(scenes::map::kStoryPictureCentre, true);
                } else if (Button* answer = questionAnswer(s)) {
                    s.tap(screenOf(answer), false);
                } else {
                    int sub = std::clamp(wanted, 0, static_cast<int>(mc->subLocationPointsOnMap.size()) - 1);
                    while (sub > 0 && !mc->subLocationPointsOnMap[static_cast<size_t>(sub)]->activeInHierarchy()) --sub;
                    s.tap(scenes::map::kVillages[static_cast<size_t>(sub)], true);
                }
            }
            step(6);
        }
        if (_violation.empty()) fail("no battle " + std::to_string(kSwitchFrames) + " frames after leaving the map");
        return false;
    }

    // One of the difficulty question's answers while it is shown (none once it is answered).
    static Button* questionAnswer(Session& s) {
        for (const char* name : {"chooseClassicButton", "chooseRelaxedButton"})
            if (Button* b = s.findButton(name); usable(b)) return b;
        return nullptr;
    }

    // After a battle was left through the pause panel: true once the map shows, false once a
    // battle (the same one again) has started instead.
    bool leftForTheMap() {
        Session& s = *_session;
        for (int f = 0; f < kSwitchFrames && _violation.empty(); ++f) {
            if (sceneOf(s) == scenes::kMap && MapController::instance && MapController::instance->isStarted())
                return true;
            if (sceneOf(s) == scenes::kBattle && GameController::instance && GameController::instance->isStarted())
                return false;
            step(1);
        }
        return false;
    }

    bool runUntilMap() {
        Session& s = *_session;
        for (int f = 0; f < kSwitchFrames && _violation.empty(); ++f) {
            if (sceneOf(s) == scenes::kMap && MapController::instance && MapController::instance->isStarted())
                return true;
            step(1);
        }
        return false;
    }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            _session->step();
            g_soakFrame = _session->frame();
        }
    }

    void fail(const std::string& what) {
        if (!_violation.empty()) return;
        _violation = what;
        _at = _session ? _session->frame() : -1;
    }

    const SoakOptions& _o;
    std::ostream& _out;
    std::unique_ptr<ChainFolder> _folder;  // outlives the sessions on it
    std::unique_ptr<Session> _session;
    std::string _violation;
    int _at = -1;
    int _framesAt[4] = {0, 0, 0, 0};  // the battle's drawn frames paused (0) and at each speed
};

}  // namespace

int runSoak(const SoakOptions& o, std::ostream& out) {
    std::signal(SIGSEGV, reportCrash);
    std::signal(SIGABRT, reportCrash);
    std::signal(SIGFPE, reportCrash);
    return Soak(o, out).run();
}

}  // namespace lab
