/*
 * Runs a hero's attack clock and supplies the launches that the hero types share. Base values are
 * scaled by merge and power-up level into working stats, and frameUpdate calls attackSimple when
 * the timer runs out. A launch takes an object from a pool, places it, writes its harm and hero
 * type, activates it and, if physics carries it, pushes it. Aiming and target choice rest on the
 * standing point and side stored by setUnitPosition, so that has to run first. Volleys and
 * multi-projectile super hits recurse, with a member counter as the loop index.
 */
#include "heroes/PlayerUnit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "enemies/EnemyUnit.h"
#include "heroes/HeroBase.h"
#include "heroes/PeakFly.h"
#include "heroes/PlayerShot.h"
#include "heroes/SuperHitBase.h"
#include "platform/Audio.h"
#include "platform/Physics.h"
#include "platform/PortableMath.h"
#include "platform/Runtime.h"
#include "pools/ObjectPuller.h"

namespace {
constexpr float kBallImpulse = 30.0f;
constexpr float kFieldAhead = 10.0f;
constexpr float kSpikeFarY = 22.0f;

Vec2 normalisedOrZero(Vec2 v) {
    const float m = v.magnitude();
    return m > 1e-5f ? v / m : Vec2{};
}
}  // namespace

void PlayerUnit::onStarted() {
    isMoved = false;
    // Type 10 keeps the weaker impulse its activation gave it.
    if (_unitType != 10) _shotImpulse = CommonData::instance->shotImpulse;
    if (!_gameObject) _gameObject = gameObject();
}

// A type without an entry leaves the previous base values in place.
void PlayerUnit::setBaseValues(int type) {
    if (const HeroBase* b = heroBase(type)) {
        _baseHarm = b->harm;
        _baseAccuracy = b->accuracy;
        _baseAttackSpeed = b->attackSpeed;
        _baseSuperHitHarm = b->superHitHarm;
        _baseSuperHitTime = b->superHitTime;
    }
}

void PlayerUnit::setStartProperties() {
    if (!_transform) _transform = &transform();
    _transform->setRotation(0.0f);
    _transform->setLocalScale({1.0f, 1.0f});
    // Has to start above 0, because frameUpdate counts down only a positive timer; the random
    // spread also keeps heroes enabled together from firing in step.
    attackTimer = Random::range(0.5f, 1.0f);
}

void PlayerUnit::setUnitFeatures(int harm, float speed, float accuracy, int superHitHarm, float superHItTime) {
    _harm = harm;
    _attackSpeed = speed;
    _accuracy = accuracy;
    _superHitHarm = superHitHarm;
    _superHitTime = superHItTime;
}

// Scales from the base values, not the current ones, so repeated calls do not compound. The type's
// index in playerUnitTypesOnScene is also its index in the power-up level list; a type absent
// there counts as level 0.
void PlayerUnit::updatePropertiesToLevel(bool powerUp) {
    const CommonData* cd = CommonData::instance;
    const auto& types = cd->playerUnitTypesOnScene;
    const auto slot = std::find(types.begin(), types.end(), _unitType);
    const int p =
        slot == types.end() ? 0 : cd->playerUnitTypesOnScenePowerUpLevel[static_cast<size_t>(slot - types.begin())];
    const int m = _unitMergeLevel;
    setUnitFeatures(cd->getHarmOfUnit(m, p, _baseHarm), cd->getSpeedOfShotOfUnit(m, p, _baseAttackSpeed),
                    cd->getAccuracyOfUnit(m, p, _baseAccuracy), cd->getSuperHitHarm(m, p, _baseSuperHitHarm),
                    cd->getSuperHitTime(m, p, _baseSuperHitTime));
    playEffect(powerUp ? PowerUpEffect.get() : MergeAndSpawnEffect.get());
}

void PlayerUnit::setUnitPosition() {
    const Vec2 p = transform().position();
    _unitStartPosition = p;
    unitSide = p.y > 0.0f ? 0 : 1;
}

void PlayerUnit::setSpriteOfUnit() {
    if (!_unitSpriteRenderer) _unitSpriteRenderer = gameObject()->getComponent<SpriteRenderer>();
    const GameController* gc = GameController::instance;
    if (_unitSpriteRenderer && gc->playerSpriteAtlases)
        _unitSpriteRenderer->sprite = gc->playerSpriteAtlases->getSprite(std::to_string(_unitType));
    if (_rangeSprite && gc->playerRangeSpriteAtlases)
        _rangeSprite->sprite = gc->playerRangeSpriteAtlases->getSprite(std::to_string(_unitMergeLevel));
}

void PlayerUnit::addToCommonData() { CommonData::instance->playerUnits.push_back(this); }

void PlayerUnit::removeFromCommonData() {
    auto& units = CommonData::instance->playerUnits;
    const auto it = std::find(units.begin(), units.end(), this);
    if (it != units.end()) units.erase(it);
}

// Resets freeze, counters, rotation and scale so that none of them carries over into the pooled
// object's next use.
void PlayerUnit::disactivateUnit() {
    removeFromCommonData();
    isBlocked = false;
    blockedTime = 0.0f;
    if (frozenEffect) frozenEffect->stop();
    simpleShotsCounter = 0.0f;
    superHitsCounter = 0.0f;
    transform().setRotation(0.0f);
    transform().setLocalScale({1.0f, 1.0f});
    gameObject()->setActive(false);
}

// Needs an enemy on this side, which frameUpdate checks before calling. The aim keeps its full
// length through the random turn; pushAlongAttack normalises it, so the distance to the target
// does not change the impulse.
void PlayerUnit::attackSimple() {
    takeShot(_harm);
    const EnemyUnit* target = pickTarget();
    attackDirection = target->transform().position() - _unitStartPosition;
    animationPlay();
    attackDirection = RotateAttackVector(attackDirection, Random::range(-_accuracy, _accuracy));
    ObjectPulled->setActive(true);
    pushAlongAttack(ObjectPulled, _shotImpulse);
    if (Random::range(0, 2) == 1) playSound(GameController::instance->unitShot);
}

void PlayerUnit::animationPlay() {
    if (_animator) _animator->setBool("Play", true);
    invoke(&PlayerUnit::animationFalse, 0.1f);
}

void PlayerUnit::animationFalse() {
    if (_animator) _animator->setBool("Play", false);
}

// Turns counterclockwise by delta radians and keeps the length: (0, 10) turned by 0.1 becomes
// about (-1.0, 9.95).
Vec2 PlayerUnit::RotateAttackVector(Vec2 attackDirection, float delta) {
    const float c = pmath::cos(delta), s = pmath::sin(delta);
    return {attackDirection.x * c - attackDirection.y * s, attackDirection.x * s + attackDirection.y * c};
}

void PlayerUnit::superHit() { playEffect(MegaHitEffect.get()); }

void PlayerUnit::blockTheUnit(float time) {
    playEffect(frozenEffect.get());
    // A new freeze replaces the time left instead of adding to it: 1 s on top of 3 s leaves 1 s.
    blockedTime = time;
    isBlocked = true;
}

void PlayerUnit::frameUpdate() {
    const float dt = Time::deltaTime();
    if (attackTimer > 0.0f && GameController::instance->gameIsOn) {
        attackTimer -= dt;
        if (attackTimer <= 0.0f) {
            if (hasTargets() && !isMoved && !isBlocked) attackSimple();
            // Reloaded even when no shot was fired, so a hero that is frozen, being moved or
            // without targets waits a whole interval before trying again.
            attackTimer = _attackSpeed;
        }
    }
    // Runs after the attack check, so an attack due in the frame the freeze ends is still skipped.
    // This clock also runs while gameIsOn is false.
    if (isBlocked) {
        blockedTime -= dt;
        if (blockedTime <= 0.0f) {
            if (frozenEffect) frozenEffect->stop();
            isBlocked = false;
        }
    }
}

// ---- Helpers the types share ------------------------------------------------------------------

GameObject* PlayerUnit::takeFrom(Pool* pool) { return ObjectPuller::current->GetGameObjectFromPull(pool); }

bool PlayerUnit::hasTargets() const {
    const auto& lists = CommonData::instance->enemyUnits;
    const auto it = lists.find(unitSide);
    return it != lists.end() && !it->second.empty();
}

// Call only after hasTargets: the side's entry must exist, and an empty list has no valid index.
// The random range excludes its upper bound, so n enemies give 0 to n - 1.
EnemyUnit* PlayerUnit::pickTarget() const {
    const auto& list = CommonData::instance->enemyUnits.at(unitSide);
    const int n = static_cast<int>(list.size());
    return list[static_cast<size_t>(n == 1 ? 0 : Random::range(0, n))];
}

float PlayerUnit::sideShotLine() const { return sideSign() * GameController::instance->topShotLine; }

void PlayerUnit::pushAlongAttack(GameObject* object, float impulse) const {
    if (auto* body = object->getComponent<RigidBody2D>()) body->addImpulse(normalisedOrZero(attackDirection) * impulse);
}

void PlayerUnit::faceFlight(GameObject* object) const {
    // The shortest turn of +y onto the direction; none for a zero direction.
    if (attackDirection.sqrMagnitude() == 0.0f) {
        object->transform.setRotation(0.0f);
        return;
    }
    // atan2 measures from +x while an unrotated object points along +y, hence the 90: direction
    // (0, 1) gives 0 degrees and (1, 0) gives -90.
    object->transform.setRotation(pmath::atan2(attackDirection.y, attackDirection.x) * kRadToDeg - 90.0f);
}

// Harm and hero type go in before the caller activates the shot. The next take overwrites
// ObjectPulled, so finish with one shot before taking another.
GameObject* PlayerUnit::takeShot(int harm) {
    ObjectPulledList = ObjectPuller::current->GetPlayerShotPullList(_unitType);
    ObjectPulled = takeFrom(ObjectPulledList);
    ObjectPulled->transform.setPosition(transform().position());
    if (auto* shot = ObjectPulled->getComponent<PlayerShot>()) {
        shot->_harm = harm;
        shot->_heroType = _unitType;
    }
    return ObjectPulled;
}

void PlayerUnit::aimAtShotLine(float xOffset) {
    // The standing x cancels out: from y 5 to a shot line at 25 with offset 14, the direction is
    // (14, 20).
    attackDirection = Vec2{_unitStartPosition.x + xOffset, sideShotLine()} - _unitStartPosition;
}

void PlayerUnit::fireVolleyShot(float xOffset, bool faceIt) {
    // The caller raises the counter only after this method returns, so 0 marks the first shot and
    // the animation starts once per volley.
    const bool first = simpleShotsCounter == 0.0f;
    GameObject* shot = takeShot(_harm);
    aimAtShotLine(xOffset);
    if (_unitType == 10 && first) playSound(GameController::instance->unitShot);
    if (faceIt) faceFlight(shot);
    shot->setActive(true);
    pushAlongAttack(shot, _shotImpulse);
    if (first) animationPlay();
}

// Does not test isBlocked; the callers do. A hero at y 5 gets its field at 15, one at -5 gets it
// at -15.
void PlayerUnit::layFieldAhead(int poolIndex, int effectIndex) {
    ObjectPulledList = ObjectPuller::current->GetSuperShot(poolIndex);
    ObjectPulled = takeFrom(ObjectPulledList);
    ObjectPulled->transform.setPosition({_unitStartPosition.x, _unitStartPosition.y + kFieldAhead * sideSign()});
    if (auto* effect = ObjectPulled->getComponent<SuperHitBase>()) {
        effect->setPropertiesOfSuperHitEffect(_superHitHarm, _superHitTime, effectIndex);
        effect->_heroType = _unitType;
    }
    ObjectPulled->setActive(true);
}

// Each ball picks its own target and spread. With superHitsCount 3 the counter goes 1, 2, 3: the
// first two recurse, the third resets it and plays the effect and sound once. The count is tested
// after a launch, so it cannot prevent the first ball.
void PlayerUnit::aimedBalls(int poolIndex, int effectIndex, AudioSource* lastSound) {
    if (isBlocked || !hasTargets()) return;
    ObjectPulledList = ObjectPuller::current->GetSuperShot(poolIndex);
    ObjectPulled = takeFrom(ObjectPulledList);
    ObjectPulled->transform.setPosition(_unitStartPosition);
    if (auto* effect = ObjectPulled->getComponent<SuperHitBase>()) {
        effect->setPropertiesOfSuperHitEffect(_superHitHarm, _superHitTime, effectIndex);
        effect->_heroType = _unitType;
    }
    const EnemyUnit* target = pickTarget();
    attackDirection =
        RotateAttackVector(target->transform().position() - _unitStartPosition, Random::range(-_accuracy, _accuracy));
    ObjectPulled->setActive(true);
    pushAlongAttack(ObjectPulled, kBallImpulse);
    superHitsCounter += 1.0f;
    if (superHitsCounter < superHitsCount) {
        aimedBalls(poolIndex, effectIndex, lastSound);
        return;
    }
    superHitsCounter = 0.0f;
    playEffect(MegaHitEffect.get());
    playSound(lastSound);
}

void PlayerUnit::arcingSpikes(int poolIndex) {
    if (isBlocked) return;
    const CommonData* cd = CommonData::instance;
    const GameController* gc = GameController::instance;
    playSound(gc->CommonMega);
    const float x = Random::range(cd->leftEdgeofCastleTiles, cd->rightEdgeofCastleTiles);
    const float y =
        unitSide == 0 ? Random::range(kSpikeFarY, gc->topShotLine) : Random::range(-kSpikeFarY, gc->bottomShotLine);
    ObjectPulledList = ObjectPuller::current->GetSuperShot(poolIndex);
    ObjectPulled = takeFrom(ObjectPulledList);
    ObjectPulled->transform.setPosition(_unitStartPosition);
    if (auto* spike = ObjectPulled->getComponent<PeakFly>()) {
        // PeakFly moves itself from these end points, so no push follows, and they are written
        // before activation.
        spike->setProperties(_unitStartPosition, {x, y}, _superHitHarm);
        spike->heroType = _unitType;
    }
    ObjectPulled->setActive(true);
    superHitsCounter += 1.0f;
    if (superHitsCounter < superHitsCount) {
        arcingSpikes(poolIndex);
        return;
    }
    superHitsCounter = 0.0f;
    playEffect(MegaHitEffect.get());
}

void PlayerUnit::playSound(AudioSource* source) {
    if (source) source->play();
}

void PlayerUnit::playEffect(ParticleEffect* effect) {
    if (effect) effect->play();
}
