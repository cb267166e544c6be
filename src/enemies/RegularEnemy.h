#pragma once
// The regular enemy of the ordinary waves and of the bosses' escorts: its level (0-3) and the
// battle's location and sub-location choose its look and stats.
#include "enemies/EnemyUnit.h"

class RegularEnemy : public ComponentT<RegularEnemy, EnemyUnit> {
public:
    void setEnemyLevel(int level, int attackWaveCount) override;
    void pullDestroyEffect() override;

    void setEnemyFeatures(int waveNumber);
};
