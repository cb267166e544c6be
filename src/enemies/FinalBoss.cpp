/*
 * Gives the final bosses their strength, look and sound, and times their special attacks.
 * setEnemyLevel derives hit points, energy and speed from a row of the regular enemies' table,
 * while startSettings arms the countdowns a variant uses and schedules its entrance sound. Each
 * variant's frameUpdate first runs the base update, then counts down and calls into bossattacks
 * when a timer runs out. A countdown acts only while it is above 0, so a template time of 0 keeps
 * that attack off.
 */
#include "enemies/FinalBoss.h"

#include <string>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "enemies/BossAttacks.h"
#include "platform/Runtime.h"
#include "pools/ObjectPuller.h"

namespace {
// raiseWalls takes any count other than 1 and 3 as two rows of three.
constexpr int kSixWalls = 6;
}

void FinalBoss::setEnemyLevel(int level, int attackWaveCount) {
    _enemyLevel = level;
    setBigBossFeatures(attackWaveCount);
}

// Needs _enemyLevel already set, because the sprite name begins with it: level 100 at location 1,
// sub-location 2 gives "100012". waveNumber indexes the hit-point table directly, so that row must
// exist.
void FinalBoss::setBigBossFeatures(int waveNumber) {
    CommonData* cd = CommonData::instance;
    GameController* gc = GameController::instance;
    if (!_unitSpriteRenderer) _unitSpriteRenderer = gameObject()->getComponent<SpriteRenderer>();
    if (_unitSpriteRenderer && gc && gc->enemyAtlas) {
        const std::string name =
            std::to_string(_enemyLevel) + "0" + std::to_string(cd->location) + std::to_string(cd->subLocation);
        _unitSpriteRenderer->sprite = gc->enemyAtlas->getSprite(name);
    }
    const auto& row = cd->regularEnemyHPForAllLocations[cd->location][cd->subLocation][waveNumber];
    int sum = 0;
    for (int level = 0; level < 4; ++level) sum += row[level] * cd->HPMultiplierForBigBoss;
    // The mean of the four levels times the multiplier, rounded down: levels of 10, 20, 30 and 41
    // with a multiplier of 2 sum to 202 and give 50.
    HP = sum / 4;
    maxHP = static_cast<float>(HP);
    _energyOnDestroy = cd->energyOfRow(waveNumber) * cd->energyMultiplierForBigBoss;
    _moveSpeed =
        (cd->regularEnemySpeed[0] + cd->regularEnemySpeed[1] + cd->regularEnemySpeed[2] + cd->regularEnemySpeed[3]) *
        0.25f;
}

void FinalBoss::pullDestroyEffect() { bossDestroyEffect(ObjectPuller::current->GetFinalBossDestroyPullList()); }

void FinalBoss::resetSuperHitTimer() { superHitTimer = superHitTime; }

void FinalBoss::resetStartSuperHitTimer() { startSuperHitTimer = startSuperHitTime; }

void FinalBoss::soundOfEnemy(int index) {
    GameController* gc = GameController::instance;
    if (!gc || index < 0 || index >= static_cast<int>(gc->FinalBossSound.size())) return;
    if (AudioSource* sound = gc->FinalBossSound[index]) sound->playDelayed(5.0f);
}

// ---- variants --------------------------------------------------------------------------------

void FinalBoss00::startSettings() {
    EnemyUnit::startSettings();
    resetSuperHitTimer();
    soundOfEnemy(0);
}

void FinalBoss00::frameUpdate() {
    EnemyUnit::frameUpdate();
    if (!isAlive()) return;  // a fire tick may have killed it just now
    if (superHitTimer > 0.0f) {
        superHitTimer -= Time::deltaTime();
        if (superHitTimer <= 0.0f) superHit();
    }
}

void FinalBoss00::soundOfEnemy(int index) { FinalBoss::soundOfEnemy(index); }

void FinalBoss00::superHit() {
    bossattacks::shotVolley(*this, countOfContinuousSuperHits, ObjectPulled, ObjectPulledList);
    // Arms the next volley with the full interval; without it the timer would stay at or below 0
    // and the boss would fire only once.
    resetSuperHitTimer();
}

void FinalBoss01::startSettings() {
    EnemyUnit::startSettings();
    // Armed only here, so the walls rise once per life, and an object used again raises them anew.
    resetStartSuperHitTimer();
    soundOfEnemy(1);
}

void FinalBoss01::frameUpdate() {
    EnemyUnit::frameUpdate();
    if (!isAlive()) return;
    if (startSuperHitTimer > 0.0f) {
        startSuperHitTimer -= Time::deltaTime();
        if (startSuperHitTimer <= 0.0f) superHit();
    }
}

void FinalBoss01::soundOfEnemy(int index) { FinalBoss::soundOfEnemy(index); }

// The last wall taken stays in ObjectPulled until the destroy effect replaces it.
void FinalBoss01::superHit() { bossattacks::raiseWalls(*this, HPOfWall, kSixWalls, ObjectPulled, ObjectPulledList); }

void FinalBoss02::startSettings() {
    EnemyUnit::startSettings();
    resetStartSuperHitTimer();
    resetSuperHitTimer();
    soundOfEnemy(2);
}

void FinalBoss02::frameUpdate() {
    EnemyUnit::frameUpdate();
    if (!isAlive()) return;
    const float dt = Time::deltaTime();
    // The two countdowns are independent. With the table's 4 s and 8 s the walls rise first and
    // the volleys begin about 4 s later; if both run out in one frame, the walls go up before the
    // shots.
    if (startSuperHitTimer > 0.0f) {
        startSuperHitTimer -= dt;
        if (startSuperHitTimer <= 0.0f) superHitWall();
    }
    if (superHitTimer > 0.0f) {
        superHitTimer -= dt;
        if (superHitTimer <= 0.0f) superHitShot();
    }
}

void FinalBoss02::soundOfEnemy(int index) { FinalBoss::soundOfEnemy(index); }

void FinalBoss02::superHitShot() {
    bossattacks::shotVolley(*this, countOfContinuousSuperHits, ObjectPulled, ObjectPulledList);
    resetSuperHitTimer();
}

void FinalBoss02::superHitWall() {
    bossattacks::raiseWalls(*this, HPOfWall, kSixWalls, ObjectPulled, ObjectPulledList);
}
