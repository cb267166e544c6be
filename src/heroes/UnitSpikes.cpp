// Types 0, 22 and 27: a turned aimed shot, and three arcing spikes thrown at random points of the
// far part of their half of the field.
#include "heroes/HeroTypes.h"

namespace {
// The values every activation writes, before setStartProperties.
void writeBase(PlayerUnit& u, int harm, float accuracy, float speed, int superHarm) {
    u._baseHarm = harm;
    u._baseAccuracy = accuracy;
    u._baseAttackSpeed = speed;
    u._baseSuperHitHarm = superHarm;
    u.superHitsCount = 3.0f;
    u.superHitsCounter = 0.0f;
    u.simpleShotsCounter = 0.0f;
}
}  // namespace

void UnitZero::onEnabled() {
    writeBase(*this, 17, 0.22f, 1.8f, 30);
    indexOnSuperShotsObjectPuller = 5;
    setStartProperties();
}

void UnitZero::attackSimple() {
    PlayerUnit::attackSimple();
    faceFlight(ObjectPulled);
}

void UnitZero::superHit() { arcingSpikes(indexOnSuperShotsObjectPuller); }

void UnitTTwo::onEnabled() {
    writeBase(*this, 14, 0.19f, 1.4f, 25);
    indexOnSuperShotsObjectPuller = 5;
    setStartProperties();
}

void UnitTTwo::attackSimple() {
    PlayerUnit::attackSimple();
    faceFlight(ObjectPulled);
}

void UnitTTwo::superHit() { arcingSpikes(indexOnSuperShotsObjectPuller); }

void UnitTSeven::onEnabled() {
    writeBase(*this, 10, 0.1f, 0.9f, 25);
    indexOnSuperShotsObjectPuller = 5;
    setStartProperties();
}

void UnitTSeven::attackSimple() {
    PlayerUnit::attackSimple();
    faceFlight(ObjectPulled);
}

void UnitTSeven::superHit() { arcingSpikes(indexOnSuperShotsObjectPuller); }
