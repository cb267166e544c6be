#pragma once
// Mini-bosses: a pair (one per side) closes every first-level wave. Stats scale from the wave's
// regular enemies; the variants differ only in their special attack.
#include "enemies/EnemyUnit.h"

class MiniBoss : public EnemyUnit {
public:
    float superHitTimer = 0.0f;          // to the next volley; off while <= 0
    float superHitTime = 0.0f;           // volley interval (template setting)
    int countOfContinuousSuperHits = 0;  // shots per volley (template setting)
    float startSuperHitTimer = 0.0f;     // to the wall raising; off while <= 0
    float startSuperHitTime = 0.0f;      // delay of the walls after spawn (template setting)

    // Virtual operations after EnemyUnit's, in slot order.
    void setEnemyLevel(int level, int attackWaveCount) override;
    void pullDestroyEffect() override;
    virtual void resetSuperHitTimer();
    virtual void resetStartSuperHitTimer();

    void setMiniBossFeatures(int waveNumber);
};

// No special attack.
class MiniBoss00 : public ComponentT<MiniBoss00, MiniBoss> {
public:
    void startSettings() override;
};

// A shot volley every superHitTime seconds.
class MiniBoss01 : public ComponentT<MiniBoss01, MiniBoss> {
public:
    GameObject* ObjectPulled = nullptr;  // the last boss shot taken
    Pool* ObjectPulledList = nullptr;

    void startSettings() override;
    void frameUpdate() override;
    void superHit();
};

// Walls raised once, startSuperHitTime seconds after spawn.
class MiniBoss11 : public ComponentT<MiniBoss11, MiniBoss> {
public:
    GameObject* ObjectPulled = nullptr;  // the last wall taken
    Pool* ObjectPulledList = nullptr;
    int HPOfWall = 0;
    int CountOfWalls = 0;  // 1, 3, anything else 6

    void startSettings() override;
    void frameUpdate() override;
    void superHit();
};

// Both: a volley every superHitTime seconds and walls raised once.
class MiniBoss21 : public ComponentT<MiniBoss21, MiniBoss> {
public:
    GameObject* ObjectPulled = nullptr;  // the last boss shot or wall taken
    Pool* ObjectPulledList = nullptr;
    int HPOfWall = 0;
    int CountOfWalls = 0;

    void startSettings() override;
    void frameUpdate() override;
    void superHitShot();
    void superHitWall();
};
