#pragma once
// A fire tile: one of the castle's lives. Placed in the scene, never on a platform position and
// never carrying a hero; shows its hit points as a digit, and the first one to fall ends the
// battle in defeat.
#include "castle/CastleTiles.h"

class CastleFire : public ComponentT<CastleFire, CastleTiles> {
public:
    Ref<SpriteRenderer> lifeCountSprite;  // scene setting

    void reduceHP() override;
    void disactivateTile() override;
    void addToCommonData();
    void onStarted() override;
    // The life digit shows HP.
    void showLifeCount();
};
