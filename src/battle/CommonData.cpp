/*
 * Sets up the numbers and registries that one battle runs on, and answers questions about them.
 * Construction publishes the object and builds the wave tables; onCreated then reads the chosen
 * village and the start settings, fixes the difficulty, empties the registries and fills the
 * balancing tables. The order carries the data: constants and factor tables feed the enemy health,
 * speed and mana tables, and the hero getters later scale a base value by a factor table entry.
 * The static functions need no instance, so code outside a battle can use them too.
 */
#include "battle/CommonData.h"

#include <algorithm>
#include <cmath>

#include "battle/GameParams.h"
#include "flow/Language.h"
#include "battle/Relaxed.h"
#include "platform/Scene.h"
#include "platform/PortableMath.h"

namespace {

// Positions of side 0 in placement order; side 1 mirrors them in y, in the same order.
const std::vector<Vec2> kPlatformsOfSubLocation[3] = {
    {{0, 4}, {-4, 4}, {4, 4}, {-8, 4}, {8, 4}, {0, 8}, {-4, 8}, {4, 8}, {-8, 8}, {8, 8}},
    {{0, 4}, {-4, 4}, {4, 4}, {-8, 4}, {8, 4}, {0, 8}, {-4, 12}, {4, 12}, {-8, 8}, {8, 8}},
    {{0, 4}, {-4, 4}, {4, 4}, {-8, 4}, {8, 4}, {0, 12}, {-8, 12}, {8, 12}, {-8, 8}, {8, 8}},
};
const std::vector<Vec2> kTutorialPlatforms = {{0, 4}, {-4, 4}, {4, 4}, {-8, 4}, {8, 4}};

// Hero types by sub-location; sub-location 2 also stands for any other value.
constexpr std::array<int, 5> kHeroTypesOfSubLocation[3] = {
    {0, 27, 4, 2, 15},
    {27, 22, 5, 1, 10},
    {5, 2, 0, 3, 15},
};

// Both maps are replaced, not added to, so a second call leaves nothing of the first. A position
// {4, 8} goes into `up` as it is and into `down` as {4, -8}.
void fillPlatformMaps(PlatformMap& up, PlatformMap& down, const std::vector<Vec2>& positions) {
    up = PlatformMap{};
    down = PlatformMap{};
    for (Vec2 p : positions) {
        up.insert(p, 0);
        down.insert({p.x, -p.y}, 0);
    }
}

using flow::inLanguage;

}  // namespace

// The wave tables are built here, not in onCreated, so they are filled before onCreated stores
// pointers to them in locationWaves.
CommonData::CommonData() {
    instance = this;
    buildWaveTables();
}

void CommonData::buildWaveTables() {
    attackWavesForLocation00 = waveTableOf(0);
    attackWavesForLocation01 = waveTableOf(1);
    attackWavesForLocation02 = waveTableOf(2);
}

// Keys count the waves from 0: sub-location 0 has three, the other two have four. In wave 0 of
// sub-location 0 the entry {2, 25, 11, 0, 0} means two groups of 25 level-0 and 11 level-1
// enemies, 72 in all. An unknown sub-location gets an empty table.
WaveTable CommonData::waveTableOf(int subLocation) {
    // {groups, level-0, level-1, level-2, level-3 enemies per group}
    switch (subLocation) {
    case 0:
        return {
            {0, {{1, 20, 10, 0, 0}, {2, 25, 11, 0, 0}, {1, 20, 22, 0, 0}}},
            {1, {{2, 5, 25, 5, 0}, {1, 10, 25, 15, 0}, {2, 5, 10, 20, 0}, {1, 15, 10, 25, 0}}},
            {2, {{2, 30, 20, 10, 0}, {1, 10, 20, 30, 0}, {1, 7, 25, 20, 0}, {2, 7, 30, 15, 0}, {2, 3, 40, 50, 0}}},
        };
    case 1:
        return {
            {0, {{2, 10, 20, 0, 0}, {1, 20, 20, 20, 0}, {1, 5, 30, 25, 0}, {2, 4, 25, 20, 0}}},
            {1, {{2, 20, 25, 25, 0}, {2, 0, 20, 30, 0}, {1, 10, 10, 40, 0}, {2, 0, 25, 35, 0}}},
            {2, {{2, 5, 25, 25, 0}, {1, 10, 15, 30, 0}, {2, 0, 15, 40, 0}, {2, 10, 20, 30, 0}, {1, 0, 30, 30, 0}}},
            {3, {{2, 5, 25, 25, 0}, {2, 0, 10, 40, 0}, {2, 10, 20, 30, 0}, {2, 0, 10, 50, 0}}},
        };
    case 2:
        return {
            {0, {{2, 20, 20, 0, 0}, {1, 25, 15, 20, 0}, {1, 5, 30, 25, 0}, {2, 4, 25, 20, 0}}},
            {1, {{2, 20, 25, 25, 0}, {2, 7, 20, 30, 0}, {1, 10, 10, 40, 0}, {2, 0, 25, 35, 0}}},
            {2, {{2, 7, 25, 25, 0}, {1, 10, 15, 30, 0}, {2, 20, 15, 40, 0}, {2, 10, 20, 30, 0}, {1, 15, 30, 30, 0}}},
            {3, {{2, 5, 25, 25, 0}, {2, 15, 10, 50, 0}, {2, 10, 30, 60, 0}, {2, 20, 10, 50, 0}}},
        };
    default: return {};
    }
}

const std::vector<Vec2>& CommonData::platformPositionsOf(int subLocation) {
    // Static, because the function returns a reference: a local vector would be gone by the time
    // the caller read it.
    static const std::vector<Vec2> none;
    return subLocation >= 0 && subLocation <= 2 ? kPlatformsOfSubLocation[subLocation] : none;
}

std::array<int, 5> CommonData::heroTypesOf(int subLocation) {
    // The index is chosen so that it cannot leave the table: -1 or 7 both read row 2, where
    // platformPositionsOf would answer with an empty list.
    return kHeroTypesOfSubLocation[(subLocation == 0 || subLocation == 1) ? subLocation : 2];
}

// `start` and the GameParams choices must be set before this runs, since they are read once here
// and the tables are built from them. Changing the difficulty field afterwards would not rebuild
// the tables.
void CommonData::onCreated() {
    redColor = {1.0f, 0.2f, 0.2f, 1.0f};
    greenColor = {0.37f, 1.0f, 0.33f, 1.0f};
    leftEdgeofCastleTiles = -10.0f;
    rightEdgeofCastleTiles = 10.0f;

    cameraOfGame = scene() ? scene()->mainCamera : nullptr;
    // Without a scene or a main camera both screen sizes keep their earlier values, 0 in a new
    // object. With one, an orthographicSize of 13 on a 1080 x 2340 screen gives a height of 26 and
    // a width of 12.
    if (cameraOfGame) {
        vertScreenSize = 2.0f * cameraOfGame->orthographicSize;
        horisScreenSize = vertScreenSize * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    }

    towerHPReduceAmount = 700;

    subLocation = GameParams::subLocationStatic;
    location = GameParams::locationStatic;
    subLocationString = std::to_string(subLocation);
    // A continued battle keeps the rules it was begun with.
    difficulty = GameParams::isTutor ? Difficulty::Classic : start.difficulty;
    locationString = std::to_string(location);

    playerUnitMaxLevel = kPlayerUnitMaxLevel;
    HPOfTile = kHPOfTile;
    energyMultiplyerBaseFromAttackWave = 7;
    wavePauseTimeBase = kWavePauseTimeBase;
    switch (subLocation) {
    case 0: energyOnStart = 500; break;
    case 1: energyOnStart = 1500; break;
    default: energyOnStart = 3000; break;
    }
    // Must follow the switch, as it overrides whatever the sub-location gave.
    if (GameParams::isTutor) energyOnStart = 5000;
    // Needs the difficulty settled above; in the tutorial that is Classic, so the step is the
    // constant 11.
    energyToNextUnitAddStep = costStepOf(difficulty, subLocation);
    energyToPowerUpBase = kEnergyToPowerUpBase;
    energyToPowerUpMax = kEnergyToPowerUpMax;
    shotImpulse = 50.0f;
    baseHPOfRegularEnemy = 17;
    baseSpeedOfEnemy = 0.03f;
    energyFromEnemyBase = 9;
    energyFromRegularEnemyIncreaser = 10;
    energyMultiplierForMiniBoss = 15;
    energyMultiplierForBigBoss = 35;
    HPMultiplierForMiniBoss = 10;
    HPMultiplierForBigBoss = 20;

    playerUnitTypesOnScene = {};
    playerUnitTypesOnScenePowerUpLevel = {};

    // Keyed by location and sub-location. The values point at this object's own members, so they
    // are good only while it lives, and a copied map would still lead to these tables.
    locationWaves = {
        {Vec2{0, 0}, &attackWavesForLocation00},
        {Vec2{0, 1}, &attackWavesForLocation01},
        {Vec2{0, 2}, &attackWavesForLocation02},
    };

    enemyUnitsAll.clear();
    castleTiles.clear();
    fireTiles.clear();
    castlePointsWithNoUnits.clear();

    // Only location 0 has platform positions; any other choice leaves the maps empty.
    if (location == 0 && subLocation >= 0 && subLocation <= 2)
        fillPlatformMaps(platformTilesUp, platformTilesDown, kPlatformsOfSubLocation[subLocation]);
    // Runs after the village's own layout and replaces it, so the tutorial has five platforms a
    // side whatever sub-location is chosen.
    if (GameParams::isTutor) fillPlatformMaps(platformTilesUp, platformTilesDown, kTutorialPlatforms);

    // Both sides get an empty list up front, so each key exists before the first enemy crosses.
    enemyUnits = {{0, {}}, {1, {}}};
    playerUnits.clear();

    // Each table is built from the ones before it.
    populatePlayerUnitsTypesStartPowerUpLevels();
    populatePlayerUnitsTypesArray();
    populateEnemyLevelIndexes();
    populateEnemyLevelSpeedIndexes();
    populateRegularEnemyHPBase();
    populateAllLocationsRegularEnemyHP();
    populateSpeedOfEnemyUnits();
    populateEnergyFromEnemyUnits();
    populatePlayerUnitIndexes();
    populatePlayerUnitSuperHitIndexes();
}

// ---- Balancing tables -----------------------------------------------------------------------

std::vector<std::vector<float>> CommonData::factorTable(float base, int rows, int columns) {
    // T[i][j] = F(i) * F(j) with F(n) = F(n-1) * base / 1.02^(n-1); the decay is applied one
    // division at a time, in floats, so the values are those of that exact order of operations.
    const float decay = 1.02f;
    std::vector<std::vector<float>> t(static_cast<size_t>(rows),
                                      std::vector<float>(static_cast<size_t>(columns), 0.0f));
    // With no rows or no columns there is no t[0][0] to write below.
    if (rows <= 0 || columns <= 0) return t;

    float columnFactor = base;
    // The factor decays after each use, so the first step takes the full base. With base 1.5 the
    // steps are 1.5, 1.4706 and 1.4418, and the row runs 1, 1.5, 2.206, 3.180.
    t[0][0] = 1.0f;
    for (int j = 1; j < columns; ++j) {
        t[0][j] = columnFactor * t[0][j - 1];
        columnFactor = columnFactor / decay;
    }
    // Row 1 takes the undecayed base, as column 1 did, which is why it stands apart from the loop
    // below. The check lets a one-row table through.
    if (rows > 1)
        for (int j = 0; j < columns; ++j) t[1][j] = base * t[0][j];
    float rowFactor = base;
    for (int i = 2; i < rows; ++i) {
        // Here the decay comes before the multiplication, because row 1 has already used the full
        // base. Row 2 of base 1.5 thus starts at 1.5 * 1.4706 = 2.206, equal to t[0][2].
        rowFactor = rowFactor / decay;
        for (int j = 0; j < columns; ++j) t[i][j] = rowFactor * t[i - 1][j];
    }
    return t;
}

void CommonData::populatePlayerUnitsTypesStartPowerUpLevels() { playerUnitTypesOnScenePowerUpLevel.fill(0); }

void CommonData::populatePlayerUnitsTypesArray() {
    playerUnitTypesOnScene = heroTypesOf(GameParams::subLocationStatic);
}

void CommonData::populateEnemyLevelIndexes() { indexesForEnemy = factorTable(1.5f, 7, 4); }

void CommonData::populateEnemyLevelSpeedIndexes() { speedIndexesForEnemy = factorTable(1.3f, 7, 4); }

// A running sum: column 0 grows down the waves by 30 times the factor, and each row then grows
// across the levels by 40 times it. Every sum is truncated before the next one builds on it. Row 0
// is 17, 77, 165, 292, and row 1 starts at 17 + 45 = 62. Column 0 of a row must be set before its
// other columns.
void CommonData::populateRegularEnemyHPBase() {
    regularEnemyHPBase.assign(7, std::vector<int>(4, 0));
    auto& hb = regularEnemyHPBase;
    const auto& e = indexesForEnemy;
    hb[0][0] = baseHPOfRegularEnemy;
    for (int i = 0; i < 7; ++i) {
        if (i > 0) hb[i][0] = static_cast<int>(e[i][0] * 30.0f + static_cast<float>(hb[i - 1][0]));
        for (int j = 1; j < 4; ++j) hb[i][j] = static_cast<int>(e[i][j] * 40.0f + static_cast<float>(hb[i][j - 1]));
    }
}

void CommonData::populateAllLocationsRegularEnemyHP() {
    constexpr float kStep = 1.11f;
    auto& a = regularEnemyHPForAllLocations;
    a.assign(4,
             std::vector<std::vector<std::vector<int>>>(4, std::vector<std::vector<int>>(7, std::vector<int>(4, 0))));
    for (int l = 0; l < 4; ++l) {
        // The factor starts at 1.11 to the power of the location and gains another 1.11 with each
        // sub-location; location 0 starts at exactly 1.
        float g = l == 0 ? 1.0f : static_cast<float>(pmath::pow(static_cast<double>(kStep), l));
        for (int s = 0; s < 4; ++s) {
            for (int w = 0; w < 7; ++w) {
                for (int k = 0; k < 4; ++k) {
                    // Sub-location 0 is scaled from the base table, the later ones from the
                    // truncated sub-location 0 of their own location, so s must run upwards from
                    // 0. A base of 17 gives 17, 18, 20, 23 in location 0. In location 1 it gives
                    // 18 first, then 1.2321 * 18 = 22.
                    if (l == 0 && s == 0) a[l][s][w][k] = regularEnemyHPBase[w][k];
                    else if (s == 0) a[l][s][w][k] = static_cast<int>(g * static_cast<float>(regularEnemyHPBase[w][k]));
                    else a[l][s][w][k] = static_cast<int>(g * static_cast<float>(a[l][0][w][k]));
                }
            }
            g = g * kStep;
        }
    }
    // Has to wait for the loops to end: later sub-locations are computed from sub-location 0, so
    // scaling that one early would carry its health factor into the others.
    if (difficulty == Difficulty::Relaxed) scaleRegularEnemyHPForRelaxed();
}

void CommonData::scaleRegularEnemyHPForRelaxed() {
    // Once, on the finished table: the bosses read these rows, so they follow.
    auto& a = regularEnemyHPForAllLocations;
    for (auto& location : a)
        for (size_t s = 0; s < location.size(); ++s) {
            // The factor goes by sub-location alone, so the same one serves all four locations.
            const float factor = relaxedRules(static_cast<int>(s)).enemyHealth;
            // Truncation could take a small entry to 0; the floor of 1 prevents that.
            for (auto& row : location[s])
                for (int& hp : row) hp = std::max(1, static_cast<int>(factor * static_cast<float>(hp)));
        }
}

// Grows in a straight line: 9 for wave 0, 19 for wave 1, 69 for wave 6 in Classic. It uses the two
// energy fields that onCreated sets, so it gives these numbers only after they are set. No upper
// limit applies to the wave, which energyOfRow relies on.
int CommonData::regularEnemyEnergyOf(int wave, Difficulty difficulty, int subLocation) const {
    const int mana = energyFromEnemyBase + wave * energyFromRegularEnemyIncreaser;
    return difficulty == Difficulty::Relaxed ? mana * relaxedRules(subLocation).monsterMana : mana;
}

void CommonData::populateSpeedOfEnemyUnits() {
    regularEnemySpeed[0] = baseSpeedOfEnemy;
    // Only row 0 of the factors is used, so speed depends on the level and not on the wave. It
    // falls as the level rises: 0.03, then about 0.0231, 0.0181 and 0.0145.
    for (int k = 1; k < 4; ++k) regularEnemySpeed[k] = baseSpeedOfEnemy / speedIndexesForEnemy[0][k];
}

int CommonData::energyOfRow(int row) const {
    const int last = static_cast<int>(regularEnemyEnergy.size()) - 1;
    // A negative row counts as row 0. Row 7, the first past the table, is computed instead and
    // gives 9 + 7 * 10 = 79 in Classic.
    if (row < 0) row = 0;
    if (row <= last) return regularEnemyEnergy[static_cast<size_t>(row)];
    return regularEnemyEnergyOf(row, difficulty, subLocation);
}

void CommonData::populateEnergyFromEnemyUnits() {
    for (int w = 0; w < 7; ++w) regularEnemyEnergy[w] = regularEnemyEnergyOf(w, difficulty, subLocation);
}

void CommonData::populatePlayerUnitIndexes() {
    indexesForPlayerUnits = factorTable(1.24f, kMergeRows, kPowerUpColumns);
}

void CommonData::populatePlayerUnitSuperHitIndexes() {
    indexesSuperHitForPlayerUnits = factorTable(1.35f, kMergeRows, kPowerUpColumns);
}

// ---- Hero stats -----------------------------------------------------------------------------

namespace {
// Callers stay within the tables; an index outside them reads the nearest entry.
float factorAt(const std::vector<std::vector<float>>& table, int mergeLevel, int powerUpCount) {
    // Until onCreated has filled the tables the factor is 1, so the getters return the base value
    // unchanged.
    if (table.empty() || table[0].empty()) return 1.0f;
    const int m = std::clamp(mergeLevel, 0, static_cast<int>(table.size()) - 1);
    const int p = std::clamp(powerUpCount, 0, static_cast<int>(table[m].size()) - 1);
    return table[m][p];
}
}  // namespace

// At merge level 1 with one power-up the factor is 1.24 * 1.24 = 1.5376, so a base harm of 10
// becomes 15; the fraction is dropped.
int CommonData::getHarmOfUnit(int mergeLevel, int powerUpCount, int baseHarm) const {
    return static_cast<int>(factorAt(indexesForPlayerUnits, mergeLevel, powerUpCount) * static_cast<float>(baseHarm));
}

float CommonData::getSpeedOfShotOfUnit(int mergeLevel, int powerUpCount, float baseSpeedOfShot) const {
    // Divides where harm multiplies, so the value shrinks as the hero grows: a base of 1 is about
    // 0.806 at merge level 1 with no power-ups. Accuracy below follows the same rule.
    return baseSpeedOfShot / factorAt(indexesForPlayerUnits, mergeLevel, powerUpCount);
}

float CommonData::getAccuracyOfUnit(int mergeLevel, int powerUpCount, float baseAccuracy) const {
    return baseAccuracy / factorAt(indexesForPlayerUnits, mergeLevel, powerUpCount);
}

int CommonData::getSuperHitHarm(int mergeLevel, int powerUpCount, int baseSuperHitHarm) const {
    // The steeper table, built on 1.35: a base of 10 at merge level 1 with one power-up gives 18,
    // where the hero table would give 15.
    return static_cast<int>(factorAt(indexesSuperHitForPlayerUnits, mergeLevel, powerUpCount) *
                            static_cast<float>(baseSuperHitHarm));
}

float CommonData::getSuperHitTime(int mergeLevel, int powerUpCount, float baseSuperHitTime) const {
    // The hero table, not the super-hit one: the effect lasts as the hero grows.
    return factorAt(indexesForPlayerUnits, mergeLevel, powerUpCount) * baseSuperHitTime;
}

// ---- Texts ----------------------------------------------------------------------------------

std::string CommonData::getTheyAreComingText() const {
    // The arguments are English, Russian and Spanish, in that order in every getter below;
    // swapping two would show the wrong language.
    return inLanguage("They are coming...", "Они идут...", "Ellos estan viniendo...");
}

std::string CommonData::getWinText() const { return inLanguage("Victory!", "Победа!", "Victoria!"); }

std::string CommonData::getLoseText() const { return inLanguage("Defeat...", "Поражение...", "Derrota..."); }

std::string CommonData::getAvailableManaText() const {
    return inLanguage("Amount of mana", "Количество маны", "Сantidad de maná");
}

std::string CommonData::getAddHeroesText() const {
    return inLanguage("Summon heroes!", "Призови героев!", "Invocar héroes!");
}

std::string CommonData::getAddTowerText() const {
    return inLanguage("Build towers!", "Построй башни!", "Сonstruir torres!");
}

std::string CommonData::getEvilIsCloseAddHeroesText() const {
    return inLanguage("Evil is near! Summon more heroes!", "Зло близко! Призови больше героев!",
                      "El mal está cerca! Invoca a más héroes!");
}

std::string CommonData::getTimeTilNextWaveText() const {
    return inLanguage("Time until next wave", "Время до следующей волны", "Tiempo hasta la próxima ola");
}

std::string CommonData::getPowerUpText() const {
    return inLanguage("Strengthen the heroes!", "Усиль героев!", "Fortalece a los héroes!");
}

std::string CommonData::getSuperAttackText() const {
    return inLanguage("Super attack!", "Супер атака!", "Super ataque!");
}

std::string CommonData::getMergeText() const {
    return inLanguage("Merge the same heroes!", "Соедини одинаковых героев!", "Combina los mismos héroes!");
}

std::string CommonData::getTutorFinishTextText() const {
    return inLanguage("You are ready! Save the Kingdom!", "Вы готовы! Спасите Королевство!",
                      "Estás listo! Salvar el Reino!");
}

// A sub-location outside the table reads the nearest entry: -1 the first, a number past the end
// the last. The table must hold at least one entry, or the clamp would have an upper bound below
// its lower one.
const RelaxedVillage& relaxedRules(int subLocation) {
    return kRelaxedTable[static_cast<size_t>(std::clamp(subLocation, 0, static_cast<int>(kRelaxedTable.size()) - 1))];
}

// Classic has one step for every village; under Relaxed each village's row sets its own.
int CommonData::costStepOf(Difficulty difficulty, int subLocation) {
    return difficulty == Difficulty::Relaxed ? relaxedRules(subLocation).costStep : kEnergyToNextUnitAddStep;
}
