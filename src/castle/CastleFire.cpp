/*
 * Keeps the hit points of a fire tile. Start-up fills them from CommonData and registers the tile
 * there; a hit takes one and redraws the digit, and at 0 the tile ends the battle in defeat,
 * leaves the registry and goes inactive.
 */
#include "castle/CastleFire.h"

#include <algorithm>
#include <string>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/Hits.h"

void CastleFire::onStarted() {
    HP = CommonData::instance->HPOfTile;
    addToCommonData();
    showLifeCount();
}

void CastleFire::addToCommonData() { CommonData::instance->fireTiles.push_back(this); }

void CastleFire::showLifeCount() {
    // Without a digit sprite the hit points still count, just unseen.
    if (!lifeCountSprite) return;
    if (auto* atlas = GameController::instance->playerRangeSpriteAtlases)
        lifeCountSprite->sprite = atlas->getSprite(std::to_string(std::max(HP, 0)));
}

void CastleFire::reduceHP() {
    HP -= 1;
    showLifeCount();
    hits::fireTileHit(*this, HP <= 0);
    if (HP <= 0) disactivateTile();
    if (auto* s = GameController::instance->cityDamage) s->play();
}

void CastleFire::disactivateTile() {
    GameController::instance->EndGame(false);
    auto& fires = CommonData::instance->fireTiles;
    fires.erase(std::remove(fires.begin(), fires.end(), this), fires.end());
    gameObject()->setActive(false);
}
