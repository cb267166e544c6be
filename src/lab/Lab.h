#pragma once
// The developers' window into the running game, headless: start a scene with a seed and a data
// folder, advance frames, feed presses and fingers at given frames, read the state as JSON, save
// a PNG of the screen. The command-line tool (main.cpp), the tests and the bot all use it.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "checkpoint/CheckpointFile.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Math.h"

class Button;
class FrameTap;
namespace replay {
class Recorder;
}

namespace lab {

// One finger's path: points (screen pixels, y up, or world units) reached at given frames.
struct FingerPath {
    long finger = 1;
    bool world = false;                        // points are world coordinates
    std::vector<std::pair<int, Vec2>> points;  // (frame, point); down at the first, up at the last
};

struct Options {
    std::string scene = "battle";  // battle, map or loading
    int sub = 0;
    bool tutor = false;
    uint64_t seed = 1;
    std::string dataDir;  // empty: a fresh temporary folder
    bool fresh = false;   // set GameParams as a fresh program start would
    int language = 0;     // 0 English, 1 Russian, 2 Spanish (a preference file may change it)
    // "classic" or "relaxed" makes that the player's choice; empty: Classic, and a map session
    // reads the settings file as the program would.
    std::string difficulty;
    // Energy added to every battle of the session once its start-up has run (the soak's won
    // battles); the game's own starting energy is left as it is.
    int extraEnergy = 0;
    int speed = 1;  // the battle's game speed from its first frame: 1, 2 or 3
    // 0 to 100: the player's music and effects volumes, taken as chosen (as a difficulty is);
    // -1: 100 %, or what a map session reads from the settings file.
    int musicVolume = -1;
    int effectsVolume = -1;
    // "on" or "off" sets the "Damage numbers" setting (and, like --difficulty, the settings
    // file is then not read); empty: as the file says.
    std::string damageNumbers;
    // "on" or "off" sets the "Tips" setting the same way; empty: as the file says.
    std::string tips;
    // Start from the data folder's checkpoint the way the map's Continue button does (a battle
    // scene; nothing happens when the folder holds no checkpoint that can be read).
    bool continueBattle = false;
    // The battle is endless (as the map's Endless entry starts it).
    bool endless = false;
    // Today's date for the daily battle ("YYYY-MM-DD", UTC); empty: the clock's. `daily` starts
    // the battle of that date as the map's Daily battle button does.
    std::string date;
    bool daily = false;
    // The checkpoint file's text to continue from instead of the data folder's (a replay's).
    std::string checkpointText;
    // Drives the app's frames instead of the session's own recorder (a replay's player).
    FrameTap* frameTap = nullptr;
    // The recorder's clock (seconds since 1970) and the daily battle's date; 0 / empty: the
    // real clock, no daily battle.
    int64_t clock = 0;
};

class Session {
public:
    explicit Session(const Options& options);
    // Reads a running game it does not own (the browser page's): state() and the finders only;
    // it feeds no input and runs no frames.
    explicit Session(App& running);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    App& app() { return *_app; }
    Scene* scene() { return _app->scenes().activeScene(); }
    int frame() const { return _frame; }
    const std::string& dataDir() const { return _dataDir; }

    // Advances n frames, feeding what is scheduled for each.
    void run(int frames);
    void step() { run(1); }

    // A press of a button by its field name ("addUnitButton", "poweUpUnits:2", ...), now or at
    // a frame. False when no such button is shown.
    bool press(const std::string& name);
    void schedulePress(const std::string& name, int frame);
    void scheduleFinger(const FingerPath& path);
    // A tap (down this frame, up the next) at a screen or world point.
    void tap(Vec2 point, bool world, long finger = 1);
    // A key that goes down, or the window's focus lost, in the frame `frame` (the next: 0).
    void scheduleKey(Key key, int frame = 0);
    void scheduleFocusLoss(int frame = 0);

    // The buttons the lab can press, by field name.
    Button* findButton(const std::string& name) const;
    std::vector<std::string> buttonNames() const;

    // The session's recorder (null when a replay drives the frames or when observing).
    replay::Recorder* recorder() { return _recorder.get(); }

    int extraEnergy() const { return _extraEnergy; }
    void setExtraEnergy(int energy) { _extraEnergy = energy; }

    nlohmann::json state() const;
    bool screenshot(const std::string& pngPath);

    // Analytics events reported so far, in order.
    std::vector<std::string> events() const;

    // Called after each frame (the soak's invariant checks, the bot's decisions).
    std::function<void(Session&)> afterFrame;

private:
    void feedInput();
    void giveExtraEnergy();

    std::unique_ptr<replay::Recorder> _recorder;  // records the session's battles
    std::unique_ptr<App> _ownApp;                 // null when observing
    App* _app = nullptr;
    int _extraEnergy = 0;
    const Scene* _energyScene = nullptr;  // the battle last given the extra energy
    std::string _dataDir;
    bool _ownDataDir = false;
    int _frame = 0;
    std::multimap<int, std::string> _presses;
    std::vector<FingerPath> _fingers;
    std::multimap<int, Key> _keys;
    std::vector<int> _focusLosses;
};

// The checkpoint of a data folder as the map would judge it: the data file read first, as the
// game reads it (a checkpoint of a village its progress has not reached is refused). The
// checkpoint is neither moved nor removed.
checkpoint::ReadResult readCheckpointAsTheGameDoes(const std::string& dataDir);

// Every balancing table of the battle, under its field name.
nlohmann::json tables(const Session& session);

// The state's parts, each from its subsystem (State*.cpp).
void addBattleState(const Session& session, nlohmann::json& out);
void addCastleState(const Session& session, nlohmann::json& out);
void addHeroState(const Session& session, nlohmann::json& out);
void addEnemyState(const Session& session, nlohmann::json& out);
void addFlowState(const Session& session, nlohmann::json& out);
void addPauseState(const Session& session, nlohmann::json& out);
void addReportState(const Session& session, nlohmann::json& out);
void addRecordsState(const Session& session, nlohmann::json& out);
void addReplayState(const Session& session, nlohmann::json& out);
void addReplayListState(const Session& session, nlohmann::json& out);
void addDailyState(const Session& session, nlohmann::json& out);
// The page's replay files (StatePageFiles.cpp): with a stand-in for the browser, Download writes
// into `downloadsDir` (empty: the data folder) and Open a replay chooses `chooseFile` (empty:
// the player cancels).
void usePageFiles(const std::string& downloadsDir, const std::string& chooseFile);
void addPageFilesState(nlohmann::json& out);

}  // namespace lab
