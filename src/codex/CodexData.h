#pragma once
// The codex's numbers, from the live tables: a CommonData of its own, filled the way a battle
// fills its own at start-up (the player's difficulty included), gives the factor tables, the
// stat operations and the enemy tables; the hero base values and the boss templates are the
// ones the battle itself uses. It never becomes CommonData::instance.
#include <memory>
#include <string>
#include <vector>

class CommonData;

namespace codex {

// Row m, column p of a hero's stat tables: merge levels 0-5, power-up counts 0-4.
constexpr int kMergeLevels = 6;
constexpr int kPowerUps = 5;

struct BossLine {
    std::string sprite;
    bool final = false;
    int wave = 0;  // the first-level wave it ends (0-based)
    int hp = 0;
    int mana = 0;
    std::string attacks;  // in the current language
};

class Data {
public:
    Data();
    ~Data();
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    const CommonData& common() const { return *_cd; }

    int harm(int heroType, int mergeLevel, int powerUps) const;
    float secondsBetweenAttacks(int heroType, int mergeLevel, int powerUps) const;
    float aimDegrees(int heroType, int mergeLevel, int powerUps) const;
    // The type's aimed attacks turn by a spread; volleys and pairs fly straight.
    static bool aims(int heroType);
    int superHitHarm(int heroType, int mergeLevel, int powerUps) const;
    float superHitTime(int heroType, int mergeLevel, int powerUps) const;

    // First-level waves of a village's table.
    int waves(int subLocation) const;
    int regularHP(int subLocation, int wave, int level) const;
    int regularMana(int sub, int wave) const;
    float speedPerSecond(int level) const;  // world units a second
    std::vector<BossLine> bosses(int subLocation) const;

private:
    std::unique_ptr<CommonData> _cd;
};

// The codex's number formats: seconds with two decimals, degrees with one.
std::string seconds(float v);
std::string degrees(float v);

}  // namespace codex
