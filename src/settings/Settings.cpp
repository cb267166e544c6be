/*
 * Reads the settings file into the shared static values, writes them back and hands the volumes to
 * the mixer. A component's onCreated starts the one read and its onQuit the last write; in
 * between, changes of difficulty and of the hint save at once. Two flags guard the file: save()
 * does nothing until load() has run, or while keepFile is set.
 */
#include "settings/Settings.h"

#include <optional>

#include "flow/SaveAndLoad.h"
#include "platform/Audio.h"
#include "platform/Files.h"

namespace {

// Key and value are joined by one space and scrambled as a whole line.
std::string record(const char* key, const std::string& value) {
    return SaveAndLoad::Crypt(std::string(key) + " " + value);
}
std::string boolText(bool v) { return v ? "True" : "False"; }
int percent(int v) { return v < 0 ? 0 : (v > 100 ? 100 : v); }

// Far beyond any desktop, yet small enough that sums of them stay in an int.
constexpr int kMaxWindowCoordinate = 1 << 20;
// The largest sum of a coordinate and a side is 1048576 + 65536 = 1114112, far inside an int.
constexpr int kMaxWindowSide = 1 << 16;

// The window's records: all four numbers within range, or none of them counts.
WindowPlacement loadWindow(const std::vector<std::string>& lines) {
    WindowPlacement w;
    auto number = [&](const char* key, int low, int high) -> std::optional<int> {
        auto v = SaveAndLoad::parseInt(SaveAndLoad::getSavedValue(lines, key));
        if (v && *v >= low && *v <= high) return v;
        return std::nullopt;
    };
    const auto x = number("windowX", -kMaxWindowCoordinate, kMaxWindowCoordinate);
    const auto y = number("windowY", -kMaxWindowCoordinate, kMaxWindowCoordinate);
    const auto width = number("windowWidth", 1, kMaxWindowSide);
    const auto height = number("windowHeight", 1, kMaxWindowSide);
    // One bad number drops them all: a width of 0 returns the placement untouched, even if x, y
    // and height are fine.
    if (!x || !y || !width || !height) return w;
    w.known = true;
    w.x = *x;
    w.y = *y;
    w.w = *width;
    w.h = *height;
    // Not part of the all-or-nothing check: without this record the placement still counts and
    // keeps its default for full screen.
    if (auto v = SaveAndLoad::parseBool(SaveAndLoad::getSavedValue(lines, "windowFullScreen"))) w.fullscreen = *v;
    return w;
}

}  // namespace

Settings::~Settings() {
    // If a newer component has already taken the place, its pointer must survive the end of this
    // one.
    if (instance == this) instance = nullptr;
}

void Settings::onCreated() {
    instance = this;
    // Later components find the values already loaded and keep them, including changes not yet
    // saved.
    if (loadsOnCreated && !loaded) load();
}

void Settings::onQuit() { save(); }

std::string Settings::filePath() {
    const std::string folder = files::persistentDataPath();
    return folder.empty() ? std::string() : files::join(folder, std::string(kFileName) + ".art");
}

void Settings::load() {
    values = SettingsValues{};
    loaded = true;
    const files::ReadResult file = SaveAndLoad::readFile(filePath());
    // A missing file does not set this, so the next save can create it; only one that is there but
    // unreadable is protected.
    keepFile = file.status == files::ReadStatus::Unreadable;
    if (file.status != files::ReadStatus::Read) {
        applyVolumes();
        return;
    }
    // Lines that do not look like records mean damage: the file may be overwritten only if a copy
    // of it could be kept. Whatever records still parse are used either way.
    const std::vector<std::string>& lines = file.lines;
    // Keys come and go between versions: only the records' form tells a damaged file.
    if (!SaveAndLoad::holdsRecords(lines)) keepFile = !SaveAndLoad::keepDamagedCopy(filePath());
    // The range is checked before the cast, so a stored 2 leaves the default instead of an enum
    // value without a name.
    if (auto v = SaveAndLoad::parseInt(SaveAndLoad::getSavedValue(lines, "difficulty")); v && (*v == 0 || *v == 1))
        values.difficulty = static_cast<Difficulty>(*v);
    if (auto v = SaveAndLoad::parseBool(SaveAndLoad::getSavedValue(lines, "difficultyChosen")))
        values.difficultyChosen = *v;
    if (auto v = SaveAndLoad::parseBool(SaveAndLoad::getSavedValue(lines, "difficultyHint")))
        values.showDifficultyHint = *v;
    values.window = loadWindow(lines);
    if (auto v = SaveAndLoad::parseInt(SaveAndLoad::getSavedValue(lines, "musicVolume")); v && *v >= 0 && *v <= 100)
        values.musicVolume = *v;
    if (auto v = SaveAndLoad::parseInt(SaveAndLoad::getSavedValue(lines, "effectsVolume")); v && *v >= 0 && *v <= 100)
        values.effectsVolume = *v;
    applyVolumes();
    if (auto v = SaveAndLoad::parseBool(SaveAndLoad::getSavedValue(lines, "damageNumbers"))) values.damageNumbers = *v;
    if (auto v = SaveAndLoad::parseBool(SaveAndLoad::getSavedValue(lines, "tips"))) values.tips = *v;
    // Accepts six bits, 0 to 63. A seventh tip bit would make the stored number 64 or more, and
    // the read would then drop it unless this limit grows too.
    if (auto v = SaveAndLoad::parseInt(SaveAndLoad::getSavedValue(lines, "tipsSeen")); v && *v >= 0 && *v < 64)
        values.tipsSeen = *v;
    if (auto v = SaveAndLoad::parseInt(SaveAndLoad::getSavedValue(lines, "relaxedLossesInARow")); v && *v >= 0)
        values.relaxedLossesInARow = *v;
    values.refusedCheckpoint = SaveAndLoad::getSavedValue(lines, "refusedCheckpoint");
}

bool Settings::save() {
    if (!loaded || keepFile) return false;
    // The file is rewritten whole, so a new setting needs a record here as well as a read in
    // load().
    std::vector<std::string> lines{
        record("difficulty", std::to_string(static_cast<int>(values.difficulty))),
        record("difficultyChosen", boolText(values.difficultyChosen)),
        record("difficultyHint", boolText(values.showDifficultyHint)),
        record("musicVolume", std::to_string(values.musicVolume)),
        record("effectsVolume", std::to_string(values.effectsVolume)),
        record("damageNumbers", boolText(values.damageNumbers)),
        record("tips", boolText(values.tips)),
        record("tipsSeen", std::to_string(values.tipsSeen)),
        record("relaxedLossesInARow", std::to_string(values.relaxedLossesInARow)),
    };
    if (!values.refusedCheckpoint.empty()) lines.push_back(record("refusedCheckpoint", values.refusedCheckpoint));
    // The window's numbers are written together or not at all, which is what loadWindow expects.
    if (const WindowPlacement& w = values.window; w.known) {
        lines.push_back(record("windowX", std::to_string(w.x)));
        lines.push_back(record("windowY", std::to_string(w.y)));
        lines.push_back(record("windowWidth", std::to_string(w.w)));
        lines.push_back(record("windowHeight", std::to_string(w.h)));
        lines.push_back(record("windowFullScreen", boolText(w.fullscreen)));
    }
    return SaveAndLoad::writeFile(filePath(), lines);
}

// Leaves the file alone. With loaded cleared, the next component that loads reads it again, and
// save() refuses until then.
void Settings::resetForNewRun() {
    values = SettingsValues{};
    battleOverride.reset();
    loaded = false;
    keepFile = false;
    applyVolumes();
}

void Settings::setVolumes(int music, int effects) {
    // Out-of-range values are clamped, not refused: 130 becomes 100 and -5 becomes 0.
    values.musicVolume = percent(music);
    values.effectsVolume = percent(effects);
    applyVolumes();
}

void Settings::applyVolumes() {
    audio::setVolumes(static_cast<float>(values.musicVolume) / 100.0f,
                      static_cast<float>(values.effectsVolume) / 100.0f);
}

// Any choice, even the same difficulty again, counts as the answer and takes the hint away.
void Settings::chooseDifficulty(Difficulty difficulty) {
    values.difficulty = difficulty;
    values.difficultyChosen = true;
    values.showDifficultyHint = false;
    save();
}

void Settings::battleEnded(bool win) {
    const bool hint = !win;
    // Only a change is written: a second loss in a row finds the hint already on and leaves the
    // file alone.
    if (values.showDifficultyHint == hint) return;
    values.showDifficultyHint = hint;
    save();
}
