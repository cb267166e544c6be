// Power-ups per hero slot and the mega attack: its charging by energy gains, its button and the
// hero type it fires next.
#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/GameParams.h"
#include "flow/GameAnalitics.h"
#include "heroes/PlayerUnit.h"
#include "platform/Runtime.h"
#include "battle/BattleWatch.h"

namespace {
void logEvent(const char* name) {
    if (GameAnalitics::instance) GameAnalitics::instance->LogEvent(name);
}
Sprite* heroPicture(const SpriteAtlas* atlas, int heroType) {
    return atlas ? atlas->getSprite(std::to_string(heroType)) : nullptr;
}
}  // namespace

void GameController::setStartPowerUpSettings() {
    CommonData* cd = CommonData::instance;
    energyToNextPowerUpList.clear();
    for (size_t i = 0; i < powerUpButtonsList.size(); ++i) {
        energyToNextPowerUpList.push_back(cd->energyToPowerUpBase);
        updatePowerUpButtonText(static_cast<int>(i));
        if (i < powerUpButtonsListImg.size() && powerUpButtonsListImg[i] && i < cd->playerUnitTypesOnScene.size())
            powerUpButtonsListImg[i]->sprite = heroPicture(playerSpriteAtlases, cd->playerUnitTypesOnScene[i]);
    }
}

void GameController::poweUpUnits(int index) {
    if (_lowerPanelLocked) return;
    CommonData* cd = CommonData::instance;
    consumeTheEnergy(energyToNextPowerUpList[index]);
    incrementEnergyNeedToNextPowerUp(index);
    updateUnitsAndCastleTileAddButtonsUI();
    updatePowerUpButtonsUI();

    cd->playerUnitTypesOnScenePowerUpLevel[index] += 1;
    const int type = cd->playerUnitTypesOnScene[index];
    // A copy: a hero's update must not be able to disturb the walk.
    const std::vector<PlayerUnit*> units = cd->playerUnits;
    for (PlayerUnit* unit : units)
        if (unit->_unitType == type) unit->updatePropertiesToLevel(true);

    if (GameParams::isTutor) {
        ++tutorPowerUpCount;
        setInteractable(addUnitButton, false);
        setInteractable(addCastleTileButton, false);
        if (tutorPowerUpCount == 4) {
            ++tutorStep;
            tutorProcessor();
        }
    }

    BattleWatchers::tell(scene(), [](BattleWatcher& w) { w.poweredUp(); });
    logEvent("PowerUp");
    if (powerUp) powerUp->play();
}

void GameController::incrementEnergyNeedToNextPowerUp(int index) {
    const int max = CommonData::instance->energyToPowerUpMax;
    int& cost = energyToNextPowerUpList[index];
    // A cost past the cap is never doubled again; its button stays dull.
    if (cost <= max) cost *= 2;
    updatePowerUpButtonText(index);
}

void GameController::updatePowerUpButtonText(int index) {
    const auto i = static_cast<size_t>(index);
    if (i >= powerUpButtonTextsList.size() || i >= energyToNextPowerUpList.size() || !powerUpButtonTextsList[i]) return;
    const int cost = energyToNextPowerUpList[i];
    powerUpButtonTextsList[i]->text = cost > CommonData::instance->energyToPowerUpMax ? "Max" : std::to_string(cost);
}

void GameController::updatePowerUpButtonsUI() {
    // The tutorial switches these buttons itself.
    if (GameParams::isTutor) return;
    const CommonData* cd = CommonData::instance;
    for (size_t i = 0; i < powerUpButtonsList.size() && i < energyToNextPowerUpList.size(); ++i) {
        const int cost = energyToNextPowerUpList[i];
        setInteractable(powerUpButtonsList[i], cost <= cd->energyToPowerUpMax && cd->energy >= cost);
    }
}

void GameController::updateBonusSliderFill(int energy) {
    if (!bonusFillSlider) return;
    bonusFillSlider->setValue(bonusFillSlider->value() + static_cast<float>(energy));
    if (bonusFillSlider->value() >= static_cast<float>(bonusHitSliderMaxValue)) {
        // The excess is dropped: one gain completes at most one charge.
        bounsHitsAvailable += 1;
        updateBonusHitsAvailable();
        bonusHitSliderMinValueMultiplier += 1;
        bonusHitSliderMaxValue = bonusHitSliderMaxValueBase * bonusHitSliderMinValueMultiplier;
        bonusFillSlider->setMaxValue(static_cast<float>(bonusHitSliderMaxValue));
        bonusFillSlider->setValue(0.0f);
        updateBonusHitButton();
    }
}

void GameController::updateBonusHitButton() {
    if (GameParams::isTutor) return;
    setInteractable(bonusHitButton, bounsHitsAvailable > 0);
}

void GameController::updateBonusHitsAvailable() {
    if (bonusHitsAvailableTMP) bonusHitsAvailableTMP->text = std::to_string(bounsHitsAvailable);
}

void GameController::bonusHit() {
    if (_lowerPanelLocked) return;
    // Only the tutorial offers the attack with none charged; it must not leave a debt that
    // swallows the next charge and shows -1.
    if (bounsHitsAvailable > 0) bounsHitsAvailable -= 1;
    updateBonusHitsAvailable();
    updateBonusHitButton();

    const std::vector<PlayerUnit*> units = CommonData::instance->playerUnits;
    for (PlayerUnit* unit : units)
        if (unit->_unitType == indexOfNextMegaHitUnit) unit->superHit();

    setNextSuperHit();

    if (GameParams::isTutor) {
        ++tutorStep;
        tutorProcessor();
    }

    BattleWatchers::tell(scene(), [](BattleWatcher& w) { w.megaAttackFired(); });
    logEvent("SuperHit");
}

void GameController::setNextSuperHit() {
    // Drawn without looking at the field: the type may have no hero out.
    const int slot = Random::range(0, 5);
    indexOfNextMegaHitUnit = CommonData::instance->playerUnitTypesOnScene[slot];
    if (bonusHitButtonImage) bonusHitButtonImage->sprite = heroPicture(playerSpriteAtlases, indexOfNextMegaHitUnit);
}
