// Leaving the battle for the map. The outcome is kept once: at the end of the battle, or when
// the player leaves before it (the pause panel's Map).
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
    if (_outcomeKept) return;
    _outcomeKept = true;
    // The day's battle is a challenge of its own: it opens no village.
    if (victory && CommonData::instance && !GameParams::isDaily) {
        const CommonData& data = *CommonData::instance;
        GameParams::achievedLocationStatic = data.location;
        // Winning an earlier sub-location again never lowers the progress.
        if (GameParams::achievedSubLocationStatic <= data.subLocation)
            GameParams::achievedSubLocationStatic = data.subLocation + 1;
    }
    if (!GameParams::isTutor && SaveAndLoad::instance) SaveAndLoad::instance->saveGameData();
}
