// Types 1 and 2, the fire and frost wizards: a fan volley straight at their side's shot line, and
// a fire or frost field laid 10 units ahead.
#include "battle/GameController.h"
#include "heroes/HeroTypes.h"
#include "platform/Runtime.h"

namespace {
// Offsets of the volley by shot index: 0, +outer, -outer, -inner, then +inner.
float wizardOffset(float k, float outer, float inner) {
    // With offsets 14 and 7, three shots go to 0, 14 and -14; a fourth adds -7, which weights the
    // fan towards -x, and a fifth evens it out with 7.
    if (k == 0.0f) return 0.0f;
    if (k == 1.0f) return outer;
    if (k == 2.0f) return -outer;
    if (k == 3.0f) return -inner;
    return inner;
}

// Level 0 gives 3 shots and level 1 gives 4; other values, negative ones included, give 5.
float shotsForTalent(int talentLvl) { return talentLvl == 0 ? 3.0f : talentLvl == 1 ? 4.0f : 5.0f; }
}  // namespace

// The counter is shot index and loop state at once: it picks the offset before it is raised, and
// the reset at the end lets the next volley start at the centre again.
void PlayerUnit::fireWizardFan(float outer, float inner) {
    fireVolleyShot(wizardOffset(simpleShotsCounter, outer, inner), false);
    simpleShotsCounter += 1.0f;
    if (simpleShotsCounter < simpleShotsCount) {
        fireWizardFan(outer, inner);
        return;
    }
    simpleShotsCounter = 0.0f;
    if (Random::range(0, 2) == 1) playSound(GameController::instance->unitShot);
}

void UnitOne::onEnabled() {
    setBaseValues(1);
    superHitEffectOnEnemyIndex = 0;
    indexOnSuperShotsObjectPuller = 0;
    XSpreadOfSimpleShot1 = 14.0f;
    XSpreadOfSimpleShot2 = 7.0f;
    setStartProperties();
    // Each activation falls back to 3 shots, so a higher talent level has to be set after the
    // object is enabled.
    setUnitTalentLevel(0);
}

void UnitOne::setUnitTalentLevel(int talentLvl) { simpleShotsCount = shotsForTalent(talentLvl); }

void UnitOne::attackSimple() { fireWizardFan(XSpreadOfSimpleShot1, XSpreadOfSimpleShot2); }

void UnitOne::superHit() {
    // layFieldAhead does not test for a freeze, so the check stands before the effect, the sounds
    // and the field.
    if (isBlocked) return;
    playEffect(MegaHitEffect.get());
    playSound(GameController::instance->FireWizardMega);
    playSound(GameController::instance->FireWizardMegaScream);
    layFieldAhead(indexOnSuperShotsObjectPuller, superHitEffectOnEnemyIndex);
}

void UnitTwo::onEnabled() {
    setBaseValues(2);
    // Effect index and pool index are chosen as a pair: 1 and 1 here, 0 and 0 in UnitOne.
    superHitEffectOnEnemyIndex = 1;
    indexOnSuperShotsObjectPuller = 1;
    XSpreadOfSimpleShot1 = 14.0f;
    XSpreadOfSimpleShot2 = 7.0f;
    setStartProperties();
    setUnitTalentLevel(0);
}

void UnitTwo::setUnitTalentLevel(int talentLvl) { simpleShotsCount = shotsForTalent(talentLvl); }

void UnitTwo::attackSimple() { fireWizardFan(XSpreadOfSimpleShot1, XSpreadOfSimpleShot2); }

void UnitTwo::superHit() {
    if (isBlocked) return;
    playEffect(MegaHitEffect.get());
    playSound(GameController::instance->FrostWizardMega);
    playSound(GameController::instance->FrostWizardMegaScream);
    layFieldAhead(indexOnSuperShotsObjectPuller, superHitEffectOnEnemyIndex);
}
