#pragma once
// The battle report's texts in the three languages (0 English, 1 Russian, anything else Spanish).
#include <string>
#include <utility>
#include <vector>

namespace reportText {
std::string title();
std::string villageName(int subLocation);
std::string timePlayed();
std::string waveReached();
std::string enemiesDestroyed();
std::string manaEarned();
std::string manaSpent();
std::string merges();
std::string highestMergeLevel();
std::string megaAttacks();
std::string harmByHeroes();
std::string map();
std::string tryAgain();
// "4:07": minutes and seconds of game time.
std::string clock(double seconds);
// Every text above in the current language, named, for the font check.
std::vector<std::pair<std::string, std::string>> all();
}  // namespace reportText
