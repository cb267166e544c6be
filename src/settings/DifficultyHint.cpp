#include "settings/DifficultyHint.h"

#include "battle/GameParams.h"
#include "settings/Settings.h"

void DifficultyHint::battleEnded(bool win) {
    // The day's battle is Classic whatever the player chose: it says nothing of their difficulty.
    if (!GameParams::isTutor && !GameParams::isDaily) Settings::battleEnded(win);
}
