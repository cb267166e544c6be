/*
 * Runs the daily battle's button on the map. Arriving on the map first ends any daily battle and
 * loads the results, then each frame decides whether the button shows and whether its texts are
 * out of date. A press goes on to daily::start.
 */
#include "daily/DailyOnMap.h"

#include "battle/GameParams.h"
#include "daily/DailyBattle.h"
#include "daily/DailyFile.h"
#include "daily/DailyTexts.h"
#include "flow/GameAnalitics.h"
#include "flow/MapController.h"
#include "report/ReportTexts.h"

void DailyOnMap::onStarted() {
    daily::leave();
    // Read now, so a refused file is told about on this map.
    daily::book();
    refresh();
}

void DailyOnMap::frameUpdate() {
    if (!entry) return;
    const bool show = GameParams::achievedSubLocationStatic >= 1 && !(map && map->storyShown());
    // Switched only on a change, not set again each frame.
    if (entry->activeSelf() != show) entry->setActive(show);
    // The date turns at midnight UTC while the map stands.
    if (_language != GameParams::language || _date != daily::today()) refresh();
}

// Remembers the language and date it wrote, which frameUpdate compares to know when to call it
// again. A date that cannot be read leaves the village line empty.
void DailyOnMap::refresh() {
    _language = GameParams::language;
    _date = daily::today();
    if (label) label->text = dailyText::dailyBattle();
    const std::optional<daily::Battle> battle = daily::battleOf(_date);
    if (subLabel) subLabel->text = battle ? reportText::villageName(battle->village) : std::string();
}

bool DailyOnMap::shown() const { return entry && entry->activeInHierarchy(); }

void DailyOnMap::play() {
    if (!shown()) return;
    if (GameAnalitics::instance) GameAnalitics::instance->LogEvent("Daily_Started");
    daily::start();
}
