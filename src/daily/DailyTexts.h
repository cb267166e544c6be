#pragma once
// The texts of the daily battle, its results and its share card in the three languages (0
// English, 1 Russian, anything else Spanish).
#include <string>
#include <utility>
#include <vector>

#include "daily/DailyFile.h"

namespace dailyText {
std::string dailyBattle();
// "2 January 2027" / "2 января 2027" / "2 de enero de 2027"; the text as it is when not a date.
std::string date(const std::string& isoDate);
// Where room is short: "2 Jan 2027" / "02.01.2027" / "02/01/2027".
std::string shortDate(const std::string& isoDate);
std::string bestOfTheDay();
std::string earlierDays();
std::string noEarlierDays();
// "Victory · 6:41 · ♥ 8" / "Wave 12 / 16 · 4:10 · ♥ 0".
std::string result(const daily::Result& r);
std::string victory();
// "Wave 12 / 16"
std::string waveOf(int reached, int all);
// "3 tries"
std::string tries(int n);
std::string shareCard();
std::string cardSaved(const std::string& path);
std::string cardNotSaved();
// In the page: "Card downloaded: NAME".
std::string cardDownloaded(const std::string& name);
// The card's line under its code.
std::string replayCode();
std::string clock(int64_t ms);
std::vector<std::pair<std::string, std::string>> all();
}  // namespace dailyText
