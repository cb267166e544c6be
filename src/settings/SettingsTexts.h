#pragma once
// The texts of the settings in the three languages (0 English, 1 Russian, anything else Spanish).
#include <string>
#include <utility>
#include <vector>

#include "settings/Settings.h"

namespace settingsText {
std::string difficultyName(Difficulty difficulty);
std::string difficultyDescription(Difficulty difficulty);
std::string chooseDifficulty();
std::string difficultyHint();
// The settings panel.
std::string settingsTitle();
std::string musicVolume();
std::string effectsVolume();
std::string language();
std::string back();
// A volume as the panel shows it: "75 %".
std::string percent(int value);
// Every text above in the current language, named, for the font check.
std::vector<std::pair<std::string, std::string>> all();
}  // namespace settingsText
