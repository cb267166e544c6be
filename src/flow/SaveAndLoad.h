#pragma once
// The two small files of the persistent data folder: the data file (progress and the first-run
// flag) and the preference file (the language). One "key value" record per line, every UTF-16
// code unit of a record XOR-ed with kCryptMask. Reading never fails loudly: what parses is used
// (brought into the range the game has), anything else leaves the value in memory as it was. A
// file that is there but cannot be read is never written over for the rest of the run; one that
// was read but holds nothing usable is first kept beside as <name>.bad; a save that fails is
// logged on stderr and the player told once (SaveNotices).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Object.h"

class SaveAndLoad : public ComponentT<SaveAndLoad> {
public:
    // The most recently created component; the battle saves through it. Cleared only when that
    // component goes away with its scene.
    static inline SaveAndLoad* instance = nullptr;

    // Non-zero; turns no letter, digit, minus sign or space into white space or a line end (each
    // of them lands on a printable, non-space ASCII character), so a scrambled record is one
    // non-blank line.
    static constexpr std::uint16_t kCryptMask = 0x1F;

    // One location exists; progress counts the villages of the map won, 0 to all of them.
    static constexpr int kLastLocation = 0;
    static int lastSubLocationProgress();
    static constexpr int kLastLanguage = 2;

    // Per file, for the rest of the run, set by each read: the file is there but could not be
    // read, so it is left as it is and never written over (its progress is not lost).
    static inline bool keepDataFile = false;
    static inline bool keepPrefFile = false;
    // The data file was read this run: the progress in memory is what it says (or more).
    static inline bool progressRead = false;

    const std::string fileName = "SaveData";
    const std::string fileNamePref = "PrefData";
    // Scene setting: the map's component reads both files when it is created (and may start the
    // story); the battle's and the loading screen's only save and report, so the values in memory
    // stay the ones the map read or the player chose.
    bool loadsOnCreated = true;

    SaveAndLoad() = default;
    SaveAndLoad(const SaveAndLoad& other) : ComponentT<SaveAndLoad>(other), loadsOnCreated(other.loadsOnCreated) {}
    ~SaveAndLoad() override;

    static std::string Crypt(const std::string& text);
    // The value of the last record whose key is `pattern` among raw (scrambled) lines; "" if none.
    static std::string getSavedValue(const std::vector<std::string>& lines, const std::string& pattern);

    // Both return false when the file was not written (kept, no data folder, or the write failed);
    // the previous file then stays whole.
    bool saveGameData();
    bool savePlayerPrefs();
    // What the read found; only a file that was read changes the values.
    files::ReadStatus LoadSavedDataFromFile();
    files::ReadStatus LoadPrefsFromFile();
    void loadTutorGameInFirstEverLoad();

    void onCreated() override;
    void onQuit() override;

    // Empty when there is no data folder.
    std::string dataFilePath() const;
    std::string prefFilePath() const;

    // Back to a fresh program start: no file kept, no notice given.
    static void resetForNewRun();

    // Value parsing: a decimal int (optional sign, surrounding white space); "True"/"False" in
    // any letter case (surrounding white space). Nothing when the text does not parse.
    static std::optional<int> parseInt(const std::string& text);
    static std::optional<bool> parseBool(const std::string& text);
    // A file's lines with any of LF, CR or CR LF as the line end (empty unless it was read);
    // nothing is logged or noticed.
    static std::vector<std::string> readLines(const std::string& path);
    // The same with what the read found, as the game reads: an Unreadable file is logged (once
    // per path while it stays so) and noticed. Our own files (Settings.art) read through it too.
    static files::ReadResult readFile(const std::string& path);
    // Writes records to a file of the data folder: false, logged and noticed, when it cannot.
    static bool writeFile(const std::string& path, const std::vector<std::string>& lines);

    // Whether a file that was read holds records as the game writes them: at least one, every
    // non-blank line a "key value" record, and each of `required` there with a value that
    // parses (an int, or True/False for the keys in `flags`). An empty, cut or binary file does not.
    static bool holdsRecords(const std::vector<std::string>& lines, const std::vector<std::string>& required = {},
                             const std::vector<std::string>& flags = {});
    // A file read but holding nothing usable is copied beside it as <name>.bad before anything
    // is written over it, once per run, and the player told once. False when the copy could not
    // be made: the caller then leaves the file as it is for the run.
    static bool keepDamagedCopy(const std::string& path);
};
