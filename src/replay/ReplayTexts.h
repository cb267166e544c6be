#pragma once
// The texts of replays and of the daily battle, in the three languages (0 English, 1 Russian,
// anything else Spanish).
#include <string>
#include <utility>
#include <vector>

namespace replayText {
std::string watchReplay();  // the report's button
std::string replayTitle();  // "Replay", over the controls
std::string exitReplay();   // the controls' Exit
std::string seeking(int percent);
// The verdict: the whole replay played as recorded; or it did not from a frame on.
std::string matched();
std::string differsFrom(int frame, bool otherVersion);
// "1:23 / 7:15"
std::string clock(int frame);
// The map's list.
std::string replaysButton();
std::string replaysTitle();
std::string noReplays();
std::string openFolder();
std::string close();
std::string won();
std::string lost();
std::string left();
std::string village(int number);
std::string difficulty(bool relaxed);
std::string endlessMark();
std::string waveOf(int wave, int waves);  // "wave 12/16"; "wave 12" for waves 0
std::string setAside();                   // a replay that could not be read
std::string starLimit(int starred);       // no more stars
std::string starNotChanged();             // a star that could not be taken off
std::string folderNotOpened();
// Every text above in the current language, named, for the font check.
std::vector<std::pair<std::string, std::string>> all();
}  // namespace replayText
