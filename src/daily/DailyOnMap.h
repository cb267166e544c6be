#pragma once
// The map's Daily battle button: shown once the first village is won (and not over the story),
// with today's village under its name; a press plays today's battle. Coming back to the map ends
// the daily battle, so the next battle is the player's own again.
#include <string>

#include "platform/UI.h"

class MapController;

class DailyOnMap : public ComponentT<DailyOnMap> {
public:
    // Scene settings.
    MapController* map = nullptr;
    GameObject* entry = nullptr;  // the button, inactive until it may show
    TextLabel* label = nullptr;
    TextLabel* subLabel = nullptr;

    void onStarted() override;
    void frameUpdate() override;
    void play();
    bool shown() const;

private:
    void refresh();
    int _language = -1;
    std::string _date;
};
