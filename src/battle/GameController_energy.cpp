// The energy economy: gains, purchases, the two growing costs and their labels, the summon and
// build buttons, and summoning a hero onto a free castle tile.
#include <algorithm>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/GameParams.h"
#include "castle/CastleTiles.h"
#include "heroes/PlayerUnit.h"
#include "platform/Runtime.h"
#include "pools/ObjectPuller.h"
#include "battle/BattleWatch.h"

// Turning a button off always goes through; turning one on is refused for the purchase buttons and
// the mega attack once lockLowerPanel has run. The refreshes below can therefore ask for true at
// any moment without reopening the panel.
void GameController::setInteractable(Button* button, bool value) {
    // Once the battle is over nothing is sold and no mega attack fires: its kills would pay
    // mana and count in a report that is already made.
    if (value && _lowerPanelLocked && (inLowerPanel(button) || button == bonusHitButton)) value = false;
    // Accepts a missing button, and touches the button only when its state really changes.
    if (button && button->interactable() != value) button->setInteractable(value);
}

// The null test keeps a missing button from matching an unset member. The mega attack button is
// not counted here, so setInteractable names it separately.
bool GameController::inLowerPanel(const Button* button) const {
    if (!button) return false;
    if (button == addUnitButton || button == addCastleTileButton) return true;
    return std::find(powerUpButtonsList.begin(), powerUpButtonsList.end(), button) != powerUpButtonsList.end();
}

void GameController::lockLowerPanel() {
    // The same flag makes addNewUnit, addNewCastleTile, poweUpUnits and bonusHit return early, so
    // a call that does not come through a button buys nothing either.
    _lowerPanelLocked = true;
    setInteractable(addUnitButton, false);
    setInteractable(addCastleTileButton, false);
    for (Button* b : powerUpButtonsList) setInteractable(b, false);
    setInteractable(bonusHitButton, false);
}

// The total is raised first because the label and the button refreshes read it. The same amount
// also charges the mega attack, so a gain of 5 moves the slider by 5.
void GameController::incrementEnergy(int amount) {
    CommonData::instance->energy += amount;
    BattleWatchers::tell(scene(), [amount](BattleWatcher& w) { w.energyGained(amount); });
    updateEneryText();
    updateUnitsAndCastleTileAddButtonsUI();
    updateBonusSliderFill(amount);
    updatePowerUpButtonsUI();
}

// Callers pass the current cost and raise it afterwards; the other order would charge the next,
// higher price.
void GameController::consumeTheEnergy(int consumeAmount) {
    // Purchases re-evaluate the buttons themselves, after their costs have grown.
    CommonData::instance->energy -= consumeAmount;
    BattleWatchers::tell(scene(), [consumeAmount](BattleWatcher& w) { w.energySpent(consumeAmount); });
    updateEneryText();
}

void GameController::updateEneryText() {
    if (energyText) energyText->text = std::to_string(CommonData::instance->energy);
}

void GameController::updateEneryToNextUnitAddText() {
    if (energyToNextUnitAddTxt) energyToNextUnitAddTxt->text = std::to_string(energyToNextUnitAdd);
}

void GameController::updateEneryToNextCastleTileAddText() {
    if (energyToNextCastleTileAddTxt) energyToNextCastleTileAddTxt->text = std::to_string(energyToNextCastleTileAdd);
}

void GameController::incrementEnergyNeedToNextUnitAdd() {
    // The growth is linear, while a power-up's cost doubles. onStarted begins at one step, so a
    // step of 11 gives 11, 22, 33.
    energyToNextUnitAdd += CommonData::instance->energyToNextUnitAddStep;
}

void GameController::incrementEnergyNeedToNextCatleTileAdd() {
    // Castle tiles grow by the summon step too.
    energyToNextCastleTileAdd += CommonData::instance->energyToNextUnitAddStep;
}

bool GameController::emptyCastleTilesLeft() const { return !CommonData::instance->castlePointsWithNoUnits.empty(); }

// One free position on either side is enough, since addNewCastleTile picks the side with more of
// them.
bool GameController::emptyPlatformTilesLeft() const {
    const CommonData* cd = CommonData::instance;
    return cd->platformTilesUp.countOf(0) > 0 || cd->platformTilesDown.countOf(0) > 0;
}

// Energy equal to the cost is enough to buy. Run this after a cost has grown, or a button may stay
// lit at the old price.
void GameController::updateUnitsAndCastleTileAddButtonsUI() {
    const int energy = CommonData::instance->energy;
    setInteractable(addUnitButton, emptyCastleTilesLeft() && energy >= energyToNextUnitAdd);
    setInteractable(addCastleTileButton, emptyPlatformTilesLeft() && energy >= energyToNextCastleTileAdd);
}

void GameController::addNewUnit() {
    if (_lowerPanelLocked) return;
    CommonData* cd = CommonData::instance;

    // Every type of the battle is equally likely, whatever stands on the field.
    const int slot = Random::range(0, 5);
    // slot runs from 0 to 4, so the list must hold at least five types.
    const int type = cd->playerUnitTypesOnScene[slot];

    const int n = static_cast<int>(cd->castlePointsWithNoUnits.size());
    // With one free point or none there is no draw; index 0 is then used only if n is above 0.
    const int index = n > 1 ? Random::range(0, n) : 0;

    ObjectPulledList = ObjectPuller::current->GetPlayerUnitsPullList(type);
    ObjectPulled = ObjectPuller::current->GetGameObjectFromPull(ObjectPulledList);
    PlayerUnit* unit = ObjectPulled ? ObjectPulled->getComponent<PlayerUnit>() : nullptr;

    if (unit && n > 0) {
        const Vec2 p = cd->castlePointsWithNoUnits[index];
        // The hero stands above its tile: a point at y 2 with a shift of 0.5 puts it at 2.5.
        // getAndSetTileToUnit takes the shift off again.
        ObjectPulled->transform.setPosition({p.x, p.y + unitYShift});
        // The point leaves the free list so that the next summon cannot pick it; p is a copy and
        // outlives the erase.
        cd->castlePointsWithNoUnits.erase(cd->castlePointsWithNoUnits.begin() + index);

        // A pooled hero may carry values from earlier use, so level and type are written anew, and
        // before activation, which needs the type. Power-ups come last, or the base stats would
        // overwrite them.
        unit->_unitMergeLevel = 0;
        unit->_unitType = type;
        unit->setSpriteOfUnit();
        unit->addToCommonData();
        ObjectPulled->setActive(true);  // its onEnabled writes the type's base stats
        unit->setUnitPosition();
        getAndSetTileToUnit(unit->_unitStartPosition, unit);
        // Power-ups bought before the summon apply at once.
        unit->updatePropertiesToLevel(false);
    }

    consumeTheEnergy(energyToNextUnitAdd);
    incrementEnergyNeedToNextUnitAdd();
    updateEneryToNextUnitAddText();
    updateUnitsAndCastleTileAddButtonsUI();
    updatePowerUpButtonsUI();

    // The refresh above may have lit the tile button, so the tutorial turns it off again. The
    // script moves on at exactly the second and the tenth summon.
    if (GameParams::isTutor) {
        ++tutorAddUnitCount;
        setInteractable(addCastleTileButton, false);
        for (Button* b : powerUpButtonsList) setInteractable(b, false);
        if (tutorAddUnitCount == 2) {
            ++tutorStep;
            tutorProcessor();
        }
        if (tutorAddUnitCount == 10) {
            ++tutorStep;
            tutorProcessor();
        }
    }

    if (unitPut) unitPut->play();
}

// Links the hero to the first tile found under it; if none matches, no tile is changed.
void GameController::getAndSetTileToUnit(Vec2 position, PlayerUnit* unit) {
    const Vec2 tilePosition{position.x, position.y - unitYShift};
    for (CastleTiles* tile : CommonData::instance->castleTiles) {
        // Adding and subtracting the shift can leave a rounding error, so the positions are
        // compared with a small tolerance instead of for equality.
        if (Vec2::distance(tile->_position, tilePosition) < 0.00001f) {
            tile->_playerUnit = unit;
            return;
        }
    }
}
