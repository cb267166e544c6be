#include <string>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/GameParams.h"
#include "flow/GameAnalitics.h"
#include "records/BattleOutcome.h"
#include "report/BattleRecord.h"
#include "settings/Settings.h"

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
    BattleRecord* record = BattleRecord::current;
    const bool firstEnd = record && !record->ended;
    if (record) record->battleEnded(win);
    if (firstEnd && !GameParams::isTutor) records::noteBattleEnd(*record);
    if (!GameParams::isTutor) Settings::battleEnded(win);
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
