#pragma once
// A castle tile: a tower platform on a platform position. It may carry one hero, hurts the
// enemies and boss shots that enter it, shows its damage in four sprites and, at 0 hit points,
// is destroyed with its hero, freeing the position.
#include "platform/Graphics.h"
#include "platform/Object.h"
#include "pools/Pool.h"

class PlayerUnit;

class CastleTiles : public ComponentT<CastleTiles> {
public:
    int HP = 0;
    // Looked up at the first activation. Refs, so that a pool copy of an entry in use points at
    // itself and not at the entry it was copied from.
    Ref<GameObject> _gameObject;
    Transform* _transform = nullptr;      // follows _gameObject
    Vec2 _position;                       // the platform position; fire tiles keep (0, 0)
    Vec2 _playerPosition;                 // where a hero on the tile stands
    Ref<SpriteRenderer> _spriteRenderer;  // looked up when the tile is built
    PlayerUnit* _playerUnit = nullptr;    // the hero on the tile, if any
    GameObject* ObjectPulled = nullptr;   // the destroy effect last taken
    Pool* ObjectPulledList = nullptr;
    int _tileSide = 0;
    Ref<Animator> _animator;            // hit shake, bool "Play"
    Ref<ParticleEffect> PowerUpEffect;  // played on repair (scene setting)

    // Virtual operations, in slot order.
    virtual void reduceHP();
    virtual void disactivateTile();

    // Called by the placement rule before the tile is activated: hit points, registries, the
    // position marked built and listed as carrying no hero.
    void addCastleTilePropertiesToCommonData(int tileSide, Vec2 position);
    void setTileSprite();
    void setCastleTileLayer();
    void animationFalse();
    void destroyPlayerUnitStayingOnThisPlatform();
    void pullDestroyEffect();
    // 0 plays PowerUpEffect; other indices do nothing.
    void playEffect(int effectIndex);

    void onEnabled() override;
    void onTriggerContact(GameObject* other) override;

protected:
    void lookUpOwnParts();
};
