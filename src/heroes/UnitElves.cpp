// Types 4 and 5, the fire and frost elves: the base aimed shot, and three fire or frost balls
// thrown at enemies in reach.
#include "battle/GameController.h"
#include "heroes/HeroTypes.h"

void UnitFour::onEnabled() {
    setBaseValues(4);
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
    setBaseValues(5);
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
