#pragma once
// The tips' words in the three languages.
#include <string>
#include <utility>
#include <vector>

namespace tipsText {
// One tip by its number (BattleTips::Tip).
std::string tip(int tip);
std::string tipsSetting();    // the settings row: "Tips"
std::string showTipsAgain();  // the settings row's button
std::string nextTime();       // before a tip on the report
// Every getter's text, for the text test.
std::vector<std::pair<std::string, std::string>> all();
}  // namespace tipsText
