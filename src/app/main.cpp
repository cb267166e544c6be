// The player's program: opens the game in a window, on the world map. It answers --help and
// --version and takes no other options. Closing the window quits the app, which writes the save
// files and the settings (onQuit), the window's placement among them. One copy plays per data
// folder: a second one started on the same folder says so and quits with status 1; one that
// cannot take the folder's lock plays without saving.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "battle/GameParams.h"
#include "flow/SaveAndLoad.h"
#include "flow/SaveNotices.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "replay/Recorder.h"
#include "scenes/Scenes.h"
#include "settings/Settings.h"

namespace {

constexpr const char* kUsage =
    "Usage: orvel [--help | --version]\n"
    "Orvel, a castle-defence game with merging heroes. Starts the game in a window.\n"
    "F11 or Alt+Enter: full screen on and off. In a battle: Space or P pause and resume, 1, 2 and 3\n"
    "set the speed, Escape opens or closes the pause panel. Saves and settings live in the game's\n"
    "data folder.\n"
    "To run the game without a display (tests, tools): orvel-lab --help\n";

// 0 to start the game; otherwise the exit status after answering.
int answerOptions(int argc, char** argv, bool& start) {
    start = false;
    if (argc <= 1) {
        start = true;
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("orvel %s\n", ORVEL_VERSION);
        return 0;
    }
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") != 0 && std::strcmp(argv[i], "--version") != 0) {
            std::fprintf(stderr, "orvel: unknown option '%s' (the game takes only --help or --version)\n", argv[i]);
            return 2;
        }
    std::fputs("orvel: one option at a time (--help or --version)\n", stderr);
    return 2;
}

// Takes the data folder's lock for the life of the program; false when another copy holds it,
// after saying so on stderr and, where a window can open, in a box in the player's language.
bool lockDataFolder(files::FolderLock& lock) {
    const std::string folder = files::persistentDataPath();
    if (folder.empty()) return true;  // no folder, nothing to share: the game plays without saving
    const auto taken = lock.acquire(folder);
    if (taken == files::FolderLock::Result::Failed) {
        // Another copy may be playing on the folder: writing would put older progress over its.
        std::fprintf(stderr, "orvel: cannot lock %s (%s); the game plays without saving\n", lock.path().c_str(),
                     lock.problem().c_str());
        files::refuseWrites("the data folder's lock could not be taken");
        return true;
    }
    if (taken != files::FolderLock::Result::HeldByAnother) return true;
    std::fprintf(stderr, "orvel: the game is already running on the data folder %s (%s is locked); quitting\n",
                 folder.c_str(), lock.path().c_str());
    // Read quietly: the one line above is all the log.
    const SaveAndLoad names;
    if (auto v =
            SaveAndLoad::parseInt(SaveAndLoad::getSavedValue(SaveAndLoad::readLines(names.prefFilePath()), "language")))
        GameParams::language = std::clamp(*v, 0, SaveAndLoad::kLastLanguage);
    App::showErrorBox("Orvel", SaveNotices::alreadyRunningText());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    bool start = false;
    if (const int status = answerOptions(argc, argv, start); !start) return status;

    files::FolderLock lock;  // held until the program ends
    if (!lockDataFolder(lock)) return 1;

    // The window opens where it stood last time, so the settings are read before it.
    Settings::load();
    AppOptions options;
    options.headless = false;
    options.window = Settings::values.window;
    App app(options);
    if (app.noDisplay()) {
        std::fputs(
            "orvel: no display to open the game's window on (DISPLAY or WAYLAND_DISPLAY reach none); "
            "to run it headless, use the lab: orvel-lab --help\n",
            stderr);
        return 1;
    }
    if (app.windowFailed()) {
        std::fprintf(stderr, "orvel: cannot open the game's window: %s\n", app.windowError().c_str());
        return 1;
    }
    app.beforeQuit = [&app] { Settings::values.window = app.windowPlacement(); };
    // Every battle is recorded, so it can be watched again.
    static replay::Recorder recorder;
    app.frameTap = &recorder;
    scenes::registerAll(app.scenes());
    app.scenes().loadScene(scenes::kMap);
    app.scenes().applyPendingLoad();
    return app.run();
}
