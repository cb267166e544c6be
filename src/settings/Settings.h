#pragma once
// The player's settings beyond progress and language, kept in Settings.art beside the two save
// files, in the same scrambled "key value" form and through the same reader and atomic write.
// A missing file, a record that does not parse and a value out of its range each give that
// setting's default; a file there that cannot be read is left as it is for the whole run (the
// choices count in memory only, the player is told once); the other two files are never
// touched from here.
#include <optional>
#include <string>

#include "battle/BattleStart.h"
#include "platform/Object.h"
#include "platform/WindowPlacement.h"

// The values outlive every scene, like GameParams; every scene reads them from here.
struct SettingsValues {
    Difficulty difficulty = Difficulty::Classic;
    bool difficultyChosen = false;    // the first-time choice on the map has been made
    bool showDifficultyHint = false;  // a battle was lost since the last change of difficulty or win
    // The desktop window as the player left it; unknown until a windowed run has ended.
    WindowPlacement window;
    int musicVolume = 100;        // per cent, 0 to 100
    int effectsVolume = 100;      // per cent, 0 to 100
    bool damageNumbers = true;    // harm floats up as numbers over the enemies hit
    bool tips = true;             // the battle's tips (src/tips) show
    int tipsSeen = 0;             // one bit per tip already shown
    int relaxedLossesInARow = 0;  // Relaxed battles lost since the last win or other battle
    // The checkpoint file that was refused and could not be moved aside, as a fingerprint of its
    // bytes: the player has been told of it, and is not told again while it stays.
    std::string refusedCheckpoint;
};

class Settings : public ComponentT<Settings> {
public:
    // The live component; cleared only when it goes away with its scene.
    static inline Settings* instance = nullptr;
    static inline SettingsValues values;
    // The difficulty a replay or the daily battle plays by, whatever the player chose; never
    // written to the file. Empty: the player's.
    static inline std::optional<Difficulty> battleOverride;
    // The file is read once per program run, by the first component that loads; until then it
    // is never written, so a run that never read it cannot replace it with defaults.
    static inline bool loaded = false;
    // Set by the read: the file is there but could not be read, so it is never written over.
    static inline bool keepFile = false;

    static constexpr const char* kFileName = "Settings";

    // Scene setting: the map's component reads the file (the program starts there); the battle's
    // only writes what changes, so a battle opened directly plays Classic unless told otherwise.
    bool loadsOnCreated = true;

    Settings() = default;
    Settings(const Settings& other) : ComponentT<Settings>(other), loadsOnCreated(other.loadsOnCreated) {}
    ~Settings() override;

    void onCreated() override;
    void onQuit() override;

    // Empty when there is no data folder.
    static std::string filePath();
    // Reads the file into `values` (defaults for what is missing or bad) and marks it loaded.
    static void load();
    // Writes `values` when the file has been loaded and is not kept; false when it was not
    // written (a failed write is logged and noticed).
    static bool save();
    // Back to a fresh program start (tests and the lab start several runs in one process).
    static void resetForNewRun();

    // The player's choice, from the first-time question or the map's selector.
    static void chooseDifficulty(Difficulty difficulty);
    // A battle (not the tutorial) ended.
    static void battleEnded(bool win);
    // The player's volumes (per cent, clamped to 0..100), heard at once; written by save().
    static void setVolumes(int music, int effects);
    // Hands the volumes in `values` to the mixer.
    static void applyVolumes();

    static const char* difficultyName(Difficulty d) { return d == Difficulty::Relaxed ? "relaxed" : "classic"; }
};
