/*
 * Gives a regular enemy its sprite, speed, hit points and energy reward from the shared battle
 * tables, and places its death effect. setEnemyLevel stores the level before it calls
 * setEnemyFeatures, because the sprite name, the speed and the hit points are all looked up by it.
 */
#include "enemies/RegularEnemy.h"

#include <string>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "platform/Runtime.h"
#include "pools/ObjectPuller.h"

void RegularEnemy::setEnemyLevel(int level, int attackWaveCount) {
    _enemyLevel = level;
    setEnemyFeatures(attackWaveCount);
}

void RegularEnemy::setEnemyFeatures(int waveNumber) {
    CommonData* cd = CommonData::instance;
    if (!_unitSpriteRenderer) _unitSpriteRenderer = gameObject()->getComponent<SpriteRenderer>();
    if (_unitSpriteRenderer && GameController::instance && GameController::instance->enemyAtlas) {
        // Level 2 in location 1, sub-location 0 asks the atlas for "210".
        const std::string name =
            std::to_string(_enemyLevel) + std::to_string(cd->location) + std::to_string(cd->subLocation);
        _unitSpriteRenderer->sprite = GameController::instance->enemyAtlas->getSprite(name);
    }
    _energyOnDestroy = cd->energyOfRow(waveNumber);
    _moveSpeed = cd->regularEnemySpeed[_enemyLevel];
    HP = cd->regularEnemyHPForAllLocations[cd->location][cd->subLocation][waveNumber][_enemyLevel];
    maxHP = static_cast<float>(HP);
}

void RegularEnemy::pullDestroyEffect() {
    placeDestroyEffect(ObjectPuller::current->GetRegularEnemyDestroyPullList());
    // One death in three is heard.
    if (Random::range(0, 3) == 0) {
        GameController* gc = GameController::instance;
        // Levels 0 and 1 share the little sound, 2 and 3 the middle one.
        AudioSource* sound = _enemyLevel >= 2 ? gc->MiddleMonsterDeath : gc->LittleMonsterDeath;
        if (sound) sound->play();
    }
}
