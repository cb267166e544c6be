/*
 * Sets up the mini-bosses from the wave they appear in and runs their timed attacks. setEnemyLevel
 * chooses the sprite and derives hit points, energy and speed from the regular enemies' figures;
 * it also schedules the entrance sound, so a second call in one life would schedule another.
 * startSettings then arms the timers of the variants that attack, and their frameUpdate counts
 * these down after the base update. Volleys re-arm themselves, while walls are raised once per
 * life.
 */
#include "enemies/MiniBoss.h"

#include <algorithm>
#include <string>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "enemies/BossAttacks.h"
#include "platform/Runtime.h"
#include "pools/ObjectPuller.h"

void MiniBoss::setEnemyLevel(int level, int attackWaveCount) {
    _enemyLevel = level;
    setMiniBossFeatures(attackWaveCount);
}

void MiniBoss::setMiniBossFeatures(int waveNumber) {
    CommonData* cd = CommonData::instance;
    GameController* gc = GameController::instance;
    if (!_unitSpriteRenderer) _unitSpriteRenderer = gameObject()->getComponent<SpriteRenderer>();
    if (_unitSpriteRenderer && gc && gc->enemyAtlas) {
        // Past the table (an endless battle's rows) it keeps the last key's look.
        const auto table =
            cd->locationWaves.find(Vec2{static_cast<float>(cd->location), static_cast<float>(cd->subLocation)});
        // Without a table for this sub-location one key is assumed, which leads to look 0.
        const int keys =
            table != cd->locationWaves.end() && table->second ? static_cast<int>(table->second->size()) : 1;
        // Assumes the keys run from 0 without gaps. With four keys, wave 6 takes look 3, and a
        // level 10 boss at location 0, sub-location 1 gets the sprite "10301".
        const int look = std::min(waveNumber, std::max(keys - 1, 0));
        const std::string name = std::to_string(_enemyLevel) + std::to_string(look) + std::to_string(cd->location) +
                                 std::to_string(cd->subLocation);
        _unitSpriteRenderer->sprite = gc->enemyAtlas->getSprite(name);
    }
    // Read with the full waveNumber and not the limited look, so strength goes on growing after
    // the sprite has stopped changing. The row must already exist.
    const auto& row = cd->regularEnemyHPForAllLocations[cd->location][cd->subLocation][waveNumber];
    int sum = 0;
    for (int level = 0; level < 4; ++level) sum += row[level] * cd->HPMultiplierForMiniBoss;
    // The sum over four levels is divided last, so only one rounding down takes place: 9, 10, 12
    // and 14 with a multiplier of 3 sum to 135 and give 33.
    HP = sum / 4;
    maxHP = static_cast<float>(HP);
    _energyOnDestroy = cd->energyOfRow(waveNumber) * cd->energyMultiplierForMiniBoss;
    _moveSpeed =
        (cd->regularEnemySpeed[0] + cd->regularEnemySpeed[1] + cd->regularEnemySpeed[2] + cd->regularEnemySpeed[3]) *
        0.25f;
    // An empty list is ruled out first, since the random pick needs at least one index.
    if (gc && !gc->MiniBossSound.empty()) {
        AudioSource* sound = gc->MiniBossSound[Random::range(0, static_cast<int>(gc->MiniBossSound.size()))];
        if (sound) sound->playDelayed(5.0f);
    }
}

void MiniBoss::pullDestroyEffect() { bossDestroyEffect(ObjectPuller::current->GetMiniBossDestroyPullList()); }

void MiniBoss::resetSuperHitTimer() { superHitTimer = superHitTime; }

void MiniBoss::resetStartSuperHitTimer() { startSuperHitTimer = startSuperHitTime; }

// ---- variants --------------------------------------------------------------------------------

void MiniBoss00::startSettings() { EnemyUnit::startSettings(); }

void MiniBoss01::startSettings() {
    EnemyUnit::startSettings();
    // Also drops whatever was left on the timer from an earlier life, so the first volley comes a
    // full interval after the start.
    resetSuperHitTimer();
}

void MiniBoss01::frameUpdate() {
    EnemyUnit::frameUpdate();
    if (!isAlive()) return;  // a fire tick may have killed it just now
    if (superHitTimer > 0.0f) {
        superHitTimer -= Time::deltaTime();
        if (superHitTimer <= 0.0f) superHit();
    }
}

void MiniBoss01::superHit() {
    bossattacks::shotVolley(*this, countOfContinuousSuperHits, ObjectPulled, ObjectPulledList);
    // Starts again from the full interval; the part of a frame by which the timer overran is not
    // carried over, so volleys drift slightly later than exact multiples.
    resetSuperHitTimer();
}

void MiniBoss11::startSettings() {
    EnemyUnit::startSettings();
    resetStartSuperHitTimer();
}

void MiniBoss11::frameUpdate() {
    EnemyUnit::frameUpdate();
    if (!isAlive()) return;
    if (startSuperHitTimer > 0.0f) {
        startSuperHitTimer -= Time::deltaTime();
        // The timer is now at or below 0 and nothing here re-arms it, which is what limits the
        // walls to one raising.
        if (startSuperHitTimer <= 0.0f) superHit();
    }
}

void MiniBoss11::superHit() { bossattacks::raiseWalls(*this, HPOfWall, CountOfWalls, ObjectPulled, ObjectPulledList); }

void MiniBoss21::startSettings() {
    EnemyUnit::startSettings();
    resetStartSuperHitTimer();
    resetSuperHitTimer();
}

void MiniBoss21::frameUpdate() {
    EnemyUnit::frameUpdate();
    if (!isAlive()) return;
    const float dt = Time::deltaTime();
    // Shots are handled before walls here. With the table's 6 s and 4 s the walls still come
    // first, at about 4 s, followed by volleys at about 6 s, 12 s and so on.
    if (superHitTimer > 0.0f) {
        superHitTimer -= dt;
        if (superHitTimer <= 0.0f) superHitShot();
    }
    if (startSuperHitTimer > 0.0f) {
        startSuperHitTimer -= dt;
        if (startSuperHitTimer <= 0.0f) superHitWall();
    }
}

void MiniBoss21::superHitShot() {
    bossattacks::shotVolley(*this, countOfContinuousSuperHits, ObjectPulled, ObjectPulledList);
    resetSuperHitTimer();
}

void MiniBoss21::superHitWall() {
    // CountOfWalls comes from the template, unlike the fixed six of the final bosses.
    bossattacks::raiseWalls(*this, HPOfWall, CountOfWalls, ObjectPulled, ObjectPulledList);
}
