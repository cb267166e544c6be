/*
 * Runs a battle as a cycle of wave, cleared field and pause. frameUpdate notices that no enemies
 * are left, pays the bonus and opens a pause; the pause runs out or is cut short, and
 * startAttackWave picks what comes next from the table position and the two boss flags. For each
 * key of the table that is its records in order, then a mini-boss wave; after the last key comes
 * the final boss. Spawning shares the line gaps, the line count and sideOfWave, so each group
 * resets the gaps before it places units.
 */
#include "enemies/AttackWaves.h"

#include <string>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/GameParams.h"
#include "castle/CastleFire.h"
#include "enemies/EnemyUnit.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "pools/EnemyPull.h"
#include "pools/ObjectPuller.h"

// ---- A. battle start ------------------------------------------------------------------------

void AttackWaves::onStarted() {
    // The pause length must be set before resetPauseTimer copies it into the timer, and the table
    // must be loaded before the waves are counted at the end.
    CommonData* cd = CommonData::instance;
    HorizontalLineGap = 0.0f;
    horizontalLineGapMultiplier = 1.0f;
    attackWavePauseTime = cd->wavePauseTimeBase;
    resetPauseTimer();
    const std::string coming = cd->getTheyAreComingText();
    if (pauseAlertMessageUp) pauseAlertMessageUp->text = coming;
    if (pauseAlertMessageDown) pauseAlertMessageDown->text = coming;
    attackWaveIsOn = false;
    bossAttackPassed = false;
    finalBossAttackPassed = false;
    endless = GameParams::isEndless && !GameParams::isTutor;
    wavesBeyondTable = 0;
    // Tables are keyed by location and sublocation packed into a Vec2. Without a match the table
    // is left as it was and nothing is spawned here.
    auto it = cd->locationWaves.find(Vec2{static_cast<float>(cd->location), static_cast<float>(cd->subLocation)});
    if (it != cd->locationWaves.end() && it->second) {
        // A continued battle resumes in a pause: the checkpoint sets where in the table it is.
        if (cd->start.continued) _attackWaves = *it->second;
        else setAttackWaves(*it->second);
    }
    setTotalWavesCountOnStart();
    updateWavesText();
}

void AttackWaves::setAttackWaves(const WaveTable& attackWaves) {
    _attackWaves = attackWaves;
    firstLevelWavesOfSubLocation = 0;
    secondLevelWavesOfSubLocation = 0;
    // Gives 0 or 1. Each group flips the side before it spawns, so the first group lands opposite
    // to this value.
    sideOfWave = Random::range(0, 2);
    // The first record is on the field at once: no pause, no horn, the counter untouched.
    initiateSecondLevelAttackWaves();
    startRoutine(regularMonsterSoundPlay(3.0f));
}

// Three keys of five records give 3 * (5 + 1) = 18. The opening record does not pass through
// startAttackWave and takes nothing off, which leaves 14 records, 3 mini-bosses and the final
// boss: 18 steps down to 0.
void AttackWaves::setTotalWavesCountOnStart() {
    // Every regular and mini-boss wave; the final-boss wave brings the counter to 0.
    for (const auto& [key, records] : _attackWaves) totalWavesLeft += static_cast<int>(records.size()) + 1;
}

void AttackWaves::updateWavesText() {
    if (!wavesCountTextText) return;
    // Waves past the table do not lower the counter, so once it reaches 0 an endless battle keeps
    // showing the infinity sign.
    wavesCountTextText->text = endless && totalWavesLeft == 0 ? "\u221E" : std::to_string(totalWavesLeft);
}

// ---- B. regular waves -----------------------------------------------------------------------

void AttackWaves::initiateSecondLevelAttackWaves() {
    // A record holds the number of groups in r[0] and the units per group of levels 0 to 3 in r[1]
    // to r[4]. {2, 3, 1, 0, 0} sends three level 0 units and one level 1 unit to each side.
    auto key = _attackWaves.find(firstLevelWavesOfSubLocation);
    if (key == _attackWaves.end() || secondLevelWavesOfSubLocation >= static_cast<int>(key->second.size())) return;
    const WaveRecord& r = key->second[secondLevelWavesOfSubLocation];
    for (int group = 0; group < r[0]; ++group) {
        VerticalLineGap = 0.0f;
        HorizontalLineGap = 0.0f;
        sideOfWave = 1 - sideOfWave;
        for (int level = 0; level < 4; ++level)
            for (int n = 0; n < r[1 + level]; ++n) spawnRegularEnemy(level);
    }
    // Clearing the flag lets this key have its own mini-boss when its records run out; left set,
    // startAttackWave would go on to the final boss.
    if (bossAttackPassed) bossAttackPassed = false;
    attackWaveIsOn = true;
    secondLevelWavesOfSubLocation += 1;
}

void AttackWaves::spawnRegularEnemy(int level) {
    ObjectPulledList = ObjectPuller::current->GetEnemyUnitsPullList();
    ObjectPulled = ObjectPuller::current->GetGameObjectFromPull(ObjectPulledList);
    // With no object from the pull this one unit is skipped and the wave is smaller by one.
    if (!ObjectPulled) return;
    ObjectPulled->transform.setPosition(pointOfEnemy(sideOfWave));
    // _rowOfSpawns is 0 or more only while a wave past the table is being spawned; otherwise the
    // current key serves as the row.
    const int row = _rowOfSpawns >= 0 ? _rowOfSpawns : firstLevelWavesOfSubLocation;
    commonEnemyUnitSettings(ObjectPulled->getComponent<EnemyUnit>(), level, row, sideOfWave);
    ObjectPulled->setActive(true);
}

void AttackWaves::commonEnemyUnitSettings(EnemyUnit* _enemyUnit, int enemyLevel, int waveCount, int side) {
    if (!_enemyUnit) return;
    _enemyUnit->setEnemySide(side);
    _enemyUnit->setEnemyLevel(enemyLevel, waveCount);
    _enemyUnit->addToCommonDataOnEnableaAndSetParameters();
    _enemyUnit->startSettings();
}

// ---- C. spawn points ------------------------------------------------------------------------

Vec2 AttackWaves::pointOfEnemy(int side) {
    int c = enemyCountOnOneLine;
    float g = HorizontalLineGap;
    if (c % 2 == 1) {
        g += 3.0f;
        HorizontalLineGap = g;
    }
    // The sign flips on every call off the centre column, which puts the two units of equal
    // distance on opposite sides.
    if (g != 0.0f) horizontalLineGapMultiplier = horizontalLineGapMultiplier < 0.0f ? 1.0f : -1.0f;
    if (c > maxEnemyCountOnOneLine - 1) {
        VerticalLineGap += 3.0f;
        c = 0;
        g = 0.0f;
        HorizontalLineGap = 0.0f;
    }
    enemyCountOnOneLine = c + 1;
    const float half = CommonData::instance->vertScreenSize * 0.5f;
    const float x = g * horizontalLineGapMultiplier;
    // The random shift stays within 1, less than the 3 between lines, so lines do not mix. Side 0
    // is above the screen, side 1 below.
    const float r = Random::range(0.0f, 1.0f);
    const float y = side == 0 ? half + VerticalLineGap + r : -half - VerticalLineGap - r;
    return {x, y};
}

// ---- D. the next wave -----------------------------------------------------------------------

void AttackWaves::startAttackWave() {
    // Once the table is used up, an endless battle leaves here, before the counter is touched.
    if (endless && finalBossAttackPassed) {
        startWaveBeyondTable();
        return;
    }
    // firstLevelWavesOfSubLocation climbs by one up to keys - 1, so the table's keys have to run
    // from 0 without gaps.
    const int keys = static_cast<int>(_attackWaves.size());
    const int records = static_cast<int>(_attackWaves[firstLevelWavesOfSubLocation].size());
    if (secondLevelWavesOfSubLocation < records) {
        initiateSecondLevelAttackWaves();
    } else if (!bossAttackPassed) {
        VerticalLineGap = 0.0f;
        HorizontalLineGap = 0.0f;
        // Bosses go first, while VerticalLineGap is still 0, because pointOfBoss adds it and the
        // soldiers' lines raise it. Both calls use the current key, so the step to the next key
        // must stay below them.
        instantiateBosses(10, firstLevelWavesOfSubLocation, 1);
        instantiateSomeSoldersAroundBoss(firstLevelWavesOfSubLocation);
        // On the last key the position stays past its final record, so with bossAttackPassed set
        // the next call reaches the final-boss branch.
        if (firstLevelWavesOfSubLocation < keys - 1) {
            firstLevelWavesOfSubLocation += 1;
            secondLevelWavesOfSubLocation = 0;
        }
        attackWaveIsOn = true;
        bossAttackPassed = true;
        // Later refills of the timer are shorter by 1, and so is the bonus for cutting a pause
        // short.
        attackWavePauseTime -= 1.0f;
    } else if (!finalBossAttackPassed) {
        VerticalLineGap = 0.0f;
        HorizontalLineGap = 0.0f;
        instantiateBosses(100, firstLevelWavesOfSubLocation, 2);
        instantiateSomeSoldersAroundBoss(firstLevelWavesOfSubLocation);
        attackWaveIsOn = true;
        finalBossAttackPassed = true;
    }
    totalWavesLeft -= 1;
    updateWavesText();
    if (GameController* gc = GameController::instance; gc && gc->attackHorn) gc->attackHorn->play();
    startRoutine(regularMonsterSoundPlay(3.0f));
}

// ---- E. boss waves --------------------------------------------------------------------------

Vec2 AttackWaves::pointOfBoss(int side) {
    const float half = CommonData::instance->vertScreenSize * 0.5f;
    return side == 0 ? Vec2{0.0f, half + VerticalLineGap + 6.0f} : Vec2{0.0f, -half - VerticalLineGap - 6.0f};
}

// Puts one boss on each side. waveCount goes to the units as their row, and for bossIndex 1 it
// also selects the mini-boss, so an index outside the list spawns none. The mini-boss from the
// list takes the field itself with a copy opposite; for the final boss both are copies and the
// source stays unused.
void AttackWaves::instantiateBosses(int enemyLevel, int waveCount, int bossIndex) {
    EnemyPull* pull = EnemyPull::current;
    CommonData* cd = CommonData::instance;
    auto place = [&](GameObject* boss, int side) {
        ObjectPulled = boss;
        boss->transform.setPosition(pointOfBoss(side));
        commonEnemyUnitSettings(boss->getComponent<EnemyUnit>(), enemyLevel, waveCount, side);
        boss->setActive(true);
    };
    // A copy of a live boss starts live; it is set up from inactive like every other spawn.
    auto copyOf = [&](const GameObject& source) {
        GameObject* copy = scene()->instantiate(source);
        copy->setActive(false);
        return copy;
    };
    if (bossIndex == 1) {
        if (waveCount < 0 || waveCount >= static_cast<int>(pull->LocationMiniBossesPull.size())) return;
        GameObject* upper = pull->LocationMiniBossesPull[waveCount];
        place(upper, 0);
        place(copyOf(*upper), 1);
    } else {
        auto it =
            pull->allFinalBosses.find(Vec2{static_cast<float>(cd->location), static_cast<float>(cd->subLocation)});
        if (it == pull->allFinalBosses.end() || !it->second) return;
        GameObject* source = it->second;
        place(copyOf(*source), 0);
        place(copyOf(*source), 1);
    }
}

// The escort on each side is the average record of the current key, with level 0 left out.
// Division drops the remainder: level 1 counts of 4, 5 and 5 give 14 / 3 = 4. The number of groups
// in r[0] plays no part.
void AttackWaves::instantiateSomeSoldersAroundBoss(int /*firstLevelWave*/) {
    const auto& records = _attackWaves[firstLevelWavesOfSubLocation];
    const int n = static_cast<int>(records.size());
    // Also keeps the averages below from dividing by zero.
    if (n == 0) return;
    int s1 = 0, s2 = 0, s3 = 0;
    for (const WaveRecord& r : records) {
        s1 += r[2];
        s2 += r[3];
        s3 += r[4];
    }
    const int a1 = s1 / n, a2 = s2 / n, a3 = s3 / n;
    for (int side = 0; side < 2; ++side) {
        VerticalLineGap = 0.0f;
        HorizontalLineGap = 0.0f;
        // Two flips leave sideOfWave as it was, so the next one-sided group still alternates with
        // the last regular one.
        sideOfWave = 1 - sideOfWave;
        for (int i = 0; i < a1; ++i) spawnRegularEnemy(1);
        for (int i = 0; i < a2; ++i) spawnRegularEnemy(2);
        for (int i = 0; i < a3; ++i) spawnRegularEnemy(3);
    }
}

// ---- F. the pause ---------------------------------------------------------------------------

void AttackWaves::resetPauseTimer() {
    attackWavePauseTimer = attackWavePauseTime;
    if (pauseAlerImageUp) pauseAlerImageUp->setFillAmount(0.0f);
    if (pauseAlerImageDown) pauseAlerImageDown->setFillAmount(0.0f);
}

// Looks ahead without moving the position and must follow the same order as startAttackWave, or
// the alerts would announce the wrong side. After a mini-boss the position is already on the next
// key, so its first record is read.
bool AttackWaves::nextWaveFromBothSides() const {
    if (endless && finalBossAttackPassed) return nextBeyondFromBothSides();
    auto it = _attackWaves.find(firstLevelWavesOfSubLocation);
    if (it == _attackWaves.end()) return true;
    const int records = static_cast<int>(it->second.size());
    if (secondLevelWavesOfSubLocation < records) return it->second[secondLevelWavesOfSubLocation][0] == 2;
    return secondLevelWavesOfSubLocation == records;  // a boss wave
}

namespace {
void showAlert(GameObject* alert, bool on) {
    // The pause calls this every frame; comparing first means setActive runs only on a change.
    if (alert && alert->activeSelf() != on) alert->setActive(on);
}
}  // namespace

void AttackWaves::attackWavePauseTimeCounter() {
    if (attackWavePauseTimer <= 0.0f) return;
    const float dt = Time::deltaTime();
    bool over = false;
    if (nextWaveFromBothSides()) {
        showAlert(attackPauseAlertButtonUp, true);
        showAlert(attackPauseAlertButtonDown, true);
        attackWavePauseTimer -= dt;
        if (pauseAlerImageUp) {
            // The dial fills as time runs out: with 15 left of 20 it shows 1 - 15 / 20 = 0.25.
            pauseAlerImageUp->setFillAmount(1.0f - attackWavePauseTimer / attackWavePauseTime);
            if (pauseAlerImageDown) pauseAlerImageDown->setFillAmount(pauseAlerImageUp->fillAmount());
        }
        if (attackWavePauseTimer <= 0.0f) {
            attackWavePauseTimer = 0.0f;
            showAlert(attackPauseAlertButtonUp, false);
            showAlert(attackPauseAlertButtonDown, false);
            over = true;
        }
    } else {
        attackWavePauseTimer -= dt;
        // The next group comes from the side opposite to the last one.
        GameObject* alert = sideOfWave == 1 ? attackPauseAlertButtonUp : attackPauseAlertButtonDown;
        Image* image = sideOfWave == 1 ? pauseAlerImageUp : pauseAlerImageDown;
        showAlert(alert, true);
        if (image) image->setFillAmount(1.0f - attackWavePauseTimer / attackWavePauseTime);
        if (attackWavePauseTimer <= 0.0f) {
            attackWavePauseTimer = 0.0f;
            showAlert(alert, false);
            over = true;
        }
    }
    // The timer is refilled for the next pause before the wave starts, since a timer at 0 would
    // make this method return at once. Clearing wavePause stops frameUpdate from counting during
    // the wave.
    if (over) {
        resetPauseTimer();
        startAttackWave();
        wavePause = false;
    }
}

void AttackWaves::interruptAttackWavePause() {
    // Only a running pause can be cut short; the alerts are hidden otherwise.
    if (!wavePause) return;
    attackWavePauseTimer = 0.0f;
    showAlert(attackPauseAlertButtonUp, false);
    showAlert(attackPauseAlertButtonDown, false);
    // The bonus must come before the next two calls: a refilled timer would bring it to 0, and a
    // mini-boss wave shortens the pause length it is worked out from.
    bonusEnergyForInteruption();
    resetPauseTimer();
    startAttackWave();
    wavePause = false;
}

void AttackWaves::bonusEnergyForInteruption() {
    // The timer is already 0 here, so this pays the whole pause, however early the press.
    GameController::instance->incrementEnergy(static_cast<int>(attackWavePauseTime - attackWavePauseTimer));
}

// ---- G. end of a wave -----------------------------------------------------------------------

int AttackWaves::bonusEnergyBeforeWave() {
    CommonData* cd = CommonData::instance;
    int hp = 0;
    for (const CastleFire* fire : cd->fireTiles) hp += fire->HP;
    return hp * (cd->energyMultiplyerBaseFromAttackWave + secondLevelWavesOfSubLocation);
}

void AttackWaves::frameUpdate() {
    GameController* gc = GameController::instance;
    // attackWaveIsOn makes this run once per wave; the field is empty all through the pause as
    // well, and without the flag the bonus would be paid each frame.
    if (attackWaveIsOn && CommonData::instance->enemyUnitsAll.empty()) {
        attackWaveIsOn = false;
        if (currentRegularMonsterSound) currentRegularMonsterSound->stop();
        // Ends the chain of monster sounds, and would end any other routine started on this
        // component too.
        stopAllRoutines();
        gc->incrementEnergy(bonusEnergyBeforeWave());
        if (finalBossAttackPassed && !endless) {
            gc->EndGame(true);
        } else {
            wavePause = true;
            if (GameParams::isTutor) gc->tutorProcessor();
        }
    }
    if (wavePause) attackWavePauseTimeCounter();
}

// ---- H. monster sounds ----------------------------------------------------------------------

Routine AttackWaves::regularMonsterSoundPlay(float time) {
    co_await WaitSeconds{time};
    GameController* gc = GameController::instance;
    if (gc && !gc->regularMonsterSound.empty()) {
        currentRegularMonsterSound =
            gc->regularMonsterSound[Random::range(0, static_cast<int>(gc->regularMonsterSound.size()))];
        if (currentRegularMonsterSound) currentRegularMonsterSound->play();
    }
    startRoutine(regularMonsterSoundPlay(Random::range(3.0f, 7.0f)));
}
