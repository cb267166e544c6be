#pragma once
// The battle's wave scheduler and enemy spawner: sends the table's waves in order, runs the
// pauses with their alerts, pays the wave bonuses, keeps the waves-left counter and hands the
// victory to the controller when the final-boss wave is cleared (an endless battle goes on).
#include "battle/WaveTable.h"
#include "platform/Audio.h"
#include "platform/Object.h"
#include "platform/UI.h"
#include "pools/Pool.h"

class EnemyUnit;

class AttackWaves : public ComponentT<AttackWaves> {
public:
    GameObject* ObjectPulled = nullptr;
    Pool* ObjectPulledList = nullptr;
    float attackWavePauseTime = 0.0f;  // drops by 1 at the start of every mini-boss wave
    float attackWavePauseTimer = 0.0f;
    static constexpr int maxEnemyCountOnOneLine = 7;
    int enemyCountOnOneLine = 0;     // reset only when a line is full, not per group
    float VerticalLineGap = 0.0f;    // 0, 3, 6, ... beyond the screen edge
    float HorizontalLineGap = 0.0f;  // 0, 3, 6, 9 from the centre column
    float horizontalLineGapMultiplier = 1.0f;
    WaveTable _attackWaves;
    int sideOfWave = 0;  // side of the group spawned last
    int firstLevelWavesOfSubLocation = 0;
    int secondLevelWavesOfSubLocation = 0;  // the next record of the current key
    bool attackWaveIsOn = false;
    bool bossAttackPassed = false;
    bool finalBossAttackPassed = false;
    GameObject* attackPauseAlertButtonUp = nullptr;
    GameObject* attackPauseAlertButtonDown = nullptr;
    Image* pauseAlerImageUp = nullptr;
    Image* pauseAlerImageDown = nullptr;
    TextLabel* pauseAlertMessageUp = nullptr;
    TextLabel* pauseAlertMessageDown = nullptr;
    bool wavePause = false;
    TextLabel* wavesCountTextText = nullptr;
    int totalWavesLeft = 0;
    // An endless battle: after the final-boss wave the waves go on (EndlessWaves) until a fire
    // tile falls; wavesBeyondTable counts those started.
    bool endless = false;
    int wavesBeyondTable = 0;
    AudioSource* currentRegularMonsterSound = nullptr;

    void onStarted() override;
    void frameUpdate() override;

    void setTotalWavesCountOnStart();
    void updateWavesText();
    Vec2 pointOfEnemy(int side);
    Routine regularMonsterSoundPlay(float time);
    Vec2 pointOfBoss(int side);
    void instantiateBosses(int enemyLevel, int waveCount, int bossIndex);
    void commonEnemyUnitSettings(EnemyUnit* _enemyUnit, int enemyLevel, int waveCount, int side);
    void setAttackWaves(const WaveTable& attackWaves);
    void initiateSecondLevelAttackWaves();
    void instantiateSomeSoldersAroundBoss(int firstLevelWave);
    void resetPauseTimer();
    void attackWavePauseTimeCounter();
    void interruptAttackWavePause();
    void startAttackWave();
    void bonusEnergyForInteruption();
    int bonusEnergyBeforeWave();

    // The next wave past the table (AttackWavesEndless.cpp).
    void startWaveBeyondTable();

private:
    void spawnRegularEnemy(int level);
    bool nextBeyondFromBothSides() const;
    int _rowOfSpawns = -1;  // the hit-point row of the wave past the table being spawned
    bool nextWaveFromBothSides() const;
};
