// Type 10: a fan of three short-range shots, and a repair of the castle tiles of its side. Its
// talent (never raised in a battle) would also mend its own tile every 7 seconds.
#include <string>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "castle/CastleTiles.h"
#include "heroes/HeroTypes.h"
#include "platform/Runtime.h"

void UnitTen::onEnabled() {
    setBaseValues(10);
    simpleShotsCount = 3.0f;
    superHitsCounter = 0.0f;
    simpleShotsCounter = 0.0f;
    XSpreadOfSimpleShot = 13.0f;
    towerFixTime = 7.0f;
    towerFixTimer = 7.0f;
    _shotImpulse = CommonData::instance->shotImpulse - 10.0f;
    setStartProperties();
    // Activation puts the talent back to 0, so a level raised earlier does not survive the hero
    // being enabled again.
    setUnitTalentLevel(0);
}

void UnitTen::setUnitTalentLevel(int talentLvl) { unitTalantLevel = talentLvl; }

// Fires one shot and calls itself until the counter reaches simpleShotsCount. The counter is also
// the shot index: 0 flies straight, 1 is shifted by +13 and 2 by -13. The last call sets it back
// to 0, so the next attack starts from the middle shot again.
void UnitTen::attackSimple() {
    const float k = simpleShotsCounter;
    const float offset = k == 0.0f ? 0.0f : k == 1.0f ? XSpreadOfSimpleShot : -XSpreadOfSimpleShot;
    fireVolleyShot(offset, false);
    simpleShotsCounter += 1.0f;
    if (simpleShotsCounter < simpleShotsCount) {
        attackSimple();
        return;
    }
    simpleShotsCounter = 0.0f;
    if (Random::range(0, 2) == 1) playSound(GameController::instance->unitShot);
}

void UnitTen::superHit() {
    if (isBlocked) return;
    const CommonData* cd = CommonData::instance;
    const auto& types = cd->playerUnitTypesOnScene;
    int powerUps = 0;
    // The type list and the power-up list are parallel, so the index of the first matching type
    // picks its level; with no match the bonus stays 0.
    for (size_t i = 0; i < types.size(); ++i)
        if (types[i] == _unitType) {
            powerUps = cd->playerUnitTypesOnScenePowerUpLevel[i];
            break;
        }
    int amount = _unitMergeLevel + powerUps + BASE_FIX_COUNT;
    playEffect(MegaHitEffect.get());
    playSound(GameController::instance->towerPut);
    // Tiles in build order; what is left after the last damaged tile is dropped.
    for (CastleTiles* tile : cd->castleTiles) {
        if (tile->_tileSide != unitSide || tile->HP >= cd->HPOfTile) continue;
        const int missing = cd->HPOfTile - tile->HP;
        // With 5 points to give and two damaged tiles missing 2 and 4, the first gets 2 and the
        // second the remaining 3. An exact fit also ends here, so the loop never goes on with 0
        // points.
        if (amount <= missing) {
            addHPToCastleTile(tile, amount);
            break;
        }
        addHPToCastleTile(tile, missing);
        amount -= missing;
    }
}

void UnitTen::frameUpdate() {
    PlayerUnit::frameUpdate();
    // Outside these conditions the timer keeps its value instead of starting over.
    if (unitTalantLevel > 0 && !isMoved && GameController::instance->gameIsOn) {
        towerFixTimer -= Time::deltaTime();
        if (towerFixTimer <= 0.0f) {
            fixCastleTile();
            towerFixTimer = towerFixTime;
        }
    }
}

void UnitTen::fixCastleTile() {
    const CommonData* cd = CommonData::instance;
    for (CastleTiles* tile : cd->castleTiles) {
        // The hero's own tile ends the search even when it is at full HP.
        if (tile->_playerUnit != this) continue;
        if (tile->HP < cd->HPOfTile) addHPToCastleTile(tile, 1);
        return;
    }
}

// Adds without a cap, so the caller must pass no more than the tile is missing: superHit splits
// its amount that way, and fixCastleTile adds 1 only below HPOfTile.
void UnitTen::addHPToCastleTile(CastleTiles* castleTile, int HPToAdd) {
    castleTile->playEffect(0);
    castleTile->HP += HPToAdd;
    castleTile->setTileSprite();
}
