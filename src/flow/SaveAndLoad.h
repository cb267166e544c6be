#pragma once
// The two small files of the persistent data folder: the data file (progress and the first-run
// flag) and the preference file (the language). One "key value" record per line, every UTF-16
// code unit of a record XOR-ed with kCryptMask. Reading never fails loudly: what parses is used,
// anything else leaves the value in memory as it was.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

    // Both return false when the file could not be written; the previous file then stays whole.
    bool saveGameData();
    bool savePlayerPrefs();
    void LoadSavedDataFromFile();
    void LoadPrefsFromFile();
    void loadTutorGameInFirstEverLoad();

    void onCreated() override;
    void onQuit() override;

    std::string dataFilePath() const;
    std::string prefFilePath() const;

    // Value parsing: a decimal int (optional sign, surrounding white space); "True"/"False" in
    // any letter case (surrounding white space). Nothing when the text does not parse.
    static std::optional<int> parseInt(const std::string& text);
    static std::optional<bool> parseBool(const std::string& text);
    // A file's lines with any of LF, CR or CR LF as the line end.
    static std::vector<std::string> readLines(const std::string& path);
};
