#pragma once
// Who dealt a harm, and of what kind. A shot, spike, ball or field carries the type of the hero
// that sent it; the enemy hands the source on with every hit point it loses. The battle's
// watchers hear of every hit (BattleWatch.h): the record counts the harm, the hit feedback shows
// it; neither changes what the hit does.
class EnemyUnit;
class CastleFire;

namespace hits {

// Shot: hero shots and spikes. Fire: burning, and the fire wizard's and fire elf's shots.
// Frost: the frost wizard's and frost elf's shots, and a freeze. Tower: a castle or fire tile.
enum class Kind { Shot, Fire, Frost, Tower };

struct Source {
    int heroType = -1;  // -1: no hero (a tile, or harm dealt from outside the battle)
    Kind kind = Kind::Shot;
};

// The kind of a hero type's own shots.
Kind shotKindOf(int heroType);
inline Source shotOf(int heroType) { return {heroType, shotKindOf(heroType)}; }

// An enemy that still had `hpBefore` hit points lost `harm` of them.
void enemyHarmed(EnemyUnit& enemy, int harm, int hpBefore, const Source& source);
// A ball, field or pit put a lasting effect on an enemy (burning, frozen, bleeding): no harm
// yet, but a hit the player sees.
void enemyAffected(EnemyUnit& enemy, Kind kind);
// An enemy died (by a hero, a tile or anything else).
void enemyDestroyed(EnemyUnit& enemy);
// A fire tile lost a hit point; `fallen` when it was its last.
void fireTileHit(CastleFire& tile, bool fallen);

}  // namespace hits
