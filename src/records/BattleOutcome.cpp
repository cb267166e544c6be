/*
 * Turns a finished battle into an Outcome for the records. battleEnded decides whether the battle
 * counts, and noteBattleEnd gathers its facts from the live battle and its BattleRecord and passes
 * them to record().
 */
#include "records/BattleOutcome.h"

#include <algorithm>

#include "battle/CommonData.h"
#include "battle/GameParams.h"
#include "castle/CastleFire.h"
#include "records/RecordsFile.h"
#include "report/BattleRecord.h"

namespace records {

int fireHPLeft() {
    const CommonData* cd = CommonData::instance;
    if (!cd) return 0;
    int hp = 0;
    // Clamping each tile keeps one hit below zero from eating into another's points: -3 and 4 give
    // 4, not 1.
    for (const CastleFire* fire : cd->fireTiles)
        if (fire) hp += std::max(fire->HP, 0);
    return hp;
}

void noteBattleEnd(const BattleRecord& r) {
    const CommonData* cd = CommonData::instance;
    if (!cd) return;
    Outcome o;
    o.village = cd->subLocation;
    o.difficulty = cd->difficulty;
    o.won = r.won;
    o.endless = GameParams::isEndless;
    o.fireHPLeft = fireHPLeft();
    o.timePlayed = r.timePlayed;
    o.manaSpent = r.manaSpent;
    o.highestMergeLevel = r.highestMergeLevel;
    o.enemiesDestroyed = r.enemiesDestroyed;
    // The wave on the field when the tile fell was not beaten.
    o.wavesBeaten = std::max(0, r.waveReached() - 1);
    record(o);
}

}  // namespace records

void BattleOutcomeWatch::battleEnded(bool /*win*/) {
    const BattleRecord* record = BattleRecord::current;
    // Without a record nothing is noted, so a later call can still count the battle.
    if (_noted || !record) return;
    _noted = true;
    // The day's battle keeps its own results (src/daily).
    if (!GameParams::isTutor && !GameParams::isDaily) records::noteBattleEnd(*record);
}
