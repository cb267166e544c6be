#pragma once
// A boss wall: absorbs hero shots, one hit point each, shows its damage in three sprites and
// breaks with an effect.
#include "platform/Graphics.h"
#include "platform/Object.h"
#include "pools/Pool.h"

class EnemyWall : public ComponentT<EnemyWall> {
public:
    int _HP = 0;
    Transform* _transform = nullptr;
    Ref<GameObject> _gameObject;
    Ref<Animator> _animator;              // looked up when enabled if not set
    Ref<SpriteRenderer> _spriteRenderer;  // looked up when enabled if not set
    GameObject* ObjectPulled = nullptr;   // the destroy effect last taken
    Pool* ObjectPulledList = nullptr;

    void onEnabled() override;
    void startSettings(int HP, GameObject* gameObject);
    // One hit from a hero shot.
    void reduceHP();
    void setTileSprite();
    void animationFalse();
    void pullDestroyEffect();
    void disactivateThis();
};
