/*
 * Turns touches into the pick-up, drop and glide back of a hero. frameUpdate follows the finger
 * and picks the outcome of a drop, while physicsStep brings a hero that was let go back to its
 * start position. They share unitToDragTransorm and unitIsDragged: both set means held, only the
 * pointer set means gliding, neither means idle. A drop that succeeds clears both before it
 * changes the tiles and the lists in CommonData, so physicsStep leaves that hero alone.
 */
#include "input/DragController.h"

#include <algorithm>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/GameParams.h"
#include "castle/CastleTiles.h"
#include "flow/GameAnalitics.h"
#include "heroes/PlayerUnit.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "pools/ObjectPuller.h"
#include "battle/BattleWatch.h"

namespace {
constexpr float kGlideShare = 0.3f;  // of the way back per physics step
constexpr float kSnapSqrDistance = 0.1f;
}  // namespace

Vec2 DragController::toWorld(Vec2 screen) const { return CommonData::instance->cameraOfGame->screenToWorld(screen); }

// Where boxes overlap, the order of castleTiles decides. A point exactly on an edge shared by two
// boxes hits neither.
CastleTiles* DragController::tileAt(Vec2 world, const CastleTiles* except) {
    for (CastleTiles* tile : CommonData::instance->castleTiles) {
        if (tile == except || !tile->_spriteRenderer) continue;
        const Rect box = Rect::centered(tile->_position, tile->_spriteRenderer->bounds().size());
        if (box.containsStrict(world)) return tile;
    }
    return nullptr;
}

Transform* DragController::getUnitUnderTouch(Vec2 pos) {
    CastleTiles* tile = tileAt(toWorld(pos));
    // Nothing is stored unless a hero can be held, so touching an empty tile or a blocked hero
    // leaves the drag state as it was.
    if (!tile || !tile->_playerUnit || tile->_playerUnit->isBlocked) return nullptr;
    draggedFromTile = tile;
    draggedUnitScript = tile->_playerUnit;
    unitToDragTransorm = &draggedUnitScript->transform();
    return unitToDragTransorm;
}

PlayerUnit* DragController::getUnitToMergeWith(Vec2 pos) {
    if (!draggedUnitScript) return nullptr;
    // Leaving out the source tile makes a drop on the hero's own tile find nothing, so it ends in
    // the glide back.
    CastleTiles* tile = tileAt(toWorld(pos), draggedFromTile);
    if (!tile || !tile->_playerUnit) return nullptr;
    toPutOnTile = tile;
    unitToMergeWith = tile->_playerUnit;
    return unitToMergeWith;
}

CastleTiles* DragController::getTileToPutOn(Vec2 pos) {
    if (!draggedUnitScript) return nullptr;
    CastleTiles* tile = tileAt(toWorld(pos), draggedFromTile);
    if (!tile || tile->_playerUnit) return nullptr;
    toPutOnTile = tile;
    return toPutOnTile;
}

// Two level 2 heroes of one type pass only if playerUnitMaxLevel is at least 3, the level the
// merged hero gets.
bool DragController::checkIfCanMerge() const {
    return unitToMergeWith && draggedUnitScript &&
           unitToMergeWith->_unitMergeLevel == draggedUnitScript->_unitMergeLevel &&
           unitToMergeWith->_unitType == draggedUnitScript->_unitType &&
           unitToMergeWith->_unitMergeLevel < CommonData::instance->playerUnitMaxLevel && !unitToMergeWith->isBlocked;
}

void DragController::frameUpdate() {
    const int touches = Input::touchCount();
    if (touches == 0) return;
    if (touches >= 2) {
        release();
        return;
    }
    const Touch touch = Input::getTouch(0);
    // A hero still gliding back keeps unitToDragTransorm set, so a new touch picks up nothing
    // until the glide has ended.
    if (touch.phase == TouchPhase::Began && !unitToDragTransorm) {
        if (Transform* t = getUnitUnderTouch(touch.position)) {
            t->setPosition(toWorld(touch.position));
            unitIsDragged = true;
        }
    }
    if (!unitIsDragged) return;
    if (touch.phase == TouchPhase::Moved && draggedUnitScript->gameObject()->activeInHierarchy()) {
        // Held implies unitToDragTransorm: every line that clears it clears unitIsDragged too.
        unitToDragTransorm->setPosition(toWorld(touch.position));  // NOLINT(clang-analyzer-core.CallAndMessage)
        return;
    }
    if (touch.phase != TouchPhase::Ended) return;
    if (!draggedUnitScript->gameObject()->activeInHierarchy()) {
        // Lost with its tile while held.
        unitToDragTransorm = nullptr;
        release();
        return;
    }
    // checkIfCanMerge reads the unitToMergeWith that getUnitToMergeWith stores, so the order
    // matters. If the pair doesn't match, getTileToPutOn refuses the occupied tile too and the
    // drop ends in release.
    if (getUnitToMergeWith(touch.position) && checkIfCanMerge()) {
        unitToDragTransorm = nullptr;
        unitIsDragged = false;
        mergeUnits();
        return;
    }
    if (getTileToPutOn(touch.position)) {
        unitToDragTransorm = nullptr;
        unitIsDragged = false;
        putUnitOnNewPosition();
        return;
    }
    release();
}

// unitToDragTransorm and draggedUnitScript stay set, since physicsStep needs them to bring the
// hero back and then calls clearHeld.
void DragController::release() {
    unitToMergeWith = nullptr;
    unitIsDragged = false;
}

void DragController::clearHeld() {
    unitToDragTransorm = nullptr;
    draggedUnitScript = nullptr;
    draggedFromTile = nullptr;
    toPutOnTile = nullptr;
}

void DragController::physicsStep() {
    if (!unitToDragTransorm || unitIsDragged) return;
    if (!draggedUnitScript || !draggedUnitScript->gameObject()->activeInHierarchy()) {
        clearHeld();
        return;
    }
    const Vec2 start = draggedUnitScript->_unitStartPosition;
    const Vec2 p = unitToDragTransorm->position();
    // Each step leaves 70% of the distance: from 2 units away it shrinks to 1.4, 0.98, 0.69, 0.48,
    // 0.34 and 0.24. Only the last has a square below 0.1, so the sixth step snaps to the start
    // and ends the glide.
    const Vec2 next = p + (start - p) * kGlideShare;
    unitToDragTransorm->setPosition(next);
    if ((start - next).sqrMagnitude() < kSnapSqrDistance) {
        unitToDragTransorm->setPosition(start);
        clearHeld();
    }
}

void DragController::mergeUnits() {
    CommonData* cd = CommonData::instance;
    GameController* gc = GameController::instance;
    // The new type is drawn from the types in play and needn't match the pair. Only the level
    // follows from them: two of level 1 give one of level 2.
    const int type = cd->playerUnitTypesOnScene[static_cast<size_t>(Random::range(0, 5))];
    ObjectPulledList = ObjectPuller::current->GetPlayerUnitsPullList(type);
    ObjectPulled = ObjectPuller::current->GetGameObjectFromPull(ObjectPulledList);
    ObjectPulled->transform.setPosition(unitToMergeWith->_unitStartPosition);
    auto* merged = ObjectPulled->getComponent<PlayerUnit>();
    merged->_unitMergeLevel = unitToMergeWith->_unitMergeLevel + 1;
    merged->_unitType = type;
    merged->setSpriteOfUnit();
    cd->playerUnits.push_back(merged);
    ObjectPulled->setActive(true);
    merged->setUnitPosition();
    merged->updatePropertiesToLevel(false);
    // The target tile stays occupied, so only the source tile's position joins the free list.
    toPutOnTile->_playerUnit = merged;
    draggedFromTile->_playerUnit = nullptr;
    cd->castlePointsWithNoUnits.push_back(draggedFromTile->_position);
    gc->updateUnitsAndCastleTileAddButtonsUI();
    unitToMergeWith->disactivateUnit();
    draggedUnitScript->disactivateUnit();
    draggedFromTile = nullptr;
    toPutOnTile = nullptr;
    if (GameParams::isTutor) gc->tutorProcessor();
    if (gc->unitPut) gc->unitPut->play();
    BattleWatchers::tell(scene(), [level = merged->_unitMergeLevel](BattleWatcher& w) { w.merged(level); });
    GameAnalitics::instance->LogEvent("Merge");
}

void DragController::putUnitOnNewPosition() {
    CommonData* cd = CommonData::instance;
    const float shift = GameController::instance->unitYShift;
    draggedUnitScript->transform().setPosition({toPutOnTile->_position.x, toPutOnTile->_position.y + shift});
    draggedUnitScript->setUnitPosition();
    // The source position enters the free list and the target's leaves it. Without the erase, the
    // tile now taken would still count as free.
    cd->castlePointsWithNoUnits.push_back(draggedFromTile->_position);
    auto& free = cd->castlePointsWithNoUnits;
    if (auto it = std::find(free.begin(), free.end(), toPutOnTile->_position); it != free.end()) free.erase(it);
    toPutOnTile->_playerUnit = draggedUnitScript;
    draggedFromTile->_playerUnit = nullptr;
}
