#include "enemies/EnemyShot.h"

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "platform/Physics.h"

void EnemyShot::startSettings(int HP, float moveSpeed, Vec2 moveToPoint, GameObject* gameObject) {
    _HP = HP;
    _transform = &transform();
    _gameObject = gameObject;
    _moveSpeed = moveSpeed;
    _movePoint = moveToPoint;
}

void EnemyShot::reduceHP(int harm) {
    if (!gameObject()->activeInHierarchy()) return;
    _HP -= harm;
    if (_HP <= 0) disactivateThis();
}

void EnemyShot::disactivateThis() {
    GameObject* go = _gameObject ? _gameObject.get() : gameObject();
    go->setActive(false);
}

void EnemyShot::frameUpdate() {
    // Per frame, not per second: the volley's pace is the game's own rule. The engine applies
    // the move to the body before the next world step.
    Vec2 p = transform().position();
    GameController* gc = GameController::instance;
    if (gc && gc->gameIsOn) {
        p = Vec2::moveTowards(p, _movePoint, _moveSpeed);
        transform().setPosition(p);
    }
    const float edge = CommonData::instance->vertScreenSize * 0.5f + 1.0f;
    if (p.y > edge || p.y < -edge) gameObject()->setActive(false);
}

void EnemyShot::physicsStep() {
    // Hero shots bounce off a dynamic body; the boss shot keeps its own course.
    if (!_body) _body = gameObject()->getComponent<RigidBody2D>();
    if (_body) _body->setVelocity({});
}
