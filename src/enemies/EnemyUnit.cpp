/*
 * Carries an enemy through one life on the field, from reset to death, for objects that are used
 * again afterwards. startSettings clears the previous life, frameUpdate enters the enemy in its
 * side's target list and runs the lasting effects, and physicsStep moves it. Harm comes in through
 * reduceHP or reduceHPFromTower, and both end in disactivateUnit when the hit points run out. The
 * active state of the game object together with HP decides whether the enemy counts as alive, and
 * harm and new effects are refused once it does not.
 */
#include "enemies/EnemyUnit.h"

#include <algorithm>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "platform/Physics.h"
#include "platform/Runtime.h"
#include "pools/ObjectPuller.h"

// The life bar is drawn at the end from whatever HP and maxHP hold at that moment; a maxHP of 0
// shows an empty bar.
void EnemyUnit::startSettings() {
    if (!matBlockOfLifeLineSprite) matBlockOfLifeLineSprite.emplace();
    lastingPeakBloodEffectTimer = 0.0f;
    lastingFrostEffectTimer = 0.0f;
    lastingFireEffectTimer = 0.0f;
    isPushedBack = false;
    underLastingFireInjure = false;
    underLastingFrost = false;
    _includedToShotPull = false;
    lastingFireEffectInjureTime = 0.25f;
    if (!_gameObject) _gameObject = gameObject();
    // Always re-taken: a copy made by a pool carries its source's transform pointer.
    _transform = &transform();
    UpdateParams();
}

void EnemyUnit::setEnemyLevel(int level, int /*attackWaveCount*/) { _enemyLevel = level; }

void EnemyUnit::pullDestroyEffect() {}

void EnemyUnit::placeDestroyEffect(Pool* pool) {
    ObjectPulledList = pool;
    ObjectPulled = ObjectPuller::current->GetGameObjectFromPull(ObjectPulledList);
    if (ObjectPulled) {
        // Placed before it is switched on, so that the effect starts where the enemy fell and not
        // where it was last used.
        ObjectPulled->transform.setPosition(transform().position());
        ObjectPulled->setActive(true);
    }
}

void EnemyUnit::bossDestroyEffect(Pool* pool) {
    placeDestroyEffect(pool);
    if (GameController* gc = GameController::instance; gc && gc->BossDeath) gc->BossDeath->play();
}

// The enemy joins enemyUnitsAll at once but enemyUnits only after crossing its shot line. The
// march target is set later, from the x the enemy has by then; until that call _movePoint keeps
// its former value.
void EnemyUnit::addToCommonDataOnEnableaAndSetParameters() {
    invoke(&EnemyUnit::setMoveToPoint, 1.0f);
    CommonData::instance->enemyUnitsAll.push_back(this);
}

void EnemyUnit::setEnemySide(int side) { _enemySide = side; }

void EnemyUnit::setMoveToPoint() { _movePoint = {transform().position().x, 0.0f}; }

bool EnemyUnit::isAlive() const { return HP > 0 && gameObject() && gameObject()->activeInHierarchy(); }

void EnemyUnit::reduceHP(int harm, const hits::Source& source) {
    if (!isAlive()) return;
    // Reported before the subtraction, so the receiver gets the hit points the enemy had when the
    // blow landed.
    hits::enemyHarmed(*this, harm, HP, source);
    HP -= harm;
    UpdateParams();
    if (HP <= 0) disactivateUnit();
}

// Unlike reduceHP, a survivor is thrown back from the castle. The source carries -1 as its hero
// type.
void EnemyUnit::reduceHPFromTower() {
    if (!isAlive()) return;
    hits::enemyHarmed(*this, CommonData::instance->towerHPReduceAmount, HP, {-1, hits::Kind::Tower});
    HP -= CommonData::instance->towerHPReduceAmount;
    if (HP > 0) {
        UpdateParams();
        pushEnemyBack();
    } else {
        disactivateUnit();
    }
}

void EnemyUnit::UpdateParams() {
    if (!_spriteRendererOfLifeLine) return;
    if (!matBlockOfLifeLineSprite) matBlockOfLifeLineSprite.emplace();
    // The current block is read first so that writing it back changes _Fill alone and keeps the
    // renderer's other properties. 15 of 60 hit points give a fill of 0.25.
    _spriteRendererOfLifeLine->getPropertyBlock(*matBlockOfLifeLineSprite);
    const float fill = maxHP > 0.0f ? static_cast<float>(HP) / maxHP : 0.0f;
    matBlockOfLifeLineSprite->setFloat("_Fill", fill);
    _spriteRendererOfLifeLine->setPropertyBlock(*matBlockOfLifeLineSprite);
}

void EnemyUnit::pushEnemyBack() {
    const Vec2 p = transform().position();
    // Away from the middle line: side 0 hit at y = 2 heads for y = 8, side 1 hit at y = -2 for y =
    // -8. A further hit during the push measures from the position reached by then.
    pushBackPoint = _enemySide == 0 ? Vec2{p.x, p.y + 6.0f} : Vec2{p.x, p.y - 6.0f};
    isPushedBack = true;
}

// Finds the target list by _enemySide, so the side must not change while the enemy is listed. An
// enemy that never crossed its shot line is simply not found there.
void EnemyUnit::removeFromCommonData() {
    CommonData* cd = CommonData::instance;
    std::erase(cd->enemyUnitsAll, this);
    auto it = cd->enemyUnits.find(_enemySide);
    if (it != cd->enemyUnits.end()) std::erase(it->second, this);
}

void EnemyUnit::disactivateUnit() {
    // Already dead (or back in its pool): a second death would pay twice.
    if (!gameObject()->activeInHierarchy()) return;
    hits::enemyDestroyed(*this);
    if (GameController* gc = GameController::instance) gc->incrementEnergy(_energyOnDestroy);
    removeFromCommonData();
    // The effect takes its position from this enemy's transform, so it is placed before the object
    // is switched off and can be used again.
    pullDestroyEffect();
    gameObject()->setActive(false);
    underLastingFireInjure = false;
    underLastingFrost = false;
    // startSettings does not clear this flag. Left set, it would make frameUpdate put the old
    // moveSpeedBuffer into _moveSpeed during the next life.
    underLastingPeakBlood = false;
    for (size_t i = 0; i < effectsOnEnemy.size(); ++i) stopEffect(static_cast<int>(i));
    isPushedBack = false;
}

void EnemyUnit::playEffect(int index) {
    if (index >= 0 && index < static_cast<int>(effectsOnEnemy.size()) && effectsOnEnemy[index])
        effectsOnEnemy[index]->play();
}

void EnemyUnit::stopEffect(int index) {
    if (index >= 0 && index < static_cast<int>(effectsOnEnemy.size()) && effectsOnEnemy[index])
        effectsOnEnemy[index]->stop();
}

void EnemyUnit::lastingInjure(float time, int injurePerFourthOfSecont, int effectIndex, const hits::Source& source) {
    // A dead enemy keeps nothing: spike blood left on it would restore a stale speed next life.
    if (!isAlive()) return;
    switch (effectIndex) {
    case 2:
        if (underLastingPeakBlood) return;
        lastingPeakBloodEffectTimer = time;
        playEffect(2);
        // The check above protects this buffer: a second start would save the halved speed as the
        // normal one, and the enemy would stay slow after the effect ended.
        moveSpeedBuffer = _moveSpeed;
        _moveSpeed *= 0.5f;
        underLastingPeakBlood = true;
        hits::enemyAffected(*this, hits::Kind::Shot);
        break;
    case 1:
        if (underLastingFrost) return;
        lastingFrostEffectTimer = time;
        playEffect(1);
        underLastingFrost = true;
        hits::enemyAffected(*this, hits::Kind::Frost);
        break;
    case 0:
        if (underLastingFireInjure) return;
        lastingFireEffectTimer = time;
        // The first tick comes one full interval after the fire is lit, not at once.
        lastingFireEffectInjureTimer = lastingFireEffectInjureTime;
        lastingFireEffectInjure = injurePerFourthOfSecont;
        // Keeps the hero who lit the fire but marks the harm as Fire, so later ticks are credited
        // to that hero.
        _fireSource = {source.heroType, hits::Kind::Fire};
        playEffect(0);
        hits::enemyAffected(*this, hits::Kind::Fire);
        underLastingFireInjure = true;
        break;
    default: break;
    }
}

void EnemyUnit::frameUpdate() {
    // Target list: an enemy can be aimed at only once it has crossed its side's shot line.
    if (!_includedToShotPull) {
        if (GameController* gc = GameController::instance) {
            const float y = transform().position().y;
            if ((_enemySide == 0 && y < gc->topShotLine) || (_enemySide == 1 && y > gc->bottomShotLine)) {
                CommonData::instance->enemyUnits[_enemySide].push_back(this);
                _includedToShotPull = true;
            }
        }
    }

    // Lasting effects run whether or not the battle is on.
    const float dt = Time::deltaTime();
    if (underLastingFireInjure) {
        // At most one tick per frame. With frames of 0.1 s the 0.25 s interval runs out on every
        // third frame, so ticks land 0.3 s apart.
        lastingFireEffectInjureTimer -= dt;
        if (lastingFireEffectInjureTimer <= 0.0f) {
            lastingFireEffectInjureTimer = lastingFireEffectInjureTime;  // the overshoot is dropped
            // This tick can kill the enemy and switch it off in the middle of the update, which is
            // why overriding classes check isAlive after calling this method.
            reduceHP(lastingFireEffectInjure, _fireSource);
        }
        lastingFireEffectTimer -= dt;
        if (lastingFireEffectTimer <= 0.0f) {
            underLastingFireInjure = false;
            stopEffect(0);
        }
    }
    if (underLastingFrost) {
        lastingFrostEffectTimer -= dt;
        if (lastingFrostEffectTimer <= 0.0f) {
            underLastingFrost = false;
            stopEffect(1);
        }
    }
    if (underLastingPeakBlood) {
        lastingPeakBloodEffectTimer -= dt;
        if (lastingPeakBloodEffectTimer <= 0.0f) {
            underLastingPeakBlood = false;
            // Overwrites any change made to _moveSpeed while the effect was running.
            _moveSpeed = moveSpeedBuffer;
            stopEffect(2);
        }
    }
}

void EnemyUnit::physicsStep() {
    // The body is moved by us alone; whatever a contact gave it is taken back.
    if (!_body) _body = gameObject()->getComponent<RigidBody2D>();
    if (_body) _body->setVelocity({});

    GameController* gc = GameController::instance;
    // Frost holds the enemy still completely: a push-back under way also waits and goes on when
    // the frost ends.
    if (!gc || !gc->gameIsOn || underLastingFrost) return;
    Vec2 p = transform().position();
    if (!isPushedBack) {
        p = Vec2::moveTowards(p, _movePoint, _moveSpeed);
    } else {
        // Covers a fifth of the remaining way each step, fast at first and then slower: 6 units
        // left become 4.8, then 3.84. As this never quite arrives, the enemy is set on the point
        // once it is within about 0.32 units, after 14 steps for a full push, and the march
        // resumes.
        p = p + (pushBackPoint - p) * 0.2f;
        if ((p - pushBackPoint).sqrMagnitude() < 0.1f) {
            p = pushBackPoint;
            isPushedBack = false;
        }
    }
    transform().setPosition(p);
}
