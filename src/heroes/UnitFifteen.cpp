// Type 15: a turned aimed shot, and a spike pit laid 10 units ahead.
#include "battle/GameController.h"
#include "heroes/HeroTypes.h"

void UnitFifteen::onEnabled() {
    _baseHarm = 13;
    _baseAccuracy = 0.17f;
    _baseAttackSpeed = 1.1f;
    _baseSuperHitHarm = 8;
    _baseSuperHitTime = 4.5f;
    superHitsCounter = 0.0f;
    simpleShotsCounter = 0.0f;
    indexOnSuperShotsObjectPuller = 4;
    superHitEffectOnEnemyIndex = 2;
    setStartProperties();
}

void UnitFifteen::attackSimple() {
    PlayerUnit::attackSimple();
    faceFlight(ObjectPulled);
}

void UnitFifteen::superHit() {
    if (isBlocked) return;
    playEffect(MegaHitEffect.get());
    playSound(GameController::instance->CommonMega);
    layFieldAhead(indexOnSuperShotsObjectPuller, superHitEffectOnEnemyIndex);
}
