// Types 0, 22 and 27: a turned aimed shot, and three arcing spikes thrown at random points of the
// far part of their half of the field.
#include "heroes/HeroTypes.h"

namespace {
// The values every activation writes besides the base values, before setStartProperties.
void writeCounts(PlayerUnit& u) {
    u.superHitsCount = 3.0f;
    u.superHitsCounter = 0.0f;
    u.simpleShotsCounter = 0.0f;
}
}  // namespace

void UnitZero::onEnabled() {
    setBaseValues(0);
    writeCounts(*this);
    indexOnSuperShotsObjectPuller = 5;
    setStartProperties();
}

void UnitZero::attackSimple() {
    PlayerUnit::attackSimple();
    faceFlight(ObjectPulled);
}

void UnitZero::superHit() { arcingSpikes(indexOnSuperShotsObjectPuller); }

void UnitTTwo::onEnabled() {
    setBaseValues(22);
    writeCounts(*this);
    indexOnSuperShotsObjectPuller = 5;
    setStartProperties();
}

void UnitTTwo::attackSimple() {
    PlayerUnit::attackSimple();
    faceFlight(ObjectPulled);
}

void UnitTTwo::superHit() { arcingSpikes(indexOnSuperShotsObjectPuller); }

void UnitTSeven::onEnabled() {
    setBaseValues(27);
    writeCounts(*this);
    indexOnSuperShotsObjectPuller = 5;
    setStartProperties();
}

void UnitTSeven::attackSimple() {
    PlayerUnit::attackSimple();
    faceFlight(ObjectPulled);
}

void UnitTSeven::superHit() { arcingSpikes(indexOnSuperShotsObjectPuller); }
