#pragma once
// Moves heroes between castle tiles with one finger and merges two identical heroes into one of
// the next merge level. Works through the tiles' hit boxes (their sprite bounds), not colliders.
#include "platform/Object.h"
#include "pools/Pool.h"

class PlayerUnit;
class CastleTiles;

class DragController : public ComponentT<DragController> {
public:
    Transform* unitToDragTransorm = nullptr;  // held or gliding back; none when idle
    PlayerUnit* unitToMergeWith = nullptr;
    PlayerUnit* draggedUnitScript = nullptr;
    CastleTiles* draggedFromTile = nullptr;
    CastleTiles* toPutOnTile = nullptr;
    bool unitIsDragged = false;  // a finger holds the hero
    GameObject* ObjectPulled = nullptr;
    Pool* ObjectPulledList = nullptr;

    void frameUpdate() override;
    void physicsStep() override;

    // A pause ends a drag: the held hero is let go and glides back once the battle runs again.
    void cancel() { release(); }

    // The first standing castle tile whose hit box strictly holds the world point.
    static CastleTiles* tileAt(Vec2 world, const CastleTiles* except = nullptr);

private:
    Transform* getUnitUnderTouch(Vec2 pos);
    PlayerUnit* getUnitToMergeWith(Vec2 pos);
    CastleTiles* getTileToPutOn(Vec2 pos);
    bool checkIfCanMerge() const;
    void mergeUnits();
    void putUnitOnNewPosition();
    void release();
    void clearHeld();
    Vec2 toWorld(Vec2 screen) const;
};
