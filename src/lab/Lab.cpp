#include "lab/Lab.h"
#include "tips/BattleTips.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/GameParams.h"
#include "checkpoint/BattleCheckpoint.h"
#include "checkpoint/CheckpointFile.h"
#include "daily/DailyBattle.h"
#include "daily/DailyFile.h"
#include "enemies/AttackWaves.h"
#include "flow/Loader.h"
#include "flow/SaveAndLoad.h"
#include "pause/PauseController.h"
#include "records/RecordsFile.h"
#include "platform/Analytics.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/UI.h"
#include "feedback/Counters.h"
#include "platform/FileExchange.h"
#include "replay/Recorder.h"
#include "report/BattleReport.h"
#include "scenes/Scenes.h"
#include "settings/Settings.h"

namespace lab {

namespace {
int sceneIndex(const std::string& name) {
    if (name == "map") return scenes::kMap;
    if (name == "loading") return scenes::kLoading;
    return scenes::kBattle;
}

std::string makeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "orvel-lab-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return std::filesystem::temp_directory_path().string();
    return tmpl;
}
}  // namespace

Session::Session(const Options& options) : _extraEnergy(options.extraEnergy) {
    _dataDir = options.dataDir;
    if (_dataDir.empty()) {
        _dataDir = makeTempDir();
        _ownDataDir = true;
    } else {
        // A folder that cannot be made leaves the game without one: it plays without saving.
        std::error_code ec;
        std::filesystem::create_directories(_dataDir, ec);
    }
    AppOptions a;
    a.headless = true;
    a.randomSeed = false;
    a.seed = options.seed;
    a.dataDir = _dataDir;
    a.analyticsMode = "memory";
    _ownApp = std::make_unique<App>(a);
    _app = _ownApp.get();
    _app->inputFeeder = [this] { feedInput(); };
    if (options.frameTap) {
        _app->frameTap = options.frameTap;
    } else {
        _recorder = std::make_unique<replay::Recorder>();
        if (options.clock > 0) _recorder->clock = [t = options.clock] { return t; };
        _app->frameTap = _recorder.get();
    }
    browser::setHandler([](const std::string&) { return true; });

    GameParams::resetForNewRun();
    SaveAndLoad::resetForNewRun();
    records::resetForNewRun();
    Loader::onLoaderCallback = nullptr;  // a previous session's loading screen is gone
    GameParams::locationStatic = 0;
    GameParams::subLocationStatic = options.sub;
    GameParams::isTutor = options.tutor;
    GameParams::isEndless = options.endless && !options.tutor;
    GameParams::language = options.language;
    // The program reads the data file on its map before any battle; a session that starts
    // elsewhere reads it here, so leaving for the map never writes back a progress of 0.
    if (sceneIndex(options.scene) != scenes::kMap) SaveAndLoad().LoadSavedDataFromFile();
    Settings::resetForNewRun();
    MegaAttackHint::shownThisRun = false;
    // A choice the lab makes is the player's: the file is read first (so an unreadable one stays
    // untouched and the other settings keep their values), then the choice applies over it.
    if (!options.difficulty.empty() || options.musicVolume >= 0 || options.effectsVolume >= 0 ||
        !options.damageNumbers.empty() || !options.tips.empty())
        Settings::load();
    if (!options.difficulty.empty()) {
        Settings::values.difficulty = options.difficulty == "relaxed" ? Difficulty::Relaxed : Difficulty::Classic;
        Settings::values.difficultyChosen = true;
    }
    if (options.musicVolume >= 0 || options.effectsVolume >= 0)
        Settings::setVolumes(options.musicVolume >= 0 ? options.musicVolume : Settings::values.musicVolume,
                             options.effectsVolume >= 0 ? options.effectsVolume : Settings::values.effectsVolume);
    if (!options.damageNumbers.empty()) Settings::values.damageNumbers = options.damageNumbers == "on";
    if (!options.tips.empty()) Settings::values.tips = options.tips == "on";
    BattleTips::quiet = options.tips.empty();
    scenes::registerAll(_app->scenes());
    BattleCheckpoint::pending.reset();  // a previous session's Continue is gone
    int first = sceneIndex(options.scene);
    daily::setToday(options.date);
    daily::resetForNewRun();
    daily::leave();
    if (options.daily && !options.tutor && options.checkpointText.empty() && !options.continueBattle)
        if (const std::optional<daily::Battle> battle = daily::battleOf(daily::today())) {
            daily::prepare(*battle);
            first = scenes::kBattle;
        }
    if (!options.checkpointText.empty()) {
        const checkpoint::Decoded saved = checkpoint::decode(options.checkpointText);
        if (saved.data) {
            BattleCheckpoint::beginContinue(*saved.data);
            first = scenes::kBattle;
        }
    } else if (options.continueBattle) {
        const checkpoint::ReadResult saved = checkpoint::read();
        if (saved.status == checkpoint::Status::Loaded) {
            BattleCheckpoint::beginContinue(saved.data);
            first = scenes::kBattle;
        }
    }
    _app->scenes().loadScene(first);
    _app->scenes().applyPendingLoad();
    if (options.speed > 1)
        if (PauseController* pc = PauseController::instance; pc && pc->scene() == scene()) pc->setSpeed(options.speed);
}

checkpoint::ReadResult readCheckpointAsTheGameDoes(const std::string& dataDir) {
    files::setPersistentDataPath(dataDir);
    GameParams::resetForNewRun();
    SaveAndLoad::resetForNewRun();
    SaveAndLoad().LoadSavedDataFromFile();
    checkpoint::ReadResult r = checkpoint::read();
    SaveAndLoad::resetForNewRun();
    return r;
}

Session::Session(App& running) : _app(&running), _dataDir(files::persistentDataPath()) {}

Session::~Session() {
    if (!_ownApp) return;
    _ownApp.reset();
    _recorder.reset();
    browser::setHandler(nullptr);
    if (_ownDataDir) {
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }
}

void Session::run(int frames) {
    for (int i = 0; i < frames; ++i) {
        ++_frame;
        exchange::deliverPending();  // a file chosen in the last frame, as the page hands it over
        _app->runFrame();
        if (_extraEnergy > 0) giveExtraEnergy();
        auto range = _presses.equal_range(_frame);
        for (auto it = range.first; it != range.second; ++it) press(it->second);
        if (afterFrame) afterFrame(*this);
    }
}

void Session::giveExtraEnergy() {
    // Once per battle scene, after the controller's start has set the starting energy. A battle
    // is left only for another scene (the map, the loading screen), seen here for a frame at
    // least: forgetting the last battle then keeps a new one at the same address from passing
    // unseen.
    const Scene* now = scene();
    GameController* gc = GameController::instance;
    if (!gc || gc->scene() != now) _energyScene = nullptr;
    if (!now || now == _energyScene || !gc || !CommonData::instance || gc->scene() != now || !gc->isStarted()) return;
    _energyScene = now;
    auto give = [this, gc] {
        CommonData::instance->energy += _extraEnergy;
        gc->incrementEnergy(0);  // labels and buttons; no charge for the mega attack
    };
    if (_recorder) _recorder->noteOutside({0, replay::EventKind::ExtraEnergy, _extraEnergy, {}}, give);
    else give();
}

void Session::feedInput() {
    // Fingers scheduled for the frame about to run: down at a path's
    // first point, a straight move between points, one step per frame, up at its last point.
    const int f = _frame;  // run() has already counted the frame about to run
    auto keys = _keys.equal_range(f);
    for (auto it = keys.first; it != keys.second; ++it) Input::keyDown(it->second);
    _keys.erase(keys.first, keys.second);
    if (std::erase(_focusLosses, f) > 0) Input::loseFocus();
    Camera* cam = scene() ? scene()->mainCamera : nullptr;
    for (auto it = _fingers.begin(); it != _fingers.end();) {
        const auto& pts = it->points;
        auto toScreen = [&](Vec2 p) { return it->world && cam ? cam->worldToScreen(p) : p; };
        const int first = pts.front().first, last = pts.back().first;
        if (f == first) {
            Input::fingerDown(it->finger, toScreen(pts.front().second));
        } else if (f > first && f <= last) {
            for (size_t k = 1; k < pts.size(); ++k) {
                if (f > pts[k - 1].first && f <= pts[k].first) {
                    const float t =
                        static_cast<float>(f - pts[k - 1].first) / static_cast<float>(pts[k].first - pts[k - 1].first);
                    const Vec2 p = toScreen(pts[k - 1].second + (pts[k].second - pts[k - 1].second) * t);
                    if (f == last) Input::fingerUp(it->finger, p);
                    else Input::fingerMove(it->finger, p);
                    break;
                }
            }
        }
        it = f >= last ? _fingers.erase(it) : it + 1;
    }
}

void Session::tap(Vec2 point, bool world, long finger) {
    FingerPath p;
    p.finger = finger;
    p.world = world;
    p.points = {{_frame + 1, point}, {_frame + 2, point}};
    _fingers.push_back(p);
}

void Session::schedulePress(const std::string& name, int frame) { _presses.emplace(frame, name); }

void Session::scheduleKey(Key key, int frame) { _keys.emplace(frame > 0 ? frame : _frame + 1, key); }

void Session::scheduleFocusLoss(int frame) { _focusLosses.push_back(frame > 0 ? frame : _frame + 1); }

void Session::scheduleFinger(const FingerPath& path) {
    if (path.points.empty()) return;
    FingerPath p = path;
    // A single point is a tap: lifted one frame later.
    if (p.points.size() == 1 || p.points.back().first <= p.points.front().first)
        p.points = {p.points.front(), {p.points.front().first + 1, p.points.back().second}};
    _fingers.push_back(p);
}

Button* Session::findButton(const std::string& name) const {
    GameController* gc = GameController::instance;
    if (!gc || !gc->gameObject() || gc->scene() != const_cast<Session*>(this)->scene()) gc = nullptr;
    if (gc) {
        if (name == "addUnitButton") return gc->addUnitButton;
        if (name == "addCastleTileButton") return gc->addCastleTileButton;
        if (name == "bonusHitButton") return gc->bonusHitButton;
        const std::string pu = "poweUpUnits:";
        if (name.rfind(pu, 0) == 0) {
            size_t slot = 0;
            const char* end = name.data() + name.size();
            const auto [at, ec] = std::from_chars(name.data() + pu.size(), end, slot);
            if (ec == std::errc() && at == end && slot < gc->powerUpButtonsList.size())
                return gc->powerUpButtonsList[slot];
            return nullptr;
        }
        if (name == "backToMenu") {
            // Once the report is up it covers the message panel: its Map button is the way back.
            if (Scene* s = const_cast<Session*>(this)->scene())
                for (const auto& r : s->roots())
                    if (auto* report = r->getComponent<BattleReport>(); report && report->shown() && report->mapButton)
                        return report->mapButton;
            if (gc->messagePanel)
                if (GameObject* b = gc->messagePanel->find("backToMenuButton")) return b->getComponent<Button>();
        }
        if (name == "tutorProcessor" && gc->tutorMessageOkButton)
            return gc->tutorMessageOkButton->getComponent<Button>();
    }
    // The pause alerts: whichever is shown. Read off the scheduler: a search by name walks every
    // pooled object of the scene, and the bot asks on most frames.
    if (name == "interruptAttackWavePause" || name == "attackPauseAlertButtonUp" ||
        name == "attackPauseAlertButtonDown") {
        AttackWaves* waves = nullptr;
        if (Scene* s = const_cast<Session*>(this)->scene())
            for (const auto& r : s->roots())
                if ((waves = r->getComponent<AttackWaves>())) break;
        if (!waves) return nullptr;
        auto buttonOf = [](GameObject* o) { return o ? o->getComponent<Button>() : nullptr; };
        if (name == "attackPauseAlertButtonUp") return buttonOf(waves->attackPauseAlertButtonUp);
        if (name == "attackPauseAlertButtonDown") return buttonOf(waves->attackPauseAlertButtonDown);
        for (GameObject* alert : {waves->attackPauseAlertButtonUp, waves->attackPauseAlertButtonDown})
            if (Button* b = buttonOf(alert); b && alert->activeInHierarchy()) return b;
        return nullptr;
    }
    // Any other button by its object name, searched in the scene.
    if (Scene* s = const_cast<Session*>(this)->scene()) {
        std::vector<Button*> all;
        for (const auto& r : s->roots()) r->getComponentsInChildren(all);
        for (Button* b : all)
            if (b->gameObject()->name == name) return b;
    }
    return nullptr;
}

std::vector<std::string> Session::buttonNames() const {
    return {"addUnitButton", "addCastleTileButton", "bonusHitButton",           "poweUpUnits:0..4",
            "backToMenu",    "tutorProcessor",      "interruptAttackWavePause", "(any button by its object name)"};
}

bool Session::press(const std::string& name) {
    Button* b = findButton(name);
    if (!b) return false;
    // A paused game is pressed only on what lies on top: the pause panel, not the battle under it.
    if (Scene* s = scene(); s && s->paused()) {
        const auto* rect = b->gameObject()->getComponent<UIRect>();
        if (!rect) return false;
        const Vec2 at = ui::canvasToScreen(rect->rect().center(), ui::scalerOf(b->gameObject()));
        if (ui::pick(*s, at) != b->gameObject()) return false;
    }
    bool pressed = false;
    if (_recorder) _recorder->noteOutside({0, replay::EventKind::Press, 0, name}, [&] { pressed = b->press(); });
    else pressed = b->press();
    return pressed;
}

std::vector<std::string> Session::events() const {
    if (auto* rec = dynamic_cast<RecordingAnalytics*>(&AnalyticsService::current())) return rec->events();
    return {};
}

nlohmann::json Session::state() const {
    nlohmann::json out;
    out["frame"] = _ownApp ? _frame : static_cast<int>(Time::frameCount());
    out["lab"] = {{"extraEnergy", _extraEnergy}};
    out["time"] = Time::time();
    out["scene"] = _app->scenes().activeSceneIndex();
    out["assets"] = Assets::root();  // the folder the sprites and sounds come from
    addBattleState(*this, out);
    addCastleState(*this, out);
    addHeroState(*this, out);
    addEnemyState(*this, out);
    addFlowState(*this, out);
    addPauseState(*this, out);
    addReportState(*this, out);
    addRecordsState(*this, out);
    addReplayState(*this, out);
    addReplayListState(*this, out);
    addDailyState(*this, out);
    addPageFilesState(out);
    out["events"] = events();
    return out;
}

bool Session::screenshot(const std::string& pngPath) { return _app->saveScreenshot(pngPath); }

}  // namespace lab
