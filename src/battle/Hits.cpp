/*
 * Passes harms, lasting effects, deaths and fire-tile hits on to the watchers of the scene the
 * enemy or tile belongs to. Nothing here changes the enemy or the tile.
 */
#include "battle/Hits.h"

#include <algorithm>

#include "battle/BattleWatch.h"
#include "castle/CastleFire.h"
#include "enemies/EnemyUnit.h"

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
    // Watchers get both numbers: a harm of 10 against 3 remaining hit points arrives as harm 10,
    // dealt 3. With none left, dealt is 0 and they are still told.
    BattleWatchers::tell(enemy.scene(), [&](BattleWatcher& w) { w.enemyHarmed(enemy, harm, dealt, source); });
}

void enemyAffected(EnemyUnit& enemy, Kind kind) {
    BattleWatchers::tell(enemy.scene(), [&](BattleWatcher& w) { w.enemyAffected(enemy, kind); });
}

void enemyDestroyed(EnemyUnit& enemy) {
    BattleWatchers::tell(enemy.scene(), [&](BattleWatcher& w) { w.enemyDestroyed(enemy); });
}

void fireTileHit(CastleFire& tile, bool fallen) {
    BattleWatchers::tell(tile.scene(), [&](BattleWatcher& w) { w.fireTileHit(tile, fallen); });
}

}  // namespace hits
