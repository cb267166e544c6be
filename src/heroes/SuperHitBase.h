#pragma once
// The objects of the super hits that leave a lasting effect on enemies: fire and frost fields and
// spike pits that act on every enemy entering them, and fire and frost balls thrown at enemies.
// The effects themselves are the enemy's (EnemyUnit::lastingInjure); these decide who gets one.
#include "heroes/CachedPtr.h"
#include "platform/Object.h"

// How big the fields are: world units across their pictures; they act on what enters the inner
// share of that (the scene's trigger areas, and what the codex tells).
namespace superHitArea {
constexpr float kField = 6.0f;  // fire and frost fields
constexpr float kPit = 5.0f;    // the spike pit
constexpr float kActingShare = 0.85f;
}  // namespace superHitArea

class SuperHitBase : public Component {
public:
    int _HPReduce = 0;            // harm per tick, for fire
    float _effectTime = 0.0f;     // seconds of the effect on each enemy
    float _effectTimer = 0.0f;    // seconds before a field goes
    int _onEnemyEffectIndex = 0;  // 0 fire, 1 frost, 2 spike blood
    int _heroType = -1;           // the type of the hero that laid or threw it

    void onCollisionContact(GameObject* other) override {}
    void onTriggerContact(GameObject* other) override {}
    virtual void setPropertiesOfSuperHitEffect(int HPReduce, float effectTime, int onEnemyEffectIndex) {}

protected:
    // A field counts down in frame time, on or off the battle, and goes when it runs out.
    void fieldCountdown(GameObject* self);
};

// Fire or frost ball: spent at the first enemy or boss shot it strikes.
class BallHits : public ComponentT<BallHits, SuperHitBase> {
public:
    Ref<GameObject> _gameObject;
    CachedPtr<Transform> _shotTransform;

    void onEnabled() override;
    void onCollisionContact(GameObject* other) override;
    void setPropertiesOfSuperHitEffect(int HPReduce, float effectTime, int onEnemyEffectIndex) override;
    void frameUpdate() override;

    static constexpr int kHarmToEnemyShot = 10;
};

class FireField : public ComponentT<FireField, SuperHitBase> {
public:
    Ref<GameObject> _gameObject;

    void onEnabled() override;
    void onTriggerContact(GameObject* other) override;
    void setPropertiesOfSuperHitEffect(int HPReduce, float effectTime, int onEnemyEffectIndex) override;
    void frameUpdate() override;
};

class FrostField : public ComponentT<FrostField, SuperHitBase> {
public:
    Ref<GameObject> _gameObject;

    void onEnabled() override;
    void onTriggerContact(GameObject* other) override;
    void setPropertiesOfSuperHitEffect(int HPReduce, float effectTime, int onEnemyEffectIndex) override;
    void frameUpdate() override;
};

// Spike pit: spike blood for every enemy that walks in unfrozen.
class PeakPit : public ComponentT<PeakPit, SuperHitBase> {
public:
    Ref<GameObject> _gameObject;

    void onEnabled() override;
    void onTriggerContact(GameObject* other) override;
    void setPropertiesOfSuperHitEffect(int HPReduce, float effectTime, int onEnemyEffectIndex) override;
    void frameUpdate() override;
};
