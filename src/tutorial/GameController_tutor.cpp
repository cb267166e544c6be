// The tutorial script: twelve steps that show a message and a pointer, switch the battle's
// buttons and pause or resume the battle. The battle's own operations call it back when the
// player has done what the current step asks.
#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "flow/GameAnalitics.h"

namespace {

void show(GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->setActive(active);
}

void place(UIRect* rect, Vec2 anchoredPosition) {
    if (rect) rect->anchoredPosition = anchoredPosition;
}

void logEvent(const char* name) {
    if (GameAnalitics::instance) GameAnalitics::instance->LogEvent(name);
}

// Where the script puts its objects, in the canvas units of the battle scene.
constexpr Vec2 kManaPoint{110.0f, 120.0f};
constexpr Vec2 kSummonPoint{226.0f, 152.0f};
constexpr Vec2 kTowerPoint{330.0f, 152.0f};
constexpr Vec2 kWaveTimerPoint{110.0f, 340.0f};
constexpr Vec2 kPowerUpPoint{-112.0f, 154.0f};
constexpr Vec2 kMegaAttackPoint{-146.0f, -158.0f};
constexpr Vec2 kMessageLow{0.0f, -350.0f};
constexpr Vec2 kMessageHigh{0.0f, -246.0f};

// Seconds of play between the power-ups and the mega attack.
constexpr float kMegaAttackDelay = 20.0f;

}  // namespace

void GameController::tutorProcessor() {
    const CommonData& data = *CommonData::instance;
    auto setText = [&](const std::string& text) {
        if (tutorMessageText) tutorMessageText->text = text;
    };
    auto powerUps = [&](bool on) {
        for (Button* b : powerUpButtonsList) setInteractable(b, on);
    };

    switch (tutorStep) {
    case 0:  // the mana counter
        tutorStep = 1;
        gameIsOn = false;
        place(tutorPointerDownLeftRawImage, kManaPoint);
        show(tutorPointerDownLeft, true);
        place(tutorMessageRawImage, kMessageLow);
        show(tutorMessageGO, true);
        setText(data.getAvailableManaText());
        show(tutorMessageOkButton, true);
        setInteractable(addUnitButton, false);
        setInteractable(addCastleTileButton, false);
        powerUps(false);
        break;

    case 1:  // summon two heroes onto the two free castle tiles
        place(tutorPointerDownLeftRawImage, kSummonPoint);
        setText(data.getAddHeroesText());
        show(tutorMessageOkButton, false);
        setInteractable(addUnitButton, true);
        powerUps(false);
        tutorAddUnitCount = 0;
        break;

    case 2:  // build eight towers
        place(tutorPointerDownLeftRawImage, kTowerPoint);
        setText(data.getAddTowerText());
        setInteractable(addUnitButton, false);
        setInteractable(addCastleTileButton, true);
        powerUps(false);
        tutorAddTowerCount = 0;
        break;

    case 3:  // fill the new towers with heroes
        place(tutorPointerDownLeftRawImage, kSummonPoint);
        setText(data.getEvilIsCloseAddHeroesText());
        setInteractable(addUnitButton, true);
        setInteractable(addCastleTileButton, false);
        powerUps(false);
        break;

    case 4:  // the first fight
        show(tutorPointerDownLeft, false);
        show(tutorMessageGO, false);
        gameIsOn = true;
        tutorStep = 5;
        setInteractable(addUnitButton, false);
        setInteractable(addCastleTileButton, false);
        powerUps(false);
        break;

    case 5:  // the pause before the next wave
        tutorStep = 6;
        gameIsOn = false;
        place(tutorPointerDownCenterRawImage, kWaveTimerPoint);
        show(tutorPointerDownCenter, true);
        place(tutorMessageRawImage, kMessageHigh);
        show(tutorMessageGO, true);
        setText(data.getTimeTilNextWaveText());
        show(tutorMessageOkButton, true);
        break;

    case 6:  // four power-ups
        gameIsOn = false;
        show(tutorPointerDownCenter, false);
        place(tutorPointerDownRightRawImage, kPowerUpPoint);
        show(tutorPointerDownRight, true);
        place(tutorMessageRawImage, kMessageLow);
        show(tutorMessageGO, true);
        setText(data.getPowerUpText());
        show(tutorMessageOkButton, false);
        powerUps(true);
        tutorPowerUpCount = 0;
        break;

    case 7:  // fight on; the mega attack is taught a little later
        show(tutorPointerDownRight, false);
        show(tutorMessageGO, false);
        gameIsOn = true;
        tutorStep = 8;
        setInteractable(addUnitButton, false);
        setInteractable(addCastleTileButton, false);
        powerUps(false);
        invoke(&GameController::megaAttackTutor, kMegaAttackDelay);
        break;

    case 8:  // the mega attack, whether or not one is charged
        gameIsOn = false;
        place(tutorPointerUPRawImage, kMegaAttackPoint);
        show(tutorPointerUp, true);
        place(tutorMessageRawImage, kMessageLow);
        show(tutorMessageGO, true);
        setText(data.getSuperAttackText());
        show(tutorMessageOkButton, false);
        setInteractable(bonusHitButton, true);
        break;

    case 9:  // fight on after the mega attack
        logEvent("Tutor_MegaAttack");
        show(tutorPointerUp, false);
        show(tutorMessageGO, false);
        gameIsOn = true;
        tutorStep = 10;
        setInteractable(addUnitButton, false);
        setInteractable(addCastleTileButton, false);
        setInteractable(bonusHitButton, false);
        break;

    case 10:  // merging
        show(MergeTutorPanel, true);
        place(tutorMessageRawImage, kMessageLow);
        show(tutorMessageGO, true);
        setText(data.getMergeText());
        gameIsOn = false;
        tutorStep = 11;
        setInteractable(addUnitButton, false);
        setInteractable(addCastleTileButton, false);
        powerUps(false);
        break;

    case 11:  // done; the battle stays paused under the closing message
        logEvent("Tutor_Merge_Done");
        show(MergeTutorPanel, false);
        show(tutorMessageGO, false);
        setInteractable(addUnitButton, false);
        setInteractable(addCastleTileButton, false);
        powerUps(false);
        showMessage(data.getTutorFinishTextText(), data.greenColor);
        if (victoryHorn) victoryHorn->play();
        logEvent("Tutor_Is_Finished");
        break;

    default: break;
    }
}

void GameController::megaAttackTutor() { tutorProcessor(); }
