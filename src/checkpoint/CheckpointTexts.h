#pragma once
// The texts of continuing a battle, in the three languages (0 English, 1 Russian, anything else
// Spanish).
#include <string>
#include <utility>
#include <vector>

namespace checkpointText {
std::string continueBattle();                         // the Continue button
std::string battleAt(int village, int wave, int of);  // "Village 2 — wave 7 of 22"
std::string abandon();                                // the Abandon button
std::string abandonQuestion();                        // asked once before abandoning
std::string abandonYes();
std::string abandonNo();
// A refused checkpoint, said once: moved aside, or left where it is when it could not be moved.
std::string movedAside();
std::string leftAsItIs();
// Every text above in the current language, named, for the font check.
std::vector<std::pair<std::string, std::string>> all();
}  // namespace checkpointText
