#include "settings/Settings.h"

#include "flow/SaveAndLoad.h"
#include "platform/Files.h"

namespace {

std::string record(const char* key, const std::string& value) { return SaveAndLoad::Crypt(std::string(key) + " " + value); }
std::string boolText(bool v) { return v ? "True" : "False"; }

}  // namespace

Settings::~Settings() {
    if (instance == this) instance = nullptr;
}

void Settings::onCreated() {
    instance = this;
    if (loadsOnCreated && !loaded) load();
}

void Settings::onQuit() { save(); }

std::string Settings::filePath() { return files::join(files::persistentDataPath(), std::string(kFileName) + ".art"); }

void Settings::load() {
    values = SettingsValues{};
    loaded = true;
    if (!files::exists(filePath())) return;
    const std::vector<std::string> lines = SaveAndLoad::readLines(filePath());
    if (auto v = SaveAndLoad::parseInt(SaveAndLoad::getSavedValue(lines, "difficulty")); v && (*v == 0 || *v == 1))
        values.difficulty = static_cast<Difficulty>(*v);
    if (auto v = SaveAndLoad::parseBool(SaveAndLoad::getSavedValue(lines, "difficultyChosen")))
        values.difficultyChosen = *v;
    if (auto v = SaveAndLoad::parseBool(SaveAndLoad::getSavedValue(lines, "difficultyHint")))
        values.showDifficultyHint = *v;
}

bool Settings::save() {
    if (!loaded) return false;
    return files::writeAllLines(filePath(), {
                                                record("difficulty", std::to_string(static_cast<int>(values.difficulty))),
                                                record("difficultyChosen", boolText(values.difficultyChosen)),
                                                record("difficultyHint", boolText(values.showDifficultyHint)),
                                            });
}

void Settings::resetForNewRun() {
    values = SettingsValues{};
    loaded = false;
}

void Settings::chooseDifficulty(Difficulty difficulty) {
    values.difficulty = difficulty;
    values.difficultyChosen = true;
    values.showDifficultyHint = false;
    save();
}

void Settings::battleEnded(bool win) {
    const bool hint = !win;
    if (values.showDifficultyHint == hint) return;
    values.showDifficultyHint = hint;
    save();
}
