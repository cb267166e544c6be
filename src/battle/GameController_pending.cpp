// TEMPORARY: lets the program link while the tutorial script and the way back to the map are
// being written (tutorial/GameController_tutor.cpp, battle/GameController_menu.cpp). Whoever lands
// one of them deletes its definition here.
#include "battle/GameController.h"

void GameController::tutorProcessor() {}
void GameController::megaAttackTutor() {}
void GameController::backToMenu() {}
