/*
 * Carries a castle tile from placement through damage to destruction. Placement fills the hit
 * points and enters the tile into the registries of CommonData before the object is activated;
 * contact with an enemy or a boss shot then takes a hit point and changes the picture. At zero the
 * same entries are taken out again, the hero on the tile goes with it, and the object is switched
 * off. The platform position is the key that ties these steps together, so it must stay unchanged
 * while the tile stands.
 */
#include "castle/CastleTiles.h"

#include <algorithm>
#include <cmath>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "enemies/EnemyShot.h"
#include "enemies/EnemyUnit.h"
#include "heroes/PlayerUnit.h"
#include "platform/Scene.h"
#include "pools/ObjectPuller.h"

void CastleTiles::addCastleTilePropertiesToCommonData(int tileSide, Vec2 position) {
    CommonData& data = *CommonData::instance;
    _tileSide = tileSide;
    HP = data.HPOfTile;
    _position = position;
    _playerPosition = {position.x, position.y + GameController::instance->unitYShift};
    (tileSide == 0 ? data.platformTilesUp : data.platformTilesDown).set(position, 1);
    data.castlePointsWithNoUnits.push_back(position);
    data.castleTiles.push_back(this);
    _spriteRenderer = gameObject()->getComponent<SpriteRenderer>();
    _playerUnit = nullptr;
    setTileSprite();
}

void CastleTiles::setTileSprite() {
    if (!_spriteRenderer) return;
    // Five or more hit points show picture 0, then each lost point moves one on: 4 shows 1, 3
    // shows 2, and 2 or fewer show 3.
    const char* name = HP >= 5 ? "0" : HP == 4 ? "1" : HP == 3 ? "2" : "3";
    if (auto* atlas = GameController::instance->castleTileSpriteAtlases)
        _spriteRenderer->sprite = atlas->getSprite(name);
}

void CastleTiles::setCastleTileLayer() {
    auto* renderer = _gameObject ? _gameObject->getComponent<SpriteRenderer>() : nullptr;
    if (!renderer) return;
    static constexpr std::pair<float, int> kOrderByRow[] = {{-12, 8}, {-8, 7}, {-4, 6}, {4, 4}, {8, 3}, {12, 2}};
    // Rows lower on the field get a higher order and so draw over the ones behind. The match is
    // exact, so a tile at another height keeps the order it had.
    for (auto [y, order] : kOrderByRow)
        if (_position.y == y) renderer->sortingOrder = order;
}

void CastleTiles::lookUpOwnParts() {
    // Always our own object: a pool copy made while its source was in use starts with the source's.
    _gameObject = gameObject();
    _transform = &gameObject()->transform;
    if (!_animator) _animator = gameObject()->getComponent<Animator>();
}

void CastleTiles::onEnabled() {
    lookUpOwnParts();
    setCastleTileLayer();
}

void CastleTiles::onTriggerContact(GameObject* other) {
    if (auto* enemy = other->getComponent<EnemyUnit>()) {
        enemy->reduceHPFromTower();
        reduceHP();
    }
    if (!gameObject()->activeInHierarchy()) return;  // destroyed by the first hit
    if (auto* shot = other->getComponent<EnemyShot>()) {
        shot->disactivateThis();
        reduceHP();
    }
}

void CastleTiles::reduceHP() {
    HP -= 1;
    if (HP <= 0) {
        disactivateTile();
    } else {
        setTileSprite();
        if (_animator) _animator->setBool("Play", true);
        invoke(&CastleTiles::animationFalse, 0.1f);
    }
    if (auto* s = GameController::instance->towerDamage) s->play();
}

void CastleTiles::animationFalse() {
    if (_animator) _animator->setBool("Play", false);
}

void CastleTiles::disactivateTile() {
    CommonData& data = *CommonData::instance;
    // Only a tile without a hero is on the free list, so its position is looked for only then.
    // This must run before _playerUnit is cleared below.
    if (!_playerUnit) {
        auto& free = data.castlePointsWithNoUnits;
        auto it = std::find(free.begin(), free.end(), _position);
        if (it != free.end()) free.erase(it);
    }
    (_tileSide == 0 ? data.platformTilesUp : data.platformTilesDown).set(_position, 0);
    animationFalse();
    auto& tiles = data.castleTiles;
    tiles.erase(std::remove(tiles.begin(), tiles.end(), this), tiles.end());
    _playerUnit = nullptr;
    // The hero is found by where it stands, not through _playerUnit, so clearing that pointer
    // first does not hide it.
    destroyPlayerUnitStayingOnThisPlatform();
    transform().setRotation(0.0f);
    pullDestroyEffect();
    gameObject()->setActive(false);
    GameController::instance->updateUnitsAndCastleTileAddButtonsUI();
}

void CastleTiles::destroyPlayerUnitStayingOnThisPlatform() {
    for (PlayerUnit* unit : CommonData::instance->playerUnits) {
        if (Vec2::distance(unit->_unitStartPosition, _playerPosition) <= 0.00001f) {
            unit->disactivateUnit();
            return;
        }
    }
}

void CastleTiles::pullDestroyEffect() {
    ObjectPuller* puller = ObjectPuller::current;
    if (!puller) return;
    ObjectPulledList = puller->GetCastleDestroyPullList();
    ObjectPulled = puller->GetGameObjectFromPull(ObjectPulledList);
    if (!ObjectPulled) return;
    ObjectPulled->transform.setPosition(transform().position());
    ObjectPulled->setActive(true);
}

void CastleTiles::playEffect(int effectIndex) {
    if (effectIndex == 0 && PowerUpEffect) PowerUpEffect->play();
}
