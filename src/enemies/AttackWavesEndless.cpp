// The scheduler's waves past the table in an endless battle: the generator says what comes, this
// spawns it the way the table's waves are spawned, with the block's row of hit points.
#include <string>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "enemies/AttackWaves.h"
#include "enemies/EndlessWaves.h"
#include "enemies/EnemyUnit.h"
#include "platform/Scene.h"
#include "pools/EnemyPull.h"

bool AttackWaves::nextBeyondFromBothSides() const {
    const endless::Wave next = endless::waveBeyond(_attackWaves, wavesBeyondTable + 1);
    return next.kind != endless::Kind::Regular || (next.record.size() == 5 && next.record[0] == 2);
}

void AttackWaves::startWaveBeyondTable() {
    CommonData* cd = CommonData::instance;
    wavesBeyondTable += 1;
    const endless::Wave wave = endless::waveBeyond(_attackWaves, wavesBeyondTable);
    endless::growRows(*cd, wave.hpRow + 1);
    _rowOfSpawns = wave.hpRow;
    VerticalLineGap = 0.0f;
    HorizontalLineGap = 0.0f;
    if (wave.kind == endless::Kind::Regular && wave.record.size() == 5) {
        const WaveRecord& r = wave.record;
        for (int group = 0; group < r[0]; ++group) {
            VerticalLineGap = 0.0f;
            HorizontalLineGap = 0.0f;
            sideOfWave = 1 - sideOfWave;
            for (int level = 0; level < 4; ++level)
                for (int n = 0; n < r[1 + level]; ++n) spawnRegularEnemy(level);
        }
    } else if (wave.kind == endless::Kind::MiniBoss) {
        // The last key's mini-boss, as strong as the block's row makes it.
        EnemyPull* pull = EnemyPull::current;
        const int lastKey = firstLevelWavesOfSubLocation;
        if (pull && lastKey >= 0 && lastKey < static_cast<int>(pull->LocationMiniBossesPull.size())) {
            GameObject* source = pull->LocationMiniBossesPull[static_cast<size_t>(lastKey)];
            for (int side = 0; side < 2; ++side) {
                // Copies of the template, set up from inactive like every other spawn.
                GameObject* boss = scene()->instantiate(*source);
                boss->setActive(false);
                ObjectPulled = boss;
                boss->transform.setPosition(pointOfBoss(side));
                commonEnemyUnitSettings(boss->getComponent<EnemyUnit>(), 10, wave.hpRow, side);
                boss->setActive(true);
            }
        }
        instantiateSomeSoldersAroundBoss(firstLevelWavesOfSubLocation);
    } else if (wave.kind == endless::Kind::FinalBoss) {
        instantiateBosses(100, wave.hpRow, 2);
        instantiateSomeSoldersAroundBoss(firstLevelWavesOfSubLocation);
    }
    _rowOfSpawns = -1;
    attackWaveIsOn = true;
    updateWavesText();
    if (GameController* gc = GameController::instance; gc && gc->attackHorn) gc->attackHorn->play();
    startRoutine(regularMonsterSoundPlay(3.0f));
}
