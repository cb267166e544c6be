// Type 3: a turned pair of shots at its side's shot line, and a fan of nine shots of its own
// shot pool carrying the super-hit harm.
#include "battle/GameController.h"
#include "heroes/HeroTypes.h"
#include "platform/Runtime.h"

void UnitThree::onEnabled() {
    setBaseValues(3);
    superHitsCount = 9.0f;
    simpleShotsCount = 2.0f;
    superHitsCounter = 0.0f;
    simpleShotsCounter = 0.0f;
    XSpreadOfSimpleShot = 4.0f;
    XSpreadOfSuperShot1 = 16.0f;
    XSpreadOfSuperShot2 = 8.0f;
    XSpreadOfSuperShot3 = 4.0f;
    XSpreadOfSuperShot4 = 2.0f;
    setStartProperties();
}

// The counter picks the side: shot 0 is shifted by +4, shot 1 by -4. The method calls itself for
// the second shot, then clears the counter for the next attack.
void UnitThree::attackSimple() {
    fireVolleyShot(simpleShotsCounter == 0.0f ? XSpreadOfSimpleShot : -XSpreadOfSimpleShot, true);
    simpleShotsCounter += 1.0f;
    if (simpleShotsCounter < simpleShotsCount) {
        attackSimple();
        return;
    }
    simpleShotsCounter = 0.0f;
    if (Random::range(0, 2) == 1) playSound(GameController::instance->unitShot);
}

void UnitThree::superHit() {
    if (isBlocked || !hasTargets()) return;
    // 0, ±16, ±8, ±4, ±2 by shot index.
    const float spreads[] = {XSpreadOfSuperShot1, XSpreadOfSuperShot2, XSpreadOfSuperShot3, XSpreadOfSuperShot4};
    const int k = static_cast<int>(superHitsCounter);
    // Odd indexes go to the plus side and even ones to the minus side, two per spread: 3 gives
    // (3-1)/2 = 1, so +8, and 4 gives 3/2 = 1, so -8. The last index, 8, gives -2.
    const float offset = k == 0 ? 0.0f : (k % 2 == 1 ? 1.0f : -1.0f) * spreads[(k - 1) / 2 % 4];
    GameObject* shot = takeShot(_superHitHarm);
    aimAtShotLine(offset);
    faceFlight(shot);
    shot->setActive(true);
    pushAlongAttack(shot, _shotImpulse);
    superHitsCounter += 1.0f;
    if (superHitsCounter < superHitsCount) {
        superHit();
        return;
    }
    // Reached by the ninth shot alone, since the earlier calls return after calling superHit
    // again; sound and effect therefore come once per fan.
    playSound(GameController::instance->CommonMega);
    superHitsCounter = 0.0f;
    playEffect(MegaHitEffect.get());
}
