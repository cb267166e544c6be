/*
 * Decides which enemies get a lasting effect from a super hit, and when the object that gives it
 * disappears. The hero calls setPropertiesOfSuperHitEffect and then activates the object; contacts
 * hand the stored values to EnemyUnit::lastingInjure. Balls end on a hit or past the view's edge,
 * while fields ignore hits and end by their timer. The enemy's own state flags keep a running
 * effect from being started again by fire and frost.
 */
#include "heroes/SuperHitBase.h"

#include "battle/CommonData.h"
#include "enemies/EnemyShot.h"
#include "enemies/EnemyUnit.h"
#include "platform/Runtime.h"

// _effectTimer must be refilled before each activation; a reused field still holding 0 or less
// would vanish in its first frame.
void SuperHitBase::fieldCountdown(GameObject* self) {
    _effectTimer -= Time::deltaTime();
    if (_effectTimer <= 0.0f) self->setActive(false);
}

// ---- BallHits ---------------------------------------------------------------------------------

void BallHits::onEnabled() {
    if (!_gameObject) _gameObject = gameObject();
    if (!_shotTransform) _shotTransform = &transform();
}

void BallHits::setPropertiesOfSuperHitEffect(int HPReduce, float effectTime, int onEnemyEffectIndex) {
    _HPReduce = HPReduce;
    _effectTime = effectTime;
    _onEnemyEffectIndex = onEnemyEffectIndex;
}

void BallHits::onCollisionContact(GameObject* other) {
    if (auto* enemy = other->getComponent<EnemyUnit>()) {
        // Burning is the test for both balls: a burning enemy is not frozen either.
        if (!enemy->underLastingFireInjure)
            enemy->lastingInjure(_effectTime, _HPReduce, _onEnemyEffectIndex, hits::Source{_heroType});
        // The ball is spent even on an enemy that is already burning and gets nothing from it.
        _gameObject->setActive(false);
        return;
    }
    if (auto* enemyShot = other->getComponent<EnemyShot>()) {
        // A fixed 10 per ball, whatever the hero's super hit harm: an enemy shot with 25 hit
        // points goes on the third ball.
        enemyShot->_HP -= kHarmToEnemyShot;
        if (enemyShot->_HP <= 0) enemyShot->disactivateThis();
        _gameObject->setActive(false);
    }
}

void BallHits::frameUpdate() {
    const float limit = CommonData::instance->vertScreenSize * 0.5f + 1.0f;
    const float y = _shotTransform->position().y;
    if (y > limit || y < -limit) _gameObject->setActive(false);
}

// ---- Fields -----------------------------------------------------------------------------------

void FireField::onEnabled() {
    if (!_gameObject) _gameObject = gameObject();
}

void FireField::setPropertiesOfSuperHitEffect(int HPReduce, float effectTime, int onEnemyEffectIndex) {
    _HPReduce = HPReduce;
    _effectTime = effectTime;
    // One value serves twice: with 4 s the field lies for 4 s, and an enemy entering just before
    // the end still gets the full 4 s.
    _effectTimer = effectTime;
    _onEnemyEffectIndex = onEnemyEffectIndex;
}

void FireField::onTriggerContact(GameObject* other) {
    auto* enemy = other->getComponent<EnemyUnit>();
    if (enemy && !enemy->underLastingFireInjure)
        enemy->lastingInjure(_effectTime, _HPReduce, _onEnemyEffectIndex, hits::Source{_heroType});
}

void FireField::frameUpdate() { fieldCountdown(_gameObject); }

void FrostField::onEnabled() {
    if (!_gameObject) _gameObject = gameObject();
}

// The frost effect takes no harm, so _HPReduce is left as it was.
void FrostField::setPropertiesOfSuperHitEffect(int /*HPReduce*/, float effectTime, int onEnemyEffectIndex) {
    _effectTime = effectTime;
    _effectTimer = effectTime;
    _onEnemyEffectIndex = onEnemyEffectIndex;
}

void FrostField::onTriggerContact(GameObject* other) {
    auto* enemy = other->getComponent<EnemyUnit>();
    // Tests frost alone, so a burning enemy can still be frozen here. Unlike fire, the call names
    // no hero as the source.
    if (enemy && !enemy->underLastingFrost) enemy->lastingInjure(_effectTime, _HPReduce, _onEnemyEffectIndex);
}

void FrostField::frameUpdate() { fieldCountdown(_gameObject); }

void PeakPit::onEnabled() {
    if (!_gameObject) _gameObject = gameObject();
}

// Spike blood takes no harm either.
void PeakPit::setPropertiesOfSuperHitEffect(int /*HPReduce*/, float effectTime, int onEnemyEffectIndex) {
    _effectTime = effectTime;
    _effectTimer = effectTime;
    _onEnemyEffectIndex = onEnemyEffectIndex;
}

// A frozen enemy gets no spike blood from a pit.
void PeakPit::onTriggerContact(GameObject* other) {
    auto* enemy = other->getComponent<EnemyUnit>();
    // Spike blood already running is not tested, so a further contact calls lastingInjure again.
    if (enemy && !enemy->underLastingFrost) enemy->lastingInjure(_effectTime, _HPReduce, _onEnemyEffectIndex);
}

void PeakPit::frameUpdate() { fieldCountdown(_gameObject); }
