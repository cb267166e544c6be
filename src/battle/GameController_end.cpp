#include <string>

#include "battle/BattleWatch.h"
#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/GameParams.h"
#include "flow/GameAnalitics.h"

namespace {
const char* outcomeEvent(bool win, int subLocation) {
    switch (subLocation) {
    case 0: return win ? "zero_SubLocation_Win" : "zero_SubLocation_Lose";
    case 1: return win ? "first_SubLocation_Win" : "first_SubLocation_Lose";
    case 2: return win ? "second_SubLocation_Win" : "second_SubLocation_Lose";
    default: return nullptr;
    }
}
}  // namespace

void GameController::EndGame(bool win) {
    gameIsOn = false;
    const CommonData& data = *CommonData::instance;
    if (win) showMessage(data.getWinText(), data.greenColor);
    else showMessage(data.getLoseText(), data.redColor);
    victory = win;
    // A won village counts from this moment: closing the program at the message or the report
    // must not lose it, and the checkpoint goes once the battle is over.
    keepOutcome();
    lockLowerPanel();
    // The record first, then what reads it (the records), then the map's hint.
    BattleWatchers::tell(scene(), [win](BattleWatcher& w) { w.battleEnded(win); });
    if (AudioSource* horn = win ? victoryHorn : attackHorn) horn->play();
    if (const char* event = outcomeEvent(win, GameParams::subLocationStatic))
        if (GameAnalitics::instance) GameAnalitics::instance->LogEvent(event);
}

void GameController::showMessage(const std::string& message, Color colorOfMessage) {
    if (messagePanleText) {
        messagePanleText->text = message;
        messagePanleText->color = colorOfMessage;
    }
    if (messagePanel) messagePanel->setActive(true);
}
