// orvel-lab: the developers' headless tool. See --help.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <regex>

#include "checkpoint/CheckpointFile.h"
#include "daily/DailyBattle.h"
#include "lab/Args.h"
#include "lab/Lab.h"
#include "lab/ReplayTool.h"
#include "lab/RunUntil.h"
#include "lab/Bot.h"
#include "lab/Soak.h"
#include "platform/Files.h"
#include "replay/ReplayList.h"

namespace {

// Frames are read as long long and kept as int. Checking against this bound first keeps the later
// casts from overflowing.
constexpr long long kMaxFrame = std::numeric_limits<int>::max();
// Screen pixels or world units: far beyond either, a point is a typing slip.
constexpr double kMaxCoordinate = 100000.0;

// One --press after parsing. Frame 0 means before the run starts, and sceneCommand treats it apart
// from the rest.
struct Press {
    std::string name;
    int frame = 0;
};

// NAME@FRAME, the frame from 0 (before the first frame) to the last frame. Empty when it reads,
// else what is wrong.
std::string parsePress(const std::string& s, int frames, Press& out) {
    // The name may carry a slot: "poweUpUnits:2@30" gives the name poweUpUnits:2 and frame 30. The
    // minus sign is let through on purpose, so that "@-5" gets the message about the range and not
    // the one about the form.
    static const std::regex re(R"(^([A-Za-z_][A-Za-z0-9_]*(?::[0-9]+)?)@(-?[0-9]+)$)");
    std::smatch m;
    if (!std::regex_match(s, m, re)) return "--press wants NAME@FRAME, got " + lab::args::inQuotes(s);
    long long frame = 0;
    if (!lab::args::readWhole(m[2], 0, frames, frame))
        return "--press " + lab::args::inQuotes(s) + ": the frame must be from 0 to the last frame (--frames " +
               std::to_string(frames) + ")";
    // Written only after every check has passed, so a refused text leaves out as it was.
    out.name = m[1];
    out.frame = static_cast<int>(frame);
    return {};
}

// "[world:][finger=N:]x,y@F;x,y@F;...": frames rising, the first from 1 to the last frame (later
// points may lie beyond it: the finger is then still down at the end). Empty when it reads.
std::string parsePath(std::string s, const std::string& option, int frames, lab::FingerPath& out) {
    // Quoted before the prefixes are cut off s, so that messages show the argument as it was
    // typed.
    const std::string given = lab::args::inQuotes(s);
    out = {};
    // The prefixes are taken in a fixed order, world: and then finger=N:. The other way round,
    // "world:" is left in front of the first point, which then does not match and is refused.
    if (s.rfind("world:", 0) == 0) {
        out.world = true;
        s = s.substr(6);
    }
    static const std::regex fingerRe(R"(^finger=(-?[0-9]+):)");
    std::smatch fm;
    if (std::regex_search(s, fm, fingerRe)) {
        long long finger = 0;
        if (!lab::args::readWhole(fm[1], 0, std::numeric_limits<int>::max(), finger))
            return option + " " + given + ": the finger must be from 0 to " +
                   std::to_string(std::numeric_limits<int>::max());
        out.finger = static_cast<long>(finger);
        // fm points into s, so the finger number has to be read before s is replaced, and fm must
        // not be used afterwards.
        s = fm.suffix();
    }
    // Plain decimals only: "10,20.5@3" matches, while ".5", "+1" and "1e3" do not. Spaces around a
    // point are allowed, so a quoted path may be written with a space after each semicolon.
    static const std::regex pointRe(R"(^\s*(-?[0-9]+(?:\.[0-9]+)?),(-?[0-9]+(?:\.[0-9]+)?)@(-?[0-9]+)\s*$)");
    std::string bad = option + " wants [world:]" +
                      (option == "--drag" ? "[finger=N:]X,Y@FRAME;X,Y@FRAME;..." : "X,Y@FRAME") + ", got " + given;
    size_t start = 0;
    // The test is <= so that the text after a last semicolon is looked at too. "1,2@3;" has length
    // 6; after the first point start is 6, the part is empty and the path is refused. An empty
    // argument is refused in the same way.
    while (start <= s.size()) {
        const size_t end = s.find(';', start);
        const std::string part = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::smatch m;
        if (!std::regex_match(part, m, pointRe)) return bad;
        double x = 0.0, y = 0.0;
        long long frame = 0;
        // The numbers are checked as double before they are narrowed to float, so an absurdly long
        // number ends in a message and not in a strange point.
        if (!lab::args::readReal(m[1], -kMaxCoordinate, kMaxCoordinate, false, x) ||
            !lab::args::readReal(m[2], -kMaxCoordinate, kMaxCoordinate, false, y))
            return option + " " + given + ": X and Y must be from -100000 to 100000";
        // Only the smallest frame and the int range are checked here, not the last frame of the
        // run, as later points may lie beyond it.
        if (!lab::args::readWhole(m[3], 1, kMaxFrame, frame))
            return option + " " + given + ": frames count from 1 to " + std::to_string(kMaxFrame);
        out.points.push_back({static_cast<int>(frame), Vec2{static_cast<float>(x), static_cast<float>(y)}});
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Equal frames are refused as well: a finger cannot be at two points in one frame.
    for (size_t i = 1; i < out.points.size(); ++i)
        if (out.points[i].first <= out.points[i - 1].first) return option + " " + given + ": the frames must rise";
    if (out.points.empty()) return bad;
    // With --frames 10 a path may start at 10 but not at 11. As --frames defaults to 0 and points
    // start at 1, every tap or drag needs --frames.
    if (out.points.front().first > frames)
        return option + " " + given + ": starts after the last frame (--frames " + std::to_string(frames) + ")";
    return {};
}

// Writes to stderr, which keeps stdout for the JSON, and returns 2, the exit code for a refused
// command, so that callers can write "return fail(...)". Code 3 is kept apart for an event that
// did not come.
int fail(const std::string& message) {
    std::fprintf(stderr, "orvel-lab: %s\n", message.c_str());
    return 2;
}

// The data folder exists or can be made, and is a folder. Empty when it is, else why not.
std::string checkDataDir(const std::string& dir) {
    // Empty stands for the default, a fresh folder, so there is nothing to check or make.
    if (dir.empty()) return {};
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec))
        return "--data-dir " + dir + " is not a folder";
    // This check really makes the folder, parents included. One that already exists is no error,
    // and the call sets ec anew, so an error of the tests above does not linger.
    std::filesystem::create_directories(dir, ec);
    if (ec) return "--data-dir " + dir + ": cannot make the folder (" + ec.message() + ")";
    return {};
}

// The main command's values: a scene started, run and looked at.
struct SceneArgs {
    // opt is handed to the Session; the other fields are used up by sceneCommand itself.
    lab::Options opt;
    int frames = 0;
    // Kept as raw text through the parse: their frames are checked against --frames, which may
    // stand later on the command line.
    std::vector<std::string> presses, taps, drags, keys, focusLosses;
    std::string screenshot;
    bool state = false, showTables = false;
    std::string runUntilEvent;
    bool replays = false;                  // the map's Replays list open
    // -1 means not asked for, since 0 is a real entry, the newest.
    int watch = -1;                        // its entry watched
    std::string downloadsDir, chooseFile;  // the page's replay files
};

// Binds each option to a field of a by reference. The parse writes the values, so a must outlive
// it. Checks that need one value alone are attached here and fail during the parse; those that
// depend on other options are made in sceneCommand.
void addSceneOptions(CLI::App& cli, SceneArgs& a) {
    lab::Options& opt = a.opt;
    cli.add_option("--sub", opt.sub, "sub-location of the battle: 0, 1 or 2")->check(lab::args::whole(0, 2));
    cli.add_option("--seed", opt.seed, "seed of the random source")->check(lab::args::seed());
    cli.add_option("--data-dir", opt.dataDir, "persistent data folder (default: a fresh temporary folder)")
        ->check(lab::args::notEmpty("a folder"));
    cli.add_option("--scene", opt.scene, "scene to start: battle, map or loading")
        ->check(CLI::IsMember({"battle", "map", "loading"}));
    cli.add_flag("--tutor", opt.tutor, "start the battle as the tutorial");
    cli.add_option("--difficulty", opt.difficulty,
                   "difficulty: classic (the default) or relaxed; without it a map "
                   "session reads the settings file as the game does")
        ->check(CLI::IsMember({"classic", "relaxed"}));
    cli.add_option("--extra-energy", opt.extraEnergy, "energy added to every battle once it has started (lab only)")
        ->check(lab::args::whole(0, 100000000));
    cli.add_option("--damage-numbers", opt.damageNumbers, "the \"Damage numbers\" setting: on (the default) or off")
        ->check(CLI::IsMember({"on", "off"}));
    cli.add_option("--tips", opt.tips,
                   "the \"Tips\" setting: on (the player's default) or off; without it the lab shows no tips")
        ->check(CLI::IsMember({"on", "off"}));
    cli.add_option("--language", opt.language, "language of the texts: 0 English, 1 Russian, 2 Spanish")
        ->check(lab::args::whole(0, 2));
    cli.add_option("--speed", opt.speed,
                   "game speed of the battle from its first frame: 1, 2 or 3 (game frames per "
                   "frame)")
        ->check(lab::args::whole(1, 3));
    cli.add_option("--music-volume", opt.musicVolume, "the player's music volume, 0 to 100 (per cent)")
        ->check(lab::args::whole(0, 100));
    cli.add_option("--effects-volume", opt.effectsVolume, "the player's effects volume, 0 to 100 (per cent)")
        ->check(lab::args::whole(0, 100));
    cli.add_option("--key", a.keys,
                   "a key goes down at a frame: KEY@FRAME, KEY one of space, p, escape, 1, 2, 3; "
                   "FRAME from 1 to the last frame");
    cli.add_option("--focus-loss", a.focusLosses,
                   "the window loses the focus at a frame, from 1 to the last frame (the "
                   "battle pauses itself)");
    // Left at 0, the scene is started and can be looked at without running a frame.
    cli.add_option("--frames", a.frames, "frames to run (1/60 s each)")->check(lab::args::whole(0, kMaxFrame));
    cli.add_option("--press", a.presses,
                   "press a button by its field name at a frame: NAME@FRAME "
                   "(addUnitButton, addCastleTileButton, bonusHitButton, poweUpUnits:SLOT, "
                   "backToMenu, tutorProcessor, interruptAttackWavePause, or an object name)");
    cli.add_option("--tap", a.taps,
                   "tap at a point at a frame: [world:]X,Y@FRAME (screen pixels from the lower-left "
                   "corner, or world units with world:; frames count from 1)");
    cli.add_option("--drag", a.drags,
                   "move a finger along a path: [world:][finger=N:]X,Y@FRAME;X,Y@FRAME;... "
                   "(down at the first point, up at the last; frames count from 1 and rise)");
    cli.add_option("--screenshot", a.screenshot, "save a PNG of the screen (1080 x 2340) after the last frame")
        ->check(lab::args::notEmpty("a file name"));
    // Built from the list of events itself, so a new event shows up in --help without a change
    // here.
    std::string eventsHelp =
        "run until a moment of the battle, at most --frames frames (exit code 3 if it did not come):";
    for (const auto& [name, meaning] : lab::runUntilEvents()) eventsHelp += "\n  " + name + ": " + meaning;
    // A check returns an empty string for a good value, and any other text is the error the user
    // sees. The date checks follow the same rule.
    cli.add_option("--run-until", a.runUntilEvent, eventsHelp)->check([](const std::string& e) {
        return lab::isRunUntilEvent(e) ? std::string() : "unknown event '" + e + "'";
    });
    cli.add_flag("--continue", opt.continueBattle,
                 "start the battle the data folder's checkpoint holds, as the map's "
                 "Continue button does (needs --data-dir with a checkpoint that can be read)");
    cli.add_flag("--endless", opt.endless,
                 "the battle is endless, as the map's Endless entry starts it: the table, then rising "
                 "waves until a fire tile falls");
    cli.add_flag("--replays", a.replays, "open the map's Replays list, as its button does (--scene map)");
    cli.add_option("--watch", a.watch,
                   "watch entry K of the map's Replays list (0 the newest), as pressing its row does (--scene map)")
        ->check(lab::args::whole(0, 1000));
    cli.add_option("--date", opt.date,
                   "today's date for the daily battle, YYYY-MM-DD (UTC; default: the clock's), shown in --state")
        ->check([](const std::string& d) {
            return daily::daysOf(d) ? std::string() : "--date wants a date YYYY-MM-DD from 2000 on, got '" + d + "'";
        });
    cli.add_flag("--daily", opt.daily,
                 "start the daily battle of --date (or today), as the map's Daily battle button does "
                 "(its village and Classic, whatever --sub and --difficulty say)");
    cli.add_option("--downloads", a.downloadsDir,
                   "as the page does: the report and the Replays list offer Download (written into this folder)");
    cli.add_option("--choose-file", a.chooseFile,
                   "as the page does: the Replays list offers Open a replay, and the file chooser picks this file");
    cli.add_flag("--state", a.state, "print the game state as JSON after the last frame");
    cli.add_flag("--tables", a.showTables, "print every balancing table as JSON");
}

// Fills play during the parse, so play must outlive it. The returned subcommand is owned by cli;
// main uses it to ask whether `play` was given.
CLI::App* addPlayCommand(CLI::App& cli, lab::PlayOptions& play) {
    CLI::App* playCmd = cli.add_subcommand("play", "a bot plays a whole battle and prints a JSON report");
    playCmd->add_option("--sub", play.sub, "sub-location: 0, 1 or 2")->check(lab::args::whole(0, 2));
    playCmd->add_option("--seed", play.seed, "seed")->check(lab::args::seed());
    playCmd->add_option("--seeds", play.seeds, "play this many seeds from --seed on and report the win rate")
        ->check(lab::args::whole(1, kMaxFrame));
    playCmd->add_option("--bot", play.bot, "bot: greedy (an expert, the default), beginner (a new player) or idle")
        ->check(CLI::IsMember({"greedy", "beginner", "idle"}));
    playCmd->add_option("--tips", play.tips, "the \"Tips\" setting: on or off (the bots close a tip as it shows)")
        ->check(CLI::IsMember({"on", "off"}));
    // main asks for this option by name to learn whether it was given at all, so a new name has to
    // be changed there too.
    playCmd->add_option("--difficulty", play.difficulty, "difficulty: classic (default) or relaxed")
        ->check(CLI::IsMember({"classic", "relaxed"}));
    playCmd->add_option("--extra-energy", play.extraEnergy, "energy added to the battle once it has started")
        ->check(lab::args::whole(0, 100000000));
    playCmd
        ->add_option("--trace", play.traceSeconds,
                     "print a line of the battle's state to stderr every so many game seconds")
        ->check(lab::args::real(0.0, 86400.0, false));
    playCmd->add_option("--max-minutes", play.maxMinutes, "game minutes before a battle is cut off")
        ->check(lab::args::real(0.0, 600.0, true));
    playCmd
        ->add_option("--screenshot", play.screenshot,
                     "save a PNG of the last frame: the (last) battle's end with its report")
        ->check(lab::args::notEmpty("a file name"));
    playCmd->add_option("--data-dir", play.dataDir,
                        "data folder the battle keeps its checkpoint in (default: a fresh one)");
    playCmd
        ->add_option("--stop-after-wave", play.stopAfterWave,
                     "stop in the pause after this wave, once its checkpoint is written")
        ->check(lab::args::whole(1, 1000));
    // Whether there is a folder with a usable checkpoint cannot be checked here; playCommand does
    // it once all values are known.
    playCmd->add_flag("--continue", play.continueBattle, "play on from the checkpoint in --data-dir");
    playCmd->add_flag("--daily", play.daily, "the daily battle of --date (or today): its village, Classic");
    playCmd->add_option("--date", play.date, "today's date for --daily, YYYY-MM-DD (UTC; default: the clock's)")
        ->check([](const std::string& d) {
            return daily::daysOf(d) ? std::string() : "--date wants a date YYYY-MM-DD from 2000 on, got '" + d + "'";
        });
    playCmd->add_flag("--endless", play.endless,
                      "endless battles: report the bot's scores (waves beaten), median and best, for each "
                      "difficulty (only --difficulty's when it is given)");
    return playCmd;
}

// Works like addPlayCommand: soak is filled by the parse, and cli owns the returned subcommand.
CLI::App* addSoakCommand(CLI::App& cli, lab::SoakOptions& soak) {
    CLI::App* soakCmd =
        cli.add_subcommand("soak",
                           "play battles with random input, won battles (the bot with extra energy), the way back "
                           "to the map and program restarts on one data folder; check the invariants every frame");
    soakCmd->add_option("--battles", soak.battles, "battles to play")->check(lab::args::whole(1, kMaxFrame));
    soakCmd->add_option("--seed", soak.seed, "first seed")->check(lab::args::seed());
    // The check admits 0 to 2 only, so the cycle through all three is had by leaving the option
    // out.
    soakCmd->add_option("--sub", soak.sub, "sub-location (default: cycles 0, 1, 2)")->check(lab::args::whole(0, 2));
    soakCmd->add_option("--difficulty", soak.difficulty, "difficulty: classic (default) or relaxed")
        ->check(CLI::IsMember({"classic", "relaxed"}));
    soakCmd->add_option("--frames", soak.frames, "frames per battle of random input")
        ->check(lab::args::whole(1, kMaxFrame));
    return soakCmd;
}

// The main command's options given before `play` or `soak` would be taken and ignored: refused,
// saying where they go. Empty when none was given.
std::string misplacedOptions(const CLI::App& cli, CLI::App& command) {
    // Reports the first such option. "--seed 3 play" is answered with "--seed goes after play", as
    // play has a --seed too; "--tutor play" with "play has no --tutor".
    const std::string name = command.get_name();
    for (const CLI::Option* o : cli.get_options()) {
        if (o->count() == 0) continue;
        const std::string option = o->get_name();
        // The variant that returns null is needed here: plain get_option throws when the command
        // lacks the option, which is an expected case.
        if (command.get_option_no_throw(option))
            return option + " goes after " + name + ": orvel-lab " + name + " " + option + " ...";
        return name + " has no " + option;
    }
    return {};
}

// Empty when the folder's checkpoint can be continued, else why not. The data file is read
// first, as the game reads it before its map offers the battle.
std::string continueProblem(const std::string& dataDir) {
    // Tested first, because without a folder there is no checkpoint to read. A missing and a
    // refused checkpoint get different messages, and only the refused one has a problem to tell.
    if (dataDir.empty()) return "--continue needs --data-dir: a fresh folder holds no checkpoint";
    const checkpoint::ReadResult saved = lab::readCheckpointAsTheGameDoes(dataDir);
    if (saved.status == checkpoint::Status::Missing) return "no checkpoint in " + dataDir;
    if (saved.status == checkpoint::Status::Refused)
        return "the checkpoint in " + dataDir + " cannot be continued: " + saved.problem;
    return {};
}

// Binds r in the same way as the other commands. The file is positional and required, so `replay`
// without one already fails in the parse.
CLI::App* addReplayCommand(CLI::App& cli, lab::ReplayOptions& r) {
    CLI::App* replayCmd = cli.add_subcommand("replay", "play a replay file headless in the real battle scene");
    replayCmd->add_option("file", r.file, "the replay file (.orvr)")->required();
    replayCmd->add_flag("--verify", r.verify,
                        "print its recorded and replayed result and whether every digest matched (exit 1 if not)");
    replayCmd->add_option("--screenshot-at", r.screenshotAt, "save a PNG at this many seconds of battle")
        ->check(lab::args::real(0.0, 86400.0, false));
    replayCmd->add_option("--screenshot", r.screenshot, "the PNG's file name (default replay.png)")
        ->check(lab::args::notEmpty("a file name"));
    replayCmd->add_flag("--state", r.state, "print the game state as JSON (at the end, or at --state-at)");
    replayCmd->add_option("--state-at", r.stateAt, "seconds of battle for --state")
        ->check(lab::args::real(0.0, 86400.0, false));
    return replayCmd;
}

// Checks what the parse could not, the folder and the checkpoint, so that a wrong command ends
// with exit code 2 before a battle starts.
int playCommand(const lab::PlayOptions& play) {
    if (const std::string e = checkDataDir(play.dataDir); !e.empty()) return fail(e);
    if (play.continueBattle) {
        // After the first battle the checkpoint is gone: the next seeds would play fresh battles.
        if (play.seeds > 1) return fail("--continue plays the one battle of the checkpoint: leave out --seeds");
        if (const std::string e = continueProblem(play.dataDir); !e.empty()) return fail(e);
    }
    return lab::runPlay(play, std::cout);
}

// Parses the input texts before the session is built, so a typing slip costs no scene start. Then
// it schedules the input, runs the frames and prints. Returns 0, or 2 when something was refused
// or could not be saved, or 3 when the --run-until event did not come.
int sceneCommand(const SceneArgs& a) {
    std::vector<Press> parsedPresses;
    for (const auto& p : a.presses) {
        Press pr;
        if (const std::string e = parsePress(p, a.frames, pr); !e.empty()) return fail(e);
        parsedPresses.push_back(pr);
    }
    std::vector<lab::FingerPath> paths;
    for (const auto& t : a.taps) {
        lab::FingerPath path;
        if (const std::string e = parsePath(t, "--tap", a.frames, path); !e.empty()) return fail(e);
        // parsePath takes any number of points, so the count is checked by the caller: exactly one
        // for a tap, and two or more for a drag, which needs somewhere to go.
        if (path.points.size() != 1) return fail("--tap wants one point, got " + lab::args::inQuotes(t));
        paths.push_back(path);
    }
    for (const auto& d : a.drags) {
        lab::FingerPath path;
        if (const std::string e = parsePath(d, "--drag", a.frames, path); !e.empty()) return fail(e);
        if (path.points.size() < 2) return fail("--drag wants two points or more, got " + lab::args::inQuotes(d));
        paths.push_back(path);
    }
    if (const std::string e = checkDataDir(a.opt.dataDir); !e.empty()) return fail(e);

    std::vector<std::pair<Key, int>> parsedKeys;
    for (const auto& k : a.keys) {
        static const std::regex keyRe(R"(^(space|p|escape|1|2|3)@(-?[0-9]+)$)");
        std::smatch m;
        if (!std::regex_match(k, m, keyRe))
            return fail("--key wants KEY@FRAME with KEY one of space, p, escape, 1, 2, 3, got " +
                        lab::args::inQuotes(k));
        long long frame = 0;
        if (!lab::args::readWhole(m[2], 1, a.frames, frame))
            return fail("--key " + lab::args::inQuotes(k) + ": the frame must be from 1 to the last frame (--frames " +
                        std::to_string(a.frames) + ")");
        const std::string name = m[1];
        // The last branch takes whatever is left, which is "3" only because the pattern above
        // admits no other name. A new key needs both the pattern and a branch here, or it would be
        // sent as Digit3.
        const Key key = name == "space"    ? Key::Space
                        : name == "p"      ? Key::P
                        : name == "escape" ? Key::Escape
                        : name == "1"      ? Key::Digit1
                        : name == "2"      ? Key::Digit2
                                           : Key::Digit3;
        parsedKeys.emplace_back(key, static_cast<int>(frame));
    }
    std::vector<int> parsedFocusLosses;
    for (const auto& f : a.focusLosses) {
        long long frame = 0;
        // The whole argument is the frame, with no name and no @. As with keys, 0 is refused,
        // while --press accepts it.
        if (!lab::args::readWhole(f, 1, a.frames, frame))
            return fail("--focus-loss " + lab::args::inQuotes(f) +
                        ": the frame must be from 1 to the last frame (--frames " + std::to_string(a.frames) + ")");
        parsedFocusLosses.push_back(static_cast<int>(frame));
    }
    if (a.opt.continueBattle)
        if (const std::string e = continueProblem(a.opt.dataDir); !e.empty()) return fail(e);

    if (!a.downloadsDir.empty() || !a.chooseFile.empty()) lab::usePageFiles(a.downloadsDir, a.chooseFile);
    lab::Session session(a.opt);
    for (const auto& path : paths) session.scheduleFinger(path);
    for (const auto& [key, frame] : parsedKeys) session.scheduleKey(key, frame);
    for (int frame : parsedFocusLosses) session.scheduleFocusLoss(frame);
    std::string pressError;
    // A button may appear only during the run, so a later press is looked up at its own frame and
    // not in advance. The first miss is remembered and the run goes on; it is reported after the
    // last frame. The lambda refers to locals of this function, so the session must not run after
    // it returns.
    session.afterFrame = [&](lab::Session& s) {
        for (const auto& p : parsedPresses)
            if (p.frame == s.frame() && !s.findButton(p.name) && pressError.empty())
                pressError = "no button named " + lab::args::inQuotes(p.name) + " in this scene at frame " +
                             std::to_string(p.frame);
    };
    // Presses at frame 0 happen at once, before the first frame, and a missing button fails right
    // here. The others are left to the session and to the check above.
    for (const auto& p : parsedPresses)
        if (p.frame == 0) {
            if (!session.findButton(p.name))
                return fail("no button named " + lab::args::inQuotes(p.name) + " in this scene");
            session.press(p.name);
        } else {
            session.schedulePress(p.name, p.frame);
        }
    // --watch opens the list too, so --replays need not be given with it. This comes after the
    // presses at frame 0 and before the first frame of the run.
    if (a.replays || a.watch >= 0) {
        if (a.opt.scene != "map") return fail("--replays and --watch need --scene map");
        // The list is opened through its button, as a player would, and the instance is tested as
        // well because the lines below use it.
        if (!session.press("replaysButton") || !ReplayList::instance) return fail("the map shows no Replays button");
        if (a.watch >= 0 && !ReplayList::instance->watch(a.watch))
            return fail("entry " + std::to_string(a.watch) + " of the Replays list cannot be watched (" +
                        std::to_string(ReplayList::instance->rows().size()) + " listed)" +
                        (ReplayList::instance->notice().empty() ? "" : ": " + ReplayList::instance->notice()));
    }
    // Stays 0 without --run-until, so the exit code at the end is 0. A negative value means that
    // the event did not come within the frames.
    int reachedAt = 0;
    if (a.runUntilEvent.empty()) {
        session.run(a.frames);
    } else {
        reachedAt = lab::runUntil(session, a.runUntilEvent, a.frames);
        // Both formats take a string and then an int, so one argument list fits either. The number
        // is the frame reached, or else the limit: "no X within 600 frames".
        std::fprintf(stderr, reachedAt >= 0 ? "orvel-lab: %s at frame %d\n" : "orvel-lab: no %s within %d frames\n",
                     a.runUntilEvent.c_str(), reachedAt >= 0 ? reachedAt : a.frames);
    }
    // Before any output: if a press found no button, no tables, state or screenshot are given that
    // could pass for a good result.
    if (!pressError.empty()) return fail(pressError);
    // With --tables and --state together, stdout holds two JSON documents, tables first, and not
    // one.
    if (a.showTables) std::cout << lab::tables(session).dump(2) << "\n";
    if (a.state) std::cout << session.state().dump(2) << "\n";
    if (!a.screenshot.empty() && !session.screenshot(a.screenshot))
        return fail("could not save the screenshot to " + a.screenshot);
    return reachedAt < 0 ? 3 : 0;
}

}  // namespace

// An exception that reaches here is a fault of the lab: it aborts, and the core shows where.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App cli{
        "orvel-lab: runs the game headless for developers and testers.\n"
        "Starts a scene, advances frames, feeds presses and fingers, prints the state as JSON,\n"
        "saves screenshots; `play` lets a bot play a whole battle, `soak` plays random input."};
    // None or one. Without a subcommand the scene command runs, at the end of main.
    cli.require_subcommand(0, 1);
    // The option structs are declared before the parse and live until main ends, since cli keeps
    // references to their fields.
    SceneArgs scene;
    addSceneOptions(cli, scene);
    lab::PlayOptions play;
    CLI::App* playCmd = addPlayCommand(cli, play);
    lab::SoakOptions soak;
    CLI::App* soakCmd = addSoakCommand(cli, soak);
    lab::ReplayOptions replayOpt;
    CLI::App* replayCmd = addReplayCommand(cli, replayOpt);
    // --help arrives here as well, as CLI11 reports it by a ParseError; cli.exit prints the text
    // and gives the matching exit code, 0 for help.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    // A subcommand converts to true when it was given, so at most one is looked at. This has to
    // stand before the commands run, or an option typed too early would be dropped in silence.
    for (CLI::App* command : {playCmd, soakCmd, replayCmd})
        if (*command)
            if (const std::string e = misplacedOptions(cli, *command); !e.empty()) return fail(e);
    // The empty difficulty set below can only come from here, as the option's own check admits
    // just classic and relaxed. It has to be set after the parse, when it is known whether the
    // option was given.
    if (*playCmd) {
        // Endless scores are reported for both difficulties unless one is asked for.
        if (play.endless && playCmd->count("--difficulty") == 0) play.difficulty.clear();
        return playCommand(play);
    }
    if (*soakCmd) return lab::runSoak(soak, std::cout);
    if (*replayCmd) return lab::runReplay(replayOpt, std::cout);
    // Reached only without a subcommand.
    return sceneCommand(scene);
}
