// Types 4 and 5, the fire and frost elves: the base aimed shot, and three fire or frost balls
// thrown at enemies in reach.
#include "battle/GameController.h"
#include "heroes/HeroTypes.h"

void UnitFour::onEnabled() {
    _baseHarm = 15;
    _baseAccuracy = 0.18f;
    _baseAttackSpeed = 1.2f;
    _baseSuperHitHarm = 3;
    _baseSuperHitTime = 5.5f;
    superHitsCount = 3.0f;
    superHitsCounter = 0.0f;
    simpleShotsCounter = 0.0f;
    superHitEffectOnEnemyIndex = 0;
    indexOnSuperShotsObjectPuller = 2;
    setStartProperties();
}

void UnitFour::superHit() {
    aimedBalls(indexOnSuperShotsObjectPuller, superHitEffectOnEnemyIndex, GameController::instance->FireElfMega);
}

void UnitFive::onEnabled() {
    _baseHarm = 14;
    _baseAccuracy = 0.17f;
    _baseAttackSpeed = 1.1f;
    _baseSuperHitHarm = 0;
    _baseSuperHitTime = 7.0f;
    superHitsCount = 3.0f;
    superHitsCounter = 0.0f;
    simpleShotsCounter = 0.0f;
    superHitEffectOnEnemyIndex = 1;
    indexOnSuperShotsObjectPuller = 3;
    setStartProperties();
}

void UnitFive::superHit() {
    aimedBalls(indexOnSuperShotsObjectPuller, superHitEffectOnEnemyIndex, GameController::instance->FrostElfMega);
}
