/*
 * Each frame moves two levels, the boss mix and the overall fade, one step towards what the field
 * and the message panel call for; apply() turns both into volumes. onStarted() sets the mix
 * outright, so a battle opening with a boss has no cross-fade.
 */
#include "music/BattleMusic.h"

#include "battle/CommonData.h"
#include "enemies/EnemyUnit.h"
#include "platform/Runtime.h"

namespace {
float towards(float value, float target, float step) {
    if (value < target) return value + step > target ? target : value + step;
    return value - step < target ? target : value - step;
}
}  // namespace

bool BattleMusic::bossOnField() {
    const CommonData* cd = CommonData::instance;
    if (!cd) return false;
    for (const EnemyUnit* e : cd->enemyUnitsAll)
        if (e->_enemyLevel >= 10) return true;
    return false;
}

void BattleMusic::onStarted() {
    _bossMix = bossOnField() ? 1.0f : 0.0f;
    _fade = 1.0f;
    apply();
    if (calm) calm->play();
    if (boss) boss->play();
}

void BattleMusic::frameUpdate() {
    // With fadeSeconds 1.5 a 0.15 s frame steps by 0.1; zero or less jumps straight to the target.
    const float step = fadeSeconds > 0.0f ? Time::deltaTime() / fadeSeconds : 1.0f;
    _bossMix = towards(_bossMix, bossOnField() ? 1.0f : 0.0f, step);
    const bool ended = battleMessagePanel && battleMessagePanel->activeInHierarchy();
    _fade = towards(_fade, ended ? 0.0f : 1.0f, step);
    apply();
}

void BattleMusic::apply() {
    if (calm) calm->setVolume(calmVolume * (1.0f - _bossMix) * _fade);
    if (boss) boss->setVolume(bossVolume * _bossMix * _fade);
}
