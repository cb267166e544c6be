/*
 * Moves a spike along a parabola between two points, one step per frame. setProperties loads the
 * end points and restarts the flight; frameUpdate then derives each position from the height
 * already reached, so no flight clock is kept. On arrival the same method switches to the
 * withdrawal timer. Touching an enemy ends the flight early through the same deactivation.
 */
#include "heroes/PeakFly.h"

#include <algorithm>
#include <cmath>

#include "enemies/EnemyUnit.h"
#include "platform/Physics.h"
#include "platform/PortableMath.h"
#include "platform/Runtime.h"

void PeakFly::onCreated() {
    if (!_gameObject) _gameObject = gameObject();
    if (!_transform) _transform = &transform();
    timeToWithdraw = 0.7f;
    speed = 25.0f;
    arcHeight = 3.0f;
}

void PeakFly::setProperties(Vec2 startPos, Vec2 targetPos, int _harm) {
    targetPosition = targetPos;
    startPosition = startPos;
    harm = _harm;
    nextPos = startPos;
    isMoving = true;
    withdrawTimer = 0.0f;
}

void PeakFly::onCollisionContact(GameObject* other) {
    if (auto* enemy = other->getComponent<EnemyUnit>()) {
        enemy->reduceHP(harm, hits::Source{heroType});
        disactivateThisObject();
    }
}

void PeakFly::disactivateThisObject() { _gameObject->setActive(false); }

float PeakFly::LookAt2D(Vec2 forward) { return pmath::atan2(forward.y, forward.x) * kRadToDeg - 90.0f; }

void PeakFly::frameUpdate() {
    const float dt = Time::deltaTime();
    if (isMoving) {
        const Vec2 current = _transform->position();
        x0 = startPosition.y;
        x1 = targetPosition.y;
        dist = x1 - x0;
        const float step = speed * dt;
        // The last step snaps to the target height instead of overshooting: at speed 25 and dt
        // 0.02 a step is 0.5, so with 0.3 left it lands on x1.
        nextX = std::fabs(x1 - current.y) <= step ? x1 : current.y + (x1 > current.y ? step : -step);
        const float t = std::clamp((nextX - x0) / dist, 0.0f, 1.0f);
        baseY = startPosition.x + (targetPosition.x - startPosition.x) * t;
        // Zero at both ends and arcHeight halfway: with dist 20 and 10 covered, 3 * 10 * -10 /
        // -100 = 3.
        arc = arcHeight * (nextX - x0) * (nextX - x1) / (-0.25f * dist * dist);
        nextPos = {baseY + arc, nextX};
        _transform->setRotation(LookAt2D(nextPos - current));
        _transform->setPosition(nextPos);
        // Contacts must not carry the spike off its arc.
        if (!_body) _body = gameObject()->getComponent<RigidBody2D>();
        if (_body) _body->setVelocity({});
    } else {
        withdrawTimer += dt;
        if (withdrawTimer >= timeToWithdraw) disactivateThisObject();
    }
    if (isMoving && (nextPos - targetPosition).sqrMagnitude() < 1e-10f) isMoving = false;
}
