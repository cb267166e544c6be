/*
 * Starts a battle by writing the choice into static GameParams fields and then asking Loader for
 * the battle scene. Both entry points set the same four fields first, so no earlier choice lingers
 * in them.
 */
#include "flow/VillageIcon.h"

#include "battle/GameParams.h"
#include "flow/GameAnalitics.h"
#include "flow/Loader.h"
#include "flow/SceneIndex.h"

namespace {
void logEvent(const char* name) {
    if (GameAnalitics::instance) GameAnalitics::instance->LogEvent(name);
}
}  // namespace

void VillageIcon::onPointerDown() {
    GameParams::subLocationStatic = subLocation;
    GameParams::locationStatic = location;
    GameParams::isTutor = isTutor;
    GameParams::isEndless = false;
    Loader::Load(scenes::kBattle);
    // Only sublocations 0 to 2 log a start; 3, for example, loads without an event.
    switch (GameParams::subLocationStatic) {
    case 0: logEvent("zero_SubLocation_Start"); break;
    case 1: logEvent("first_SubLocation_Start"); break;
    case 2: logEvent("second_SubLocation_Start"); break;
    default: break;
    }
}

void VillageIcon::tutorButtonPush() {
    logEvent("Tutor_Button_Pushed");
    GameParams::subLocationStatic = subLocation;
    GameParams::locationStatic = location;
    GameParams::isTutor = isTutor;
    GameParams::isEndless = false;
    Loader::Load(scenes::kBattle);
}
