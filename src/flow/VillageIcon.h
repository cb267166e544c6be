#pragma once
// A clickable village on the map, or the battle behind the tutorial button: which battle to load.
#include "platform/Object.h"

class VillageIcon : public ComponentT<VillageIcon> {
public:
    int location = 0;
    int subLocation = 0;
    bool isTutor = false;

    void onPointerDown() override;
    void tutorButtonPush();
};
