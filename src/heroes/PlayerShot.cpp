/*
 * Ends a hero's shot on a hit or once it has flown too far. The firing hero writes harm, type and
 * position and then activates the shot; the collision handler passes the harm on and deactivates
 * it, and frameUpdate deactivates it at its limit. The object is reused, so onEnabled resets what
 * belongs to a single flight.
 */
#include "heroes/PlayerShot.h"

#include "battle/CommonData.h"
#include "enemies/EnemyShot.h"
#include "enemies/EnemyUnit.h"
#include "enemies/EnemyWall.h"
#include "platform/Physics.h"

void PlayerShot::onCreated() {
    if (!_trailRenderer) _trailRenderer = gameObject()->getComponent<TrailRenderer>();
    if (!_shotTransform) _shotTransform = &transform();
}

void PlayerShot::onStarted() {
    if (!_gameObject) _gameObject = gameObject();
    _shotRigidBody2D = gameObject()->getComponent<RigidBody2D>();
}

// A reused shot must not draw a ribbon from where its last flight ended.
void PlayerShot::onEnabled() { clearTrail(); }

void PlayerShot::onCollisionContact(GameObject* other) {
    if (auto* enemy = other->getComponent<EnemyUnit>()) {
        enemy->reduceHP(_harm, hits::shotOf(_heroType));
        gameObject()->setActive(false);
    }
    // Harm 4 against 10 hit points leaves 6: the hero's shot is spent, but the enemy shot flies on
    // until it is at 0 or less.
    if (auto* enemyShot = other->getComponent<EnemyShot>()) {
        enemyShot->_HP -= _harm;
        if (enemyShot->_HP <= 0) enemyShot->disactivateThis();
        gameObject()->setActive(false);
    }
    if (auto* wall = other->getComponent<EnemyWall>()) {
        wall->reduceHP();
        gameObject()->setActive(false);
    }
    clearTrail();
}

void PlayerShot::frameUpdate() {
    // Only the top and bottom edges count: a shot may leave the view sideways and come back.
    const float limit = CommonData::instance->vertScreenSize * 0.5f + 1.0f;
    const float y = transform().position().y;
    if (y > limit || y < -limit) gameObject()->setActive(false);
}

void PlayerShot::clearTrail() {
    if (_trailRenderer) _trailRenderer->clear();
}

void ShotOfTen::onEnabled() {
    clearTrail();
    // The range is measured from here, so the shot must be placed before it is activated, as
    // takeShot does.
    startPoint = transform().position();
}

void ShotOfTen::frameUpdate() {
    if ((transform().position() - startPoint).sqrMagnitude() > kRangeSquared) gameObject()->setActive(false);
}
