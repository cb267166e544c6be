#pragma once
// The daily battle's pieces of the map and the battle scenes, and its share card: a scene of its
// own drawn into a picture, never shown on screen.
#include <string>

#include "platform/Scene.h"

class DailyOnMap;
class DailyReport;
class MapController;
namespace daily {
struct Card;
}

namespace scenes {
struct BattleBuild;
// The Daily battle button on the map's canvas, at the right under the Endless entry's place.
DailyOnMap* buildDailyOnMap(Scene& scene, MapController* map);
// The day's section of the report, over the harm bars (after buildReport).
DailyReport* buildDailyReport(BattleBuild& b);
// The share card drawn in the player's language and written as a PNG of kCardW × kCardH.
constexpr int kCardW = 1080;
constexpr int kCardH = 1350;
bool writeShareCard(const daily::Card& card, const std::string& path, std::string* problem);
}  // namespace scenes
