#pragma once
// What a battle did, counted as it happens: the numbers of the report after the end message and
// of the lab's state. Counting stops when the battle ends: the scheduler's timers run on and
// fires burn out on the stilled field, but that is no longer the battle. One per battle scene,
// reached through `current`. It only counts; nothing of the battle reads it back.
#include <array>

#include "battle/BattleWatch.h"
#include "battle/Hits.h"
#include "platform/Object.h"

class AttackWaves;

class BattleRecord : public ComponentT<BattleRecord>, public BattleWatcher {
public:
    // Set when created; cleared when it goes away with its scene.
    static inline BattleRecord* current = nullptr;
    ~BattleRecord() override {
        if (current == this) current = nullptr;
    }

    AttackWaves* waves = nullptr;  // scene setting: the battle's scheduler

    double timePlayed = 0.0;  // game seconds while the battle was on (a float would drift)
    int enemiesDestroyed = 0;
    long long manaEarned = 0;  // every gain through incrementEnergy
    long long manaSpent = 0;   // every purchase through consumeTheEnergy
    int merges = 0;
    int highestMergeLevel = 0;  // of any hero that stood on the field
    int megaAttacks = 0;
    int powerUps = 0;
    // Hit points taken from enemies, by hero slot of the battle (as playerUnitTypesOnScene).
    std::array<long long, 5> harmBySlot{};
    long long harmByTiles = 0;  // enemies running into castle and fire tiles
    long long harmOther = 0;    // harm with no hero behind it
    bool ended = false;
    bool won = false;

    void onCreated() override {
        current = this;
        watch(scene());
    }
    void frameUpdate() override;

    void noteHarm(int dealt, const hits::Source& source);
    void noteEnemyDestroyed() {
        if (!ended) ++enemiesDestroyed;
    }
    void noteEnergyGained(int amount) {
        if (!ended) manaEarned += amount;
    }
    void noteEnergySpent(int amount) {
        if (!ended) manaSpent += amount;
    }
    void noteMerge(int newLevel);
    void noteHeroLevel(int level);
    void noteMegaAttack() {
        if (!ended) ++megaAttacks;
    }
    void notePowerUp() {
        if (!ended) ++powerUps;
    }
    void battleEnded(bool win) override;

    // What the battle tells its watchers, counted.
    void enemyHarmed(EnemyUnit& /*enemy*/, int /*harm*/, int dealt, const hits::Source& source) override {
        noteHarm(dealt, source);
    }
    void enemyDestroyed(EnemyUnit& /*enemy*/) override { noteEnemyDestroyed(); }
    void energyGained(int amount) override { noteEnergyGained(amount); }
    void energySpent(int amount) override { noteEnergySpent(amount); }
    void poweredUp() override { notePowerUp(); }
    void megaAttackFired() override { noteMegaAttack(); }
    void merged(int newLevel) override { noteMerge(newLevel); }

    // Harm dealt by the heroes: the sum over the five slots.
    long long heroHarm() const;
    // The wave on the field (1 for the first), the last one played once the battle has ended,
    // and the battle's number of waves.
    int waveReached() const;
    int wavesInBattle() const;

private:
    int _waveAtEnd = 0;  // the wave played last, once the battle has ended
};

namespace report {
// The battle's waves: every record of the table, a mini-boss wave per key and the final wave.
int wavesOf(const AttackWaves& waves);
// The wave being played or last played, counting the first wave as 1.
int waveNumberOf(const AttackWaves& waves);
// Waves cleared so far: an endless battle's score once a fire tile has fallen in the wave on the field.
int wavesBeatenOf(const AttackWaves& waves);
// The wave the player plays now or, in the pause between two waves, the one coming next: what
// the battle's label and the map's offer of a saved battle both name.
int waveToPlayOf(const AttackWaves& waves);
}  // namespace report
