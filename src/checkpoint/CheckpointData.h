#pragma once
// A battle at the start of a pause between waves: everything needed to rebuild that moment.
// Shots, fields, balls, spikes and boss shots still in flight are not kept; the waves left, the
// castle, the heroes, the economy, the boss walls still standing and the random source are.
// Field names follow the battle's own fields.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "settings/Settings.h"

struct CheckpointTile {
    Vec2 position;  // its platform position
    int side = 0;
    int HP = 0;
    bool operator==(const CheckpointTile&) const = default;
};

struct CheckpointHero {
    int type = 0;
    int mergeLevel = 0;
    Vec2 tile;     // the platform position of the castle tile it stands on
    int side = 0;  // the tile's side
    float attackTimer = 0.0f;
    float frozenTime = 0.0f;  // seconds of frost left; 0 when not frozen
    bool operator==(const CheckpointHero&) const = default;
};

struct CheckpointWall {
    Vec2 position;
    int HP = 0;
    bool operator==(const CheckpointWall&) const = default;
};

// The counts the battle keeps for its report (BattleRecord), so that a continued battle's report
// covers the whole battle.
struct CheckpointRecord {
    double timePlayed = 0.0;
    int enemiesDestroyed = 0;
    long long manaEarned = 0;
    long long manaSpent = 0;
    int merges = 0;
    int highestMergeLevel = 0;
    int megaAttacks = 0;
    int powerUps = 0;
    std::array<long long, 5> harmBySlot{};
    long long harmByTiles = 0;
    long long harmOther = 0;
    bool operator==(const CheckpointRecord&) const = default;
};

struct CheckpointData {
    int location = 0;
    int subLocation = 0;
    Difficulty difficulty = Difficulty::Classic;

    // An endless battle, and the waves it has started past its table.
    bool endless = false;
    int wavesBeyondTable = 0;

    // The wave scheduler, in the pause that follows a cleared wave.
    int firstLevelWavesOfSubLocation = 0;
    int secondLevelWavesOfSubLocation = 0;
    bool bossAttackPassed = false;
    bool finalBossAttackPassed = false;
    int totalWavesLeft = 0;
    float attackWavePauseTime = 0.0f;
    float attackWavePauseTimer = 0.0f;
    int sideOfWave = 0;
    // Where the next spawn line stands.
    int enemyCountOnOneLine = 0;
    float VerticalLineGap = 0.0f;
    float HorizontalLineGap = 0.0f;
    float horizontalLineGapMultiplier = 1.0f;

    // Energy, costs, power-ups and the mega attack.
    int energy = 0;
    int energyToNextUnitAdd = 0;
    int energyToNextCastleTileAdd = 0;
    std::array<int, 5> playerUnitTypesOnScenePowerUpLevel{};
    std::array<int, 5> energyToNextPowerUpList{};
    float bonusFillSliderValue = 0.0f;
    int bonusHitSliderMaxValue = 0;
    int bonusHitSliderMinValueMultiplier = 0;
    int bounsHitsAvailable = 0;
    int indexOfNextMegaHitUnit = 0;

    // The castle: platform maps in map order, tiles in build order, the tiles' positions that
    // carry no hero in list order, the fire tiles in registry order; heroes in registry order.
    std::vector<std::pair<Vec2, int>> platformTilesUp;
    std::vector<std::pair<Vec2, int>> platformTilesDown;
    std::vector<CheckpointTile> castleTiles;
    std::vector<Vec2> castlePointsWithNoUnits;
    std::vector<int> fireTilesHP;
    std::vector<CheckpointHero> heroes;
    std::vector<CheckpointWall> walls;

    CheckpointRecord record;
    uint64_t randomState = 0;

    bool operator==(const CheckpointData&) const = default;
};
