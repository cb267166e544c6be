#pragma once
// The component every hero carries: its stats, merge level, type, side and attack timer, and the
// operations the battle calls on a hero. The ten hero types derive from it (HeroTypes.h).
#include "heroes/CachedPtr.h"
#include "platform/Graphics.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "pools/Pool.h"

class EnemyUnit;
class AudioSource;

class PlayerUnit : public ComponentT<PlayerUnit> {
public:
    // Fields are public: summoning, merging, dragging and the castle read and write them directly.
    int _harm = 0;
    int _baseHarm = 0;
    float _attackSpeed = 0.0f;  // seconds between attacks
    int _superHitHarm = 0;
    float _superHitTime = 0.0f;
    float _baseAttackSpeed = 0.0f;
    float _accuracy = 0.0f;  // largest turn of an aimed shot off its target, radians
    float _baseAccuracy = 0.0f;
    int _baseSuperHitHarm = 0;
    float _baseSuperHitTime = 0.0f;
    int _unitMergeLevel = 0;
    int _unitType = 0;
    GameObject* ObjectPulled = nullptr;  // valid only right after a take
    Pool* ObjectPulledList = nullptr;
    CachedPtr<Transform> _transform;
    Ref<GameObject> _gameObject;
    Vec2 _unitStartPosition;  // the standing point; aims are measured from here
    int unitSide = 0;         // 0 upper half (y > 0), 1 lower half
    float _shotImpulse = 0.0f;
    float attackTimer = 0.0f;
    Vec2 attackDirection;  // not normalised
    float superHitsCount = 0.0f;
    float superHitsCounter = 0.0f;  // 0 whenever no super hit is running
    float simpleShotsCount = 0.0f;
    float simpleShotsCounter = 0.0f;  // 0 whenever no volley is running
    int unitTalantLevel = 0;
    Ref<SpriteRenderer> _unitSpriteRenderer;
    Ref<SpriteRenderer> _rangeSprite;  // merge-level badge
    Ref<ParticleEffect> MergeAndSpawnEffect;
    Ref<ParticleEffect> PowerUpEffect;
    Ref<ParticleEffect> MegaHitEffect;
    bool isMoved = false;
    Ref<Animator> _animator;
    bool isBlocked = false;  // frozen: no attacks, no super hit, cannot be dragged or merged onto
    float blockedTime = 0.0f;
    Ref<ParticleEffect> frozenEffect;

    void onStarted() override;
    // Writes the type's base values (HeroBase.h); every type's onEnabled starts with it.
    void setBaseValues(int type);
    // Called by every type's onEnabled after it has written its base values.
    void setStartProperties();
    void setUnitFeatures(int harm, float speed, float accuracy, int superHitHarm, float superHItTime);
    virtual void updatePropertiesToLevel(bool powerUp);
    void setUnitMergeLevel(int level) { _unitMergeLevel = level; }
    void SetUnitType(int type) { _unitType = type; }
    // Standing point and side from the current position.
    void setUnitPosition();
    void setSpriteOfUnit();
    virtual void setUnitTalentLevel(int talentLvl) {}
    void addToCommonData();
    void removeFromCommonData();
    // Out of the battle and back to the pool; the caller fixes the tile links.
    void disactivateUnit();
    virtual void attackSimple();
    void animationPlay();
    void animationFalse();
    static Vec2 RotateAttackVector(Vec2 attackDirection, float delta);
    virtual void superHit();
    void blockTheUnit(float time);
    void frameUpdate() override;

protected:
    // Helpers the types share.
    static GameObject* takeFrom(Pool* pool);
    // The target of an aimed attack: index 0 with one enemy in reach, else a random one.
    EnemyUnit* pickTarget() const;
    bool hasTargets() const;
    float sideSign() const { return unitSide == 0 ? 1.0f : -1.0f; }
    // The y of this side's shot line.
    float sideShotLine() const;
    // One push along attackDirection normalised; none for a direction of length 1e-5 or less.
    void pushAlongAttack(GameObject* object, float impulse) const;
    // Turns an object's up direction onto attackDirection.
    void faceFlight(GameObject* object) const;
    // Takes a shot of this type's shot pool (kept in ObjectPulled) and places it at the hero's
    // current position with `harm`.
    GameObject* takeShot(int harm);
    // attackDirection from the standing point to (S.x + xOffset, this side's shot line).
    void aimAtShotLine(float xOffset);
    // One shot of a volley fired at this side's shot line; the caller counts and recurses.
    void fireVolleyShot(float xOffset, bool faceIt);
    // The wizards' fan: simpleShotsCount shots at offsets 0, +outer, -outer, -inner, +inner.
    void fireWizardFan(float outer, float inner);
    // Super hits the types share. Each multi-projectile one calls itself until superHitsCount
    // projectiles have left, all in the same frame.
    void layFieldAhead(int poolIndex, int effectIndex);
    void aimedBalls(int poolIndex, int effectIndex, AudioSource* lastSound);
    void arcingSpikes(int poolIndex);
    static void playSound(AudioSource* source);
    static void playEffect(ParticleEffect* effect);
};
