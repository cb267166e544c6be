#pragma once
// The ten hero types. Each writes its base values on every activation and then calls
// setStartProperties; the attack patterns and super hits are in the matching .cpp files.
#include "heroes/PlayerUnit.h"

class CastleTiles;

// Type 0: turned aimed shot; three arcing spikes.
class UnitZero : public ComponentT<UnitZero, PlayerUnit> {
public:
    void onEnabled() override;
    void attackSimple() override;
    void superHit() override;

    int indexOnSuperShotsObjectPuller = 5;
};

// Type 1, the fire wizard: fan volley; fire field ahead.
class UnitOne : public ComponentT<UnitOne, PlayerUnit> {
public:
    void onEnabled() override;
    void setUnitTalentLevel(int talentLvl) override;
    void attackSimple() override;
    void superHit() override;

    int superHitEffectOnEnemyIndex = 0;
    int indexOnSuperShotsObjectPuller = 0;
    float XSpreadOfSimpleShot1 = 14.0f;
    float XSpreadOfSimpleShot2 = 7.0f;
};

// Type 2, the frost wizard: fan volley; frost field ahead.
class UnitTwo : public ComponentT<UnitTwo, PlayerUnit> {
public:
    void onEnabled() override;
    void setUnitTalentLevel(int talentLvl) override;
    void attackSimple() override;
    void superHit() override;

    int superHitEffectOnEnemyIndex = 1;
    int indexOnSuperShotsObjectPuller = 1;
    float XSpreadOfSimpleShot1 = 14.0f;
    float XSpreadOfSimpleShot2 = 7.0f;
};

// Type 3: a turned pair; a fan of nine shots from its own shot pool.
class UnitThree : public ComponentT<UnitThree, PlayerUnit> {
public:
    void onEnabled() override;
    void attackSimple() override;
    void superHit() override;

    float XSpreadOfSimpleShot = 4.0f;
    float XSpreadOfSuperShot1 = 16.0f;
    float XSpreadOfSuperShot2 = 8.0f;
    float XSpreadOfSuperShot3 = 4.0f;
    float XSpreadOfSuperShot4 = 2.0f;
};

// Type 4, the fire elf: aimed shot; three aimed fire balls.
class UnitFour : public ComponentT<UnitFour, PlayerUnit> {
public:
    void onEnabled() override;
    void superHit() override;

    int superHitEffectOnEnemyIndex = 0;
    int indexOnSuperShotsObjectPuller = 2;
};

// Type 5, the frost elf: aimed shot; three aimed frost balls.
class UnitFive : public ComponentT<UnitFive, PlayerUnit> {
public:
    void onEnabled() override;
    void superHit() override;

    int superHitEffectOnEnemyIndex = 1;
    int indexOnSuperShotsObjectPuller = 3;
};

// Type 10: a fan of three short-range shots; repairs the castle tiles of its side.
class UnitTen : public ComponentT<UnitTen, PlayerUnit> {
public:
    void onEnabled() override;
    void setUnitTalentLevel(int talentLvl) override;
    void attackSimple() override;
    void superHit() override;
    void frameUpdate() override;

    // The talent repair: one hit point to the tile this hero stands on.
    void fixCastleTile();
    void addHPToCastleTile(CastleTiles* castleTile, int HPToAdd);

    float XSpreadOfSimpleShot = 13.0f;
    float towerFixTime = 7.0f;
    float towerFixTimer = 7.0f;
    static constexpr int BASE_FIX_COUNT = 2;
};

// Type 15: turned aimed shot; spike pit ahead.
class UnitFifteen : public ComponentT<UnitFifteen, PlayerUnit> {
public:
    void onEnabled() override;
    void attackSimple() override;
    void superHit() override;

    int indexOnSuperShotsObjectPuller = 4;
    int superHitEffectOnEnemyIndex = 2;
};

// Type 22: turned aimed shot; three arcing spikes.
class UnitTTwo : public ComponentT<UnitTTwo, PlayerUnit> {
public:
    void onEnabled() override;
    void attackSimple() override;
    void superHit() override;

    int indexOnSuperShotsObjectPuller = 5;
};

// Type 27: turned aimed shot; three arcing spikes.
class UnitTSeven : public ComponentT<UnitTSeven, PlayerUnit> {
public:
    void onEnabled() override;
    void attackSimple() override;
    void superHit() override;

    int indexOnSuperShotsObjectPuller = 5;
};
