#include "settings/DifficultyHint.h"

#include "battle/GameParams.h"
#include "settings/Settings.h"

void DifficultyHint::battleEnded(bool win) {
    if (!GameParams::isTutor) Settings::battleEnded(win);
}
