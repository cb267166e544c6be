/*
 * Passes combat events on to the battle's record and to the on-screen feedback. Each is looked up
 * at the moment of the call, and one that does not exist is skipped, so enemies and tiles can
 * report hits without either.
 */
#include "feedback/Hits.h"

#include <algorithm>

#include "feedback/HitFeedback.h"
#include "report/BattleRecord.h"

namespace hits {

Kind shotKindOf(int heroType) {
    switch (heroType) {
    case 1:
    case 4: return Kind::Fire;
    case 2:
    case 5: return Kind::Frost;
    default: return Kind::Shot;
    }
}

void enemyHarmed(EnemyUnit& enemy, int harm, int hpBefore, const Source& source) {
    if (harm <= 0) return;
    // Harm past the last hit point hurt nobody: the record counts what the enemy still had.
    const int dealt = std::clamp(harm, 0, std::max(hpBefore, 0));
    // The record gets the capped harm, the feedback the full hit: 50 harm on an enemy with 20 left
    // is recorded as 20 but handed on as 50.
    if (BattleRecord* record = BattleRecord::current) record->noteHarm(dealt, source);
    if (HitFeedback* feedback = HitFeedback::current) feedback->enemyHit(enemy, harm, source.kind);
}

void enemyAffected(EnemyUnit& enemy, Kind kind) {
    if (HitFeedback* feedback = HitFeedback::current) feedback->enemyHit(enemy, 0, kind);
}

void enemyDestroyed(EnemyUnit& /*enemy*/) {
    if (BattleRecord* record = BattleRecord::current) record->noteEnemyDestroyed();
}

void fireTileHit(CastleFire& tile, bool fallen) {
    if (HitFeedback* feedback = HitFeedback::current) feedback->fireTileHit(tile, fallen);
}

}  // namespace hits
