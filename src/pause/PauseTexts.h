#pragma once
// The texts of the pause panel and the speed button in the three languages (0 English,
// 1 Russian, anything else Spanish).
#include <string>
#include <utility>
#include <vector>

namespace pauseText {
std::string paused();
std::string resume();
std::string restart();
std::string toMap();
// The question before a restart throws the battle away, and its two answers.
std::string restartQuestion();
std::string restartYes();
std::string restartNo();
// The speed button: "×1", "×2", "×3" (the same in every language).
std::string speed(int framesPerDrawnFrame);
// Every text above in the current language, named, for the font check.
std::vector<std::pair<std::string, std::string>> all();
}  // namespace pauseText
