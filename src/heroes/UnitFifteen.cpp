// Type 15: a turned aimed shot, and a spike pit laid 10 units ahead.
#include "battle/GameController.h"
#include "heroes/HeroTypes.h"

void UnitFifteen::onEnabled() {
    setBaseValues(15);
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
