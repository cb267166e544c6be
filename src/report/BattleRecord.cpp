#include "report/BattleRecord.h"

#include <algorithm>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "enemies/AttackWaves.h"
#include "platform/Runtime.h"

void BattleRecord::frameUpdate() {
    const GameController* gc = GameController::instance;
    if (!ended && gc && gc->gameIsOn) timePlayed += Time::deltaTime();
}

void BattleRecord::noteHarm(int dealt, const hits::Source& source) {
    if (dealt <= 0 || ended) return;
    if (source.kind == hits::Kind::Tower) {
        harmByTiles += dealt;
        return;
    }
    if (const CommonData* cd = CommonData::instance; cd && source.heroType >= 0) {
        const auto& types = cd->playerUnitTypesOnScene;
        // The type's position in the battle's line-up is its slot; a type not found there falls
        // through to harmOther.
        if (auto it = std::find(types.begin(), types.end(), source.heroType); it != types.end()) {
            harmBySlot[static_cast<size_t>(it - types.begin())] += dealt;
            return;
        }
    }
    harmOther += dealt;
}

void BattleRecord::noteMerge(int newLevel) {
    if (ended) return;
    ++merges;
    noteHeroLevel(newLevel);
}

void BattleRecord::noteHeroLevel(int level) {
    if (!ended) highestMergeLevel = std::max(highestMergeLevel, level);
}

void BattleRecord::battleEnded(bool win) {
    // A second fire tile falling announces the defeat again; the first end holds the numbers.
    if (!ended) _waveAtEnd = waveReached();
    // Set only after waveReached() has run: once ended is true, that method returns the stored
    // _waveAtEnd instead of asking the scheduler.
    ended = true;
    won = win;
}

long long BattleRecord::heroHarm() const {
    long long sum = 0;
    for (long long h : harmBySlot) sum += h;
    return sum;
}

int BattleRecord::waveReached() const {
    if (ended) return _waveAtEnd;
    return waves ? report::waveNumberOf(*waves) : 0;
}
int BattleRecord::wavesInBattle() const { return waves ? report::wavesOf(*waves) : 0; }

namespace report {

int wavesOf(const AttackWaves& waves) {
    int n = 1;  // the final-boss wave
    // Two keys with 3 and 4 records give 1 + 4 + 5 = 10 waves.
    for (const auto& [key, records] : waves._attackWaves) n += static_cast<int>(records.size()) + 1;
    return n;
}

int waveNumberOf(const AttackWaves& waves) {
    // The counter shows the wave starts still to come; the first wave never lowered it.
    const int inTable = std::clamp(wavesOf(waves) - waves.totalWavesLeft, 1, wavesOf(waves));
    return waves.endless ? inTable + waves.wavesBeyondTable : inTable;
}

int wavesBeatenOf(const AttackWaves& waves) {
    // In a pause the wave before it is cleared; during a wave it is not yet.
    return std::max(0, waveNumberOf(waves) - (waves.wavePause ? 0 : 1));
}

int waveToPlayOf(const AttackWaves& waves) {
    const int n = waveNumberOf(waves);
    if (!waves.wavePause) return n;
    return waves.endless ? n + 1 : std::min(n + 1, wavesOf(waves));
}

}  // namespace report
