#pragma once
// The battle scene's shared state: registries of everything alive in the battle, the platform
// positions, the hero types of the battle, the balancing constants and tables, and the battle's
// texts. One per battle scene, reached through `instance`.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "battle/BattleStart.h"
#include "battle/PlatformMap.h"
#include "battle/WaveTable.h"
#include "platform/Graphics.h"
#include "platform/Math.h"
#include "platform/Object.h"

class EnemyUnit;
class PlayerUnit;
class CastleTiles;
class CastleFire;

class CommonData : public ComponentT<CommonData> {
public:
    // Set at construction, never cleared; the next battle scene's instance replaces it.
    static inline CommonData* instance = nullptr;
    // A pointer to a finished scene's CommonData would dangle; the next one replaces it anyway.
    ~CommonData() override {
        if (instance == this) instance = nullptr;
    }

    CommonData();

    Camera* cameraOfGame = nullptr;
    float vertScreenSize = 0.0f;
    float horisScreenSize = 0.0f;
    Vec2 shotDirection;

    std::vector<EnemyUnit*> enemyUnitsAll;              // spawn order
    std::map<int, std::vector<EnemyUnit*>> enemyUnits;  // per side, crossing order: the targets
    std::vector<PlayerUnit*> playerUnits;
    std::vector<CastleTiles*> castleTiles;  // build order
    std::vector<CastleFire*> fireTiles;
    PlatformMap platformTilesUp;
    PlatformMap platformTilesDown;
    std::vector<Vec2> castlePointsWithNoUnits;

    std::array<int, 5> playerUnitTypesOnScene{};
    std::array<int, 5> playerUnitTypesOnScenePowerUpLevel{};
    // Rows are merge levels 0 to 5 (a sixth row by the same recurrence, for the merge that
    // reaches level 5), columns power-up counts 0 to 4.
    static constexpr int kMergeRows = 6;
    static constexpr int kPowerUpColumns = 5;
    std::vector<std::vector<float>> indexesForPlayerUnits;
    std::vector<std::vector<float>> indexesSuperHitForPlayerUnits;
    int playerUnitMaxLevel = 0;
    int HPOfTile = 0;
    int energy = 0;
    int energyOnStart = 0;
    int energyToNextUnitAddStep = 0;
    int energyToPowerUpBase = 0;
    int energyToPowerUpMax = 0;
    float shotImpulse = 0.0f;
    int baseHPOfRegularEnemy = 0;
    float baseSpeedOfEnemy = 0.0f;
    int energyFromEnemyBase = 0;
    int energyFromRegularEnemyIncreaser = 0;
    int subLocation = 0;
    int location = 0;
    BattleStart start;  // scene setting: how this battle begins
    // The rules this battle plays by, taken from `start` at creation (Classic in the tutorial).
    Difficulty difficulty = Difficulty::Classic;
    std::string subLocationString;
    std::string locationString;
    float leftEdgeofCastleTiles = 0.0f;
    float rightEdgeofCastleTiles = 0.0f;
    int towerHPReduceAmount = 0;
    Color redColor;
    Color greenColor;
    WaveTable attackWavesForLocation00;
    WaveTable attackWavesForLocation01;
    WaveTable attackWavesForLocation02;
    std::map<Vec2, WaveTable*> locationWaves;
    std::vector<std::vector<float>> indexesForEnemy;       // 7 x 4
    std::vector<std::vector<float>> speedIndexesForEnemy;  // 7 x 4
    std::vector<std::vector<int>> regularEnemyHPBase;      // 7 x 4
    // [location 0-3][sub-location 0-3][wave 0-6][level 0-3]
    std::vector<std::vector<std::vector<std::vector<int>>>> regularEnemyHPForAllLocations;
    std::array<float, 4> regularEnemySpeed{};
    std::array<int, 7> regularEnemyEnergy{};
    // Mana of a regular enemy of a hit-point row: the table's, and past it (an endless battle's
    // rows) by the same rule.
    int energyOfRow(int row) const;
    int energyMultiplierForMiniBoss = 0;
    int energyMultiplierForBigBoss = 0;
    int HPMultiplierForMiniBoss = 0;
    int HPMultiplierForBigBoss = 0;
    int energyMultiplyerBaseFromAttackWave = 0;
    float wavePauseTimeBase = 0.0f;

    void onCreated() override;

    // What a battle of a sub-location is made of, for readers outside a battle (the checkpoint):
    // its wave table, the platform positions of side 0 in map order (side 1 mirrors them; empty
    // for an unknown sub-location) and its five hero types (sub-location 2 for any other value).
    static WaveTable waveTableOf(int subLocation);
    static const std::vector<Vec2>& platformPositionsOf(int subLocation);
    static std::array<int, 5> heroTypesOf(int subLocation);
    // Balancing constants the same readers check against; onCreated sets the fields from them.
    static constexpr int kPlayerUnitMaxLevel = 5;
    static constexpr int kHPOfTile = 5;
    static constexpr int kEnergyToNextUnitAddStep = 11;
    static constexpr int kEnergyToPowerUpBase = 100;
    static constexpr int kEnergyToPowerUpMax = 800;
    static constexpr float kWavePauseTimeBase = 12.0f;

    // Balancing tables, in the order onCreated calls them.
    void populatePlayerUnitsTypesStartPowerUpLevels();
    void populatePlayerUnitsTypesArray();
    void populateEnemyLevelIndexes();
    void populateEnemyLevelSpeedIndexes();
    void populateRegularEnemyHPBase();
    void populateAllLocationsRegularEnemyHP();
    // Relaxed: every entry times its village's health factor (battle/Relaxed.h), truncated, at least 1.
    void scaleRegularEnemyHPForRelaxed();
    void populateSpeedOfEnemyUnits();
    void populateEnergyFromEnemyUnits();
    // The mana of a regular monster of a wave (0-6) under a difficulty in a village.
    int regularEnemyEnergyOf(int wave, Difficulty difficulty, int subLocation) const;
    // What a summon and a castle tile first cost and grow by.
    static int costStepOf(Difficulty difficulty, int subLocation);
    void populatePlayerUnitIndexes();
    void populatePlayerUnitSuperHitIndexes();

    // Hero stats at a merge level and power-up count.
    int getHarmOfUnit(int mergeLevel, int powerUpCount, int baseHarm) const;
    float getSpeedOfShotOfUnit(int mergeLevel, int powerUpCount, float baseSpeedOfShot) const;
    float getAccuracyOfUnit(int mergeLevel, int powerUpCount, float baseAccuracy) const;
    int getSuperHitHarm(int mergeLevel, int powerUpCount, int baseSuperHitHarm) const;
    float getSuperHitTime(int mergeLevel, int powerUpCount, float baseSuperHitTime) const;

    // The battle's texts in the current language.
    std::string getTheyAreComingText() const;
    std::string getWinText() const;
    std::string getLoseText() const;
    std::string getAvailableManaText() const;
    std::string getAddHeroesText() const;
    std::string getAddTowerText() const;
    std::string getEvilIsCloseAddHeroesText() const;
    std::string getTimeTilNextWaveText() const;
    std::string getPowerUpText() const;
    std::string getSuperAttackText() const;
    std::string getMergeText() const;
    std::string getTutorFinishTextText() const;

    // Factor table with base b and decay 1.02 (shared by the four factor tables).
    static std::vector<std::vector<float>> factorTable(float base, int rows, int columns);

private:
    void buildWaveTables();
};
