#pragma once
// The base of every enemy on the field: level and side, hit points and life bar, the energy paid
// on death, the march to the castle's middle line, the push-back after a castle-tile hit, the
// three lasting effects and the enemy's entries in the battle's lists.
#include <optional>
#include <vector>

#include "battle/Hits.h"
#include "platform/Graphics.h"
#include "platform/Object.h"
#include "pools/Pool.h"

class RigidBody2D;

class EnemyUnit : public Component {
public:
    int _enemyLevel = 0;  // 0-3 regular, 10 mini-boss, 100 final boss
    int _enemySide = 0;   // 0 upper half, walks down; 1 lower half, walks up
    int _energyOnDestroy = 0;
    float _moveSpeed = 0.0f;             // world units per physics step, not per second
    GameObject* ObjectPulled = nullptr;  // the destroy effect last taken (bosses: shot or wall)
    Pool* ObjectPulledList = nullptr;
    Ref<SpriteRenderer> _spriteRendererOfLifeLine;  // template setting
    // Created on the first startSettings and kept for every later life of this object.
    std::optional<MaterialPropertyBlock> matBlockOfLifeLineSprite;
    int HP = 0;  // may fall below 0; death is HP <= 0
    float maxHP = 0.0f;
    Transform* _transform = nullptr;
    Ref<GameObject> _gameObject;
    Vec2 _movePoint;                          // template value until the first setMoveToPoint
    Ref<SpriteRenderer> _unitSpriteRenderer;  // looked up on first use by the derived classes
    bool _includedToShotPull = false;         // in its side's target list
    bool underLastingFireInjure = false;
    float lastingFireEffectTimer = 0.0f;
    float lastingFireEffectInjureTimer = 0.0f;
    float lastingFireEffectInjureTime = 0.25f;
    int lastingFireEffectInjure = 0;
    bool underLastingFrost = false;
    float lastingFrostEffectTimer = 0.0f;
    bool underLastingPeakBlood = false;
    float lastingPeakBloodEffectTimer = 0.0f;
    float moveSpeedBuffer = 0.0f;                     // speed before spike blood halved it
    std::vector<Ref<ParticleEffect>> effectsOnEnemy;  // 0 fire, 1 frost, 2 spike blood
    bool isPushedBack = false;
    Vec2 pushBackPoint;

    // Virtual operations, in slot order.
    virtual void startSettings();
    virtual void setEnemyLevel(int level, int attackWaveCount);
    virtual void pullDestroyEffect();
    void frameUpdate() override;

    void physicsStep() override;

    void addToCommonDataOnEnableaAndSetParameters();
    void setEnemySide(int side);
    void setMoveToPoint();
    // Harm from a hero shot, an arcing spike or a fire tick; `source` says who dealt it.
    void reduceHP(int harm, const hits::Source& source = {});
    // A castle tile's trigger area was entered: lose towerHPReduceAmount, then push back or die.
    void reduceHPFromTower();
    void UpdateParams();
    void pushEnemyBack();
    void removeFromCommonData();
    // The destroy effect taken from `pool` and set off where the enemy fell.
    void placeDestroyEffect(Pool* pool);
    // A boss's fall: its destroy effect from `pool`, and the boss-death sound.
    void bossDestroyEffect(Pool* pool);
    void disactivateUnit();
    // Starts lasting effect 0 fire, 1 frost or 2 spike blood; a running one is left as it is.
    // A fire's ticks are dealt by `source`.
    void lastingInjure(float time, int injurePerFourthOfSecont, int effectIndex, const hits::Source& source = {});

    // False once the enemy has died (and until it is spawned again): harm then does nothing,
    // so an enemy hit several times in one step dies once and pays once.
    bool isAlive() const;

protected:
    void stopEffect(int index);
    void playEffect(int index);

private:
    hits::Source _fireSource;  // who lit the running fire
    Ref<RigidBody2D> _body;    // zeroed every step: contacts must not push an enemy around
};
