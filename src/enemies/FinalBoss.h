#pragma once
// Final bosses: a pair of copies of the sub-location's template opens the last wave. Each
// variant has its own special attack and its own entrance sound.
#include "enemies/EnemyUnit.h"

class FinalBoss : public EnemyUnit {
public:
    float superHitTimer = 0.0f;          // to the next volley; off while <= 0
    float superHitTime = 0.0f;           // volley interval (template setting)
    float startSuperHitTimer = 0.0f;     // to the wall raising; off while <= 0
    float startSuperHitTime = 0.0f;      // delay of the walls after spawn (template setting)
    int countOfContinuousSuperHits = 0;  // shots per volley (template setting)

    // Virtual operations after EnemyUnit's, in slot order.
    void setEnemyLevel(int level, int attackWaveCount) override;
    void pullDestroyEffect() override;
    virtual void resetSuperHitTimer();
    virtual void resetStartSuperHitTimer();
    virtual void soundOfEnemy(int index);

    void setBigBossFeatures(int waveNumber);
};

// A shot volley every superHitTime seconds; entrance sound 0.
class FinalBoss00 : public ComponentT<FinalBoss00, FinalBoss> {
public:
    void startSettings() override;
    void frameUpdate() override;
    void soundOfEnemy(int index) override;
    void superHit();
};

// Six walls raised once; entrance sound 1.
class FinalBoss01 : public ComponentT<FinalBoss01, FinalBoss> {
public:
    int HPOfWall = 0;

    void startSettings() override;
    void frameUpdate() override;
    void soundOfEnemy(int index) override;
    void superHit();
};

// Six walls raised once and a volley every superHitTime seconds; entrance sound 2.
class FinalBoss02 : public ComponentT<FinalBoss02, FinalBoss> {
public:
    int HPOfWall = 0;

    void startSettings() override;
    void frameUpdate() override;
    void soundOfEnemy(int index) override;
    void superHitShot();
    void superHitWall();
};
