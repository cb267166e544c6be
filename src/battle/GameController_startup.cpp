// Start-up of the battle: the user interface and the energy, the shot lines, the ground, the
// platform tiles and the free castle tiles; and the castle-tile placement rule.
#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/GameParams.h"
#include "castle/CastleTiles.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "pools/ObjectPuller.h"

void GameController::onCreated() {
    // Set at creation because every summon adds this lift and the tile look-up subtracts it.
    unitYShift = 0.5f;
    instance = this;
    gameIsOn = true;
}

// Labels and images are fetched before the calls that write to them, since those skip a missing
// one silently. Platform positions are laid before castle tiles, and the tutorial starts last,
// with the field complete.
void GameController::onStarted() {
    CommonData* cd = CommonData::instance;

    bounsHitsAvailable = 0;
    updateBonusHitsAvailable();
    if (bonusHitButton) {
        // Stays off until updateBonusSliderFill completes the first charge.
        bonusHitButton->setInteractable(false);
        bonusHitButtonImage = bonusHitButton->gameObject()->getComponent<Image>();
    }

    // The maximum is the base times the multiplier, which grows by one with each charge: 100 for
    // the first, then 200, then 300.
    bonusHitSliderMinValueMultiplier = 1;
    bonusHitSliderMaxValue = 100;
    bonusHitSliderMaxValueBase = 100;
    if (bonusFillSlider) {
        bonusFillSlider->setMaxValue(100.0f);
        bonusFillSlider->setValue(0.0f);
    }

    if (addUnitButton) energyToNextUnitAddTxt = addUnitButton->gameObject()->getComponentInChildren<TextLabel>();
    if (addCastleTileButton)
        energyToNextCastleTileAddTxt = addCastleTileButton->gameObject()->getComponentInChildren<TextLabel>();

    // Set directly: the start value does not charge the mega attack.
    cd->energy = cd->energyOnStart;
    updateEneryText();

    // Fills the power-up cost list; until then updatePowerUpButtonsUI has no entries to walk.
    setStartPowerUpSettings();

    // Both prices start at one step and then grow separately, each with its own purchases.
    energyToNextUnitAdd = cd->energyToNextUnitAddStep;
    energyToNextCastleTileAdd = cd->energyToNextUnitAddStep;
    updateEneryToNextUnitAddText();
    updateEneryToNextCastleTileAddText();

    // Has to follow the fetch of bonusHitButtonImage, or the first hero type would be drawn
    // without showing its picture.
    setNextSuperHit();

    // The lower shot line is the world height of the lower panel's top edge; the upper mirrors it.
    if (lowerPanelRect && canvasScaler && cd->cameraOfGame) {
        // The panel's height is scaled from the reference resolution to the screen: 200 at a
        // reference height of 1000 becomes 400 on a screen 2000 high. The anchored y is added to
        // that before the conversion to world units.
        const float topOfPanel = lowerPanelRect->anchoredPosition.y + lowerPanelRect->size.y *
                                                                          static_cast<float>(Screen::height()) /
                                                                          canvasScaler->referenceResolution.y;
        const Vec2 world = cd->cameraOfGame->screenToWorld({0.0f, topOfPanel});
        bottomShotLine = world.y;
        topShotLine = -bottomShotLine;
    }

    addGroundTilesOnStart();
    addPlatformTilesOnStart();
    // A continued battle gets its castle back from the checkpoint instead.
    if (!CommonData::instance->start.continued) addInitialCastleTiles();

    if (GameParams::isTutor) {
        tutorStep = 0;
        tutorProcessor();
    }
}

// Without a ground prefab nothing is laid; without an atlas the tiles are still made, with a null
// sprite.
void GameController::addGroundTilesOnStart() {
    if (!groundTile) return;
    CommonData* cd = CommonData::instance;
    Sprite* ground =
        groundSpritesAtlas ? groundSpritesAtlas->getSprite(cd->locationString + cd->subLocationString) : nullptr;
    // Used for both axes, these give a 5 by 5 grid of 25 tiles, 15 apart, from -30 to 30.
    const float steps[] = {0.0f, 15.0f, -15.0f, 30.0f, -30.0f};
    for (float y : steps) {
        for (float x : steps) {
            GameObject* tile = scene()->instantiate(*groundTile);
            if (auto* r = tile->getComponent<SpriteRenderer>()) r->sprite = ground;
            tile->transform.setPosition({x, y});
        }
    }
}

// Lays one pooled tile on each position of both sides, whether free or built, because the state is
// not looked at.
void GameController::addPlatformTilesOnStart() {
    CommonData* cd = CommonData::instance;
    ObjectPuller* puller = ObjectPuller::current;
    auto lay = [&](const PlatformMap& map) {
        for (const auto& [position, value] : map) {
            ObjectPulledList = puller->GetPlatformTilePullList();
            ObjectPulled = puller->GetGameObjectFromPull(ObjectPulledList);
            // A position for which the pool gives nothing stays bare, and the walk goes on.
            if (!ObjectPulled) continue;
            ObjectPulled->transform.setPosition(position);
            ObjectPulled->setActive(true);
        }
    };
    lay(cd->platformTilesUp);
    lay(cd->platformTilesDown);
}

// Passing true makes these tiles free of charge and leaves the price of the first bought tile
// unchanged.
void GameController::addInitialCastleTiles() {
    const int count = GameParams::isTutor ? 2 : 6;
    for (int i = 0; i < count; ++i) addNewCastleTile(true);
}

// Start-up and purchases share this placement; start skips the lock test and everything about
// payment.
void GameController::addNewCastleTile(bool start) {
    if (!start && _lowerPanelLocked) return;
    CommonData* cd = CommonData::instance;

    // The side with more free positions gets the tile; a tie is drawn.
    const int freeUp = cd->platformTilesUp.countOf(0);
    const int freeDown = cd->platformTilesDown.countOf(0);
    int side;
    // Side 0 is up and 1 is down: 5 free up against 4 down gives 0, and 4 against 5 gives 1.
    if (freeUp == freeDown) side = Random::range(0, 2);
    else side = freeUp < freeDown ? 1 : 0;

    ObjectPulledList = ObjectPuller::current->GetCastleTilePullList();
    ObjectPulled = ObjectPuller::current->GetGameObjectFromPull(ObjectPulledList);

    const PlatformMap& map = side == 0 ? cd->platformTilesUp : cd->platformTilesDown;
    Vec2 position;
    // Stays false when the chosen side has no free position; the pulled object is then neither
    // placed nor activated.
    bool found = false;
    for (const auto& [key, value] : map) {
        if (value == 0) {
            position = key;
            found = true;
            break;
        }
    }

    if (ObjectPulled && found) {
        ObjectPulled->transform.setPosition(position);
        if (auto* tile = ObjectPulled->getComponent<CastleTiles>())
            tile->addCastleTilePropertiesToCommonData(side, position);
        ObjectPulled->setActive(true);  // its onEnabled sets the drawing order of its row
    }

    if (start) return;

    // The old price is paid before it grows, and the buttons are judged last, against the new
    // price and the remaining energy.
    consumeTheEnergy(energyToNextCastleTileAdd);
    incrementEnergyNeedToNextCatleTileAdd();
    updateEneryToNextCastleTileAddText();
    updateUnitsAndCastleTileAddButtonsUI();
    updatePowerUpButtonsUI();

    if (towerPut) towerPut->play();

    // Only bought tiles reach this count, as start-up tiles returned earlier. Summoning and
    // power-ups are turned off after each purchase, and the eighth moves the script on.
    if (GameParams::isTutor) {
        ++tutorAddTowerCount;
        setInteractable(addUnitButton, false);
        for (Button* b : powerUpButtonsList) setInteractable(b, false);
        if (tutorAddTowerCount == 8) {
            ++tutorStep;
            tutorProcessor();
        }
    }
}
