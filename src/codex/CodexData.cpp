/*
 * Computes the codex's numbers by asking a private CommonData the same kind of questions a battle
 * would. Each hero figure starts from the type's base value and passes through that object's
 * merge-level and power-up operations. Enemy figures come from its wave tables, and waves() bounds
 * the list that bosses() builds. The difficulty is fixed at construction, so a changed setting
 * needs a new Data.
 */
#include "codex/CodexData.h"

#include <cstdio>

#include "battle/CommonData.h"
#include "codex/CodexTexts.h"
#include "enemies/BossTemplates.h"
#include "enemies/SpawnHP.h"
#include "heroes/HeroBase.h"
#include "platform/Runtime.h"
#include "settings/Settings.h"

namespace codex {

namespace {
constexpr float kRadToDegrees = 57.29578f;

// Returns a copy, and a default HeroBase for a type that has no entry, so the callers need no null
// check.
HeroBase baseOf(int type) {
    const HeroBase* b = heroBase(type);
    return b ? *b : HeroBase{};
}

// Describes a boss's attacks in the current language. A boss with both kinds gets the volley
// sentence, a space, then the walls sentence; one with neither gets the plain text.
std::string attacksOf(const BossTemplate& t) {
    using V = BossTemplate::Variant;
    std::string out;
    if (t.variant == V::Volley || t.variant == V::VolleyAndWalls)
        out = codexText::fill(codexText::bossVolley(), {{"n", std::to_string(t.countOfContinuousSuperHits)},
                                                        {"t", codexText::decimal(t.superHitTime)}});
    if (t.variant == V::Walls || t.variant == V::VolleyAndWalls) {
        // 1 or 3 walls as asked; any other count raises two rows of three.
        const int walls = t.CountOfWalls == 1 || t.CountOfWalls == 3 ? t.CountOfWalls : 6;
        if (!out.empty()) out += " ";
        out += codexText::fill(codexText::bossWalls(), {{"n", std::to_string(walls)},
                                                        {"w", std::to_string(t.HPOfWall)},
                                                        {"s", codexText::decimal(t.startSuperHitTime)}});
    }
    return out.empty() ? codexText::bossPlain() : out;
}

// Built like a battle's, but never the battle's: the class-wide pointer is given back at once.
std::unique_ptr<CommonData> detachedCommonData() {
    // Must be read before the constructor runs and put back after it, or code using
    // CommonData::instance would be left with the codex's object.
    CommonData* live = CommonData::instance;
    auto cd = std::make_unique<CommonData>();
    CommonData::instance = live;
    // Set before onCreated(), so the difficulty is already in place while the tables are filled.
    cd->start.difficulty = Settings::values.difficulty;  // the numbers of the player's difficulty
    cd->onCreated();
    return cd;
}
}  // namespace

Data::Data() : _cd(detachedCommonData()) {}

Data::~Data() = default;

int Data::harm(int t, int m, int p) const { return _cd->getHarmOfUnit(m, p, baseOf(t).harm); }
float Data::secondsBetweenAttacks(int t, int m, int p) const {
    return _cd->getSpeedOfShotOfUnit(m, p, baseOf(t).attackSpeed);
}
float Data::aimDegrees(int t, int m, int p) const {
    return _cd->getAccuracyOfUnit(m, p, baseOf(t).accuracy) * kRadToDegrees;
}
bool Data::aims(int t) { return t != 1 && t != 2 && t != 3 && t != 10; }
int Data::superHitHarm(int t, int m, int p) const { return _cd->getSuperHitHarm(m, p, baseOf(t).superHitHarm); }
float Data::superHitTime(int t, int m, int p) const { return _cd->getSuperHitTime(m, p, baseOf(t).superHitTime); }

// The table is keyed by a vector with the village as its second part. A missing or null entry
// counts as no waves, which also leaves bosses() empty.
int Data::waves(int sub) const {
    auto it = _cd->locationWaves.find(Vec2{0.0f, static_cast<float>(sub)});
    return it != _cd->locationWaves.end() && it->second ? static_cast<int>(it->second->size()) : 0;
}

int Data::regularHP(int sub, int wave, int level) const { return spawnHP::regular(*_cd, 0, sub, wave, level); }
int Data::regularMana(int sub, int wave) const { return _cd->regularEnemyEnergyOf(wave, _cd->difficulty, sub); }
// Dividing by the step's length gives a speed per second: 0.05 a step at 0.02 s a step is 2.5.
float Data::speedPerSecond(int level) const {
    // A distance per physics step.
    return _cd->regularEnemySpeed[static_cast<size_t>(level)] / Time::fixedDeltaTime;
}

std::vector<BossLine> Data::bosses(int sub) const {
    std::vector<BossLine> out;
    const int n = waves(sub);
    const auto& minis = miniBossTemplates(sub);
    // Stops at the shorter of the wave table and the template list, so neither is read past its
    // end.
    for (int w = 0; w < n && w < static_cast<int>(minis.size()); ++w) {
        BossLine b;
        // The name holds the wave and the village: wave 1 in village 2 is "10102".
        // codexText::bossName() looks names up by this same string, so the two must change
        // together.
        b.sprite = "10" + std::to_string(w) + "0" + std::to_string(sub);
        b.wave = w;
        b.hp = spawnHP::boss(*_cd, 0, sub, w, _cd->HPMultiplierForMiniBoss);
        b.mana = regularMana(sub, w) * _cd->energyMultiplierForMiniBoss;
        b.attacks = attacksOf(minis[static_cast<size_t>(w)]);
        out.push_back(b);
    }
    // The final boss takes its figures from the last wave, n - 1, with its own multipliers. That
    // wave may have a mini-boss too, and then both are listed.
    if (n > 0) {
        BossLine b;
        b.sprite = "10000" + std::to_string(sub);
        b.final = true;
        b.wave = n - 1;
        b.hp = spawnHP::boss(*_cd, 0, sub, n - 1, _cd->HPMultiplierForBigBoss);
        b.mana = regularMana(sub, n - 1) * _cd->energyMultiplierForBigBoss;
        b.attacks = attacksOf(finalBossTemplate(sub));
        out.push_back(b);
    }
    return out;
}

std::string seconds(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

std::string degrees(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

}  // namespace codex
