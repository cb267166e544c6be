// TEMPORARY: lets the program link while the tutorial script is being written
// (tutorial/GameController_tutor.cpp). Delete this file when that lands.
#include "battle/GameController.h"

void GameController::tutorProcessor() {}
void GameController::megaAttackTutor() {}
