// Leaving the battle for the map: a victory raises the progress, which is saved unless the
// battle was the tutorial.
#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/GameParams.h"
#include "flow/SaveAndLoad.h"
#include "flow/SceneSwitchMngr.h"

void GameController::backToMenu() {
    keepOutcome();
    SceneSwitchMngr::LoadMenuScene();
}

void GameController::keepOutcome() {
    if (victory && CommonData::instance) {
        const CommonData& data = *CommonData::instance;
        GameParams::achievedLocationStatic = data.location;
        // Winning an earlier sub-location again never lowers the progress.
        if (GameParams::achievedSubLocationStatic <= data.subLocation)
            GameParams::achievedSubLocationStatic = data.subLocation + 1;
    }
    if (!GameParams::isTutor && SaveAndLoad::instance) SaveAndLoad::instance->saveGameData();
}
