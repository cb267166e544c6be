/*
 * Plays a battle by fixed priorities, with no weighing of costs. act tries the bonus hit, a new
 * hero, a new tile when no place is free, a power-up and at last a merge, and stops at the first
 * one it can do. Both tap and drag push _nextAction forward, which holds act back until that
 * frame.
 */
#include "lab/BeginnerBot.h"

#include <map>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "castle/CastleTiles.h"
#include "heroes/PlayerUnit.h"
#include "lab/Bot.h"
#include "lab/Lab.h"
#include "platform/UI.h"

namespace lab {

namespace {

// The type with the most heroes on the field (the first slot on a tie) and its power-up slot.
int slotOfMostHeroes(const CommonData& cd) {
    std::map<int, int> count;
    for (const PlayerUnit* u : cd.playerUnits) ++count[u->_unitType];
    int best = -1, most = 0;
    for (int s = 0; s < 5; ++s) {
        const int n = count[cd.playerUnitTypesOnScene[static_cast<size_t>(s)]];
        if (n > most) {
            most = n;
            best = s;
        }
    }
    return best;
}

}  // namespace

void BeginnerBot::act() {
    if (_s.frame() < _nextAction) return;
    CommonData* cd = CommonData::instance;
    GameController* gc = GameController::instance;
    if (!cd || !gc || !gc->gameIsOn) return;
    if (usable(gc->bonusHitButton)) return tap(gc->bonusHitButton);
    if (usable(gc->addUnitButton)) return tap(gc->addUnitButton);
    if (cd->castlePointsWithNoUnits.empty() && usable(gc->addCastleTileButton)) return tap(gc->addCastleTileButton);
    // With no heroes of the listed types the slot is -1 and must not be used as an index. If this
    // slot's button is not usable, no other slot is tried and the search for a merge follows.
    if (const int slot = slotOfMostHeroes(*cd); slot >= 0) {
        Button* b = gc->powerUpButtonsList[static_cast<size_t>(slot)];
        if (usable(b)) return tap(b);
    }
    // Nothing to buy: drag the first identical pair together.
    for (size_t i = 0; i < cd->castleTiles.size(); ++i) {
        const PlayerUnit* a = cd->castleTiles[i]->_playerUnit;
        // These tests match DragController's own merge rules, so the drag isn't spent on a pair it
        // would refuse.
        if (!a || a->isBlocked || a->_unitMergeLevel >= cd->playerUnitMaxLevel) continue;
        for (size_t j = i + 1; j < cd->castleTiles.size(); ++j) {
            const PlayerUnit* b = cd->castleTiles[j]->_playerUnit;
            if (b && !b->isBlocked && b->_unitType == a->_unitType && b->_unitMergeLevel == a->_unitMergeLevel) {
                ++merges;
                return drag(cd->castleTiles[i]->_playerPosition, cd->castleTiles[j]->_position);
            }
        }
    }
}

void BeginnerBot::tap(Button* b) {
    _s.tap(screenOf(b), false);
    _nextAction = _s.frame() + kFramesBetweenActions;
}

void BeginnerBot::drag(Vec2 from, Vec2 to) {
    FingerPath path;
    path.world = true;
    const int f = _s.frame() + 1;
    // At frame 100 the finger goes down at 101, reaches the target at 105 and rests there until
    // 107; the next action waits for frame 190.
    path.points = {{f, from}, {f + 4, to}, {f + 6, to}};
    _s.scheduleFinger(path);
    _nextAction = _s.frame() + kFramesBetweenActions;
}

}  // namespace lab
