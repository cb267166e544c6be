#pragma once
// The texts of stars, records and the endless battle in the three languages (0 English,
// 1 Russian, anything else Spanish).
#include <string>
#include <utility>
#include <vector>

namespace recordsText {
std::string newBest();
std::string endless();
std::string endlessTitle();
std::string chooseVillage();
// "Best: 23 waves" / "No score yet".
std::string bestWaves(int waves);
std::string noScoreYet();
// The report's line of an endless battle: "23 waves beaten".
std::string wavesBeaten(int waves);
// The codex's page.
std::string recordsTab();
std::string stars();
std::string fastestWin();
std::string fewestManaSpent();
std::string highestMergeLevel();
std::string mostDestroyed();
std::string endlessBest();
std::string none();  // a record not set yet
std::string close();
// The battle's line under the wave counter in an endless battle: "Wave 31 / ∞".
std::string endlessWave(int wave);
std::vector<std::pair<std::string, std::string>> all();
}  // namespace recordsText
