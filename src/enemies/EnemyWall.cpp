/*
 * Counts down a wall's hit points and swaps its sprite as they fall. The hit that takes the last
 * point places a pooled effect at the wall's position and switches the object off. Enabling picks
 * the sprite from the hit points held at that moment, so startSettings has to come first for a
 * fresh wall to look whole.
 */
#include "enemies/EnemyWall.h"

#include "battle/GameController.h"
#include "pools/ObjectPuller.h"

void EnemyWall::onEnabled() {
    if (!_animator) _animator = gameObject()->getComponent<Animator>();
    if (!_spriteRenderer) _spriteRenderer = gameObject()->getComponent<SpriteRenderer>();
    setTileSprite();
}

void EnemyWall::startSettings(int HP, GameObject* gameObject) {
    _HP = HP;
    _transform = &transform();
    _gameObject = gameObject;
}

void EnemyWall::reduceHP() {
    if (!gameObject()->activeInHierarchy()) return;  // broken earlier in the same step
    _HP -= 1;
    if (_HP <= 0) {
        disactivateThis();
        return;
    }
    setTileSprite();
    if (_animator) _animator->setBool("Play", true);
    invoke(&EnemyWall::animationFalse, 0.1f);
}

// From 8 points, hits leave 7 ("0"), 6 and 5 ("1"), then 4 and 3 ("2").
void EnemyWall::setTileSprite() {
    if (!_spriteRenderer || !GameController::instance) return;
    SpriteAtlas* atlas = GameController::instance->enemyWallSpriteAtlases;
    if (!atlas) return;
    // Below 3 hit points the most cracked picture stays.
    const char* name = _HP >= 7 ? "0" : _HP >= 5 ? "1" : _HP >= 3 ? "2" : nullptr;
    if (name) _spriteRenderer->sprite = atlas->getSprite(name);
}

void EnemyWall::animationFalse() {
    if (_animator) _animator->setBool("Play", false);
}

void EnemyWall::pullDestroyEffect() {
    ObjectPulledList = ObjectPuller::current->GetWallDestroyPullList();
    ObjectPulled = ObjectPuller::current->GetGameObjectFromPull(ObjectPulledList);
    if (!ObjectPulled) return;
    ObjectPulled->transform.setPosition(transform().position());
    ObjectPulled->setActive(true);
}

void EnemyWall::disactivateThis() {
    pullDestroyEffect();
    GameObject* go = _gameObject ? _gameObject.get() : gameObject();
    go->setActive(false);
    // A hit less than 0.1 seconds earlier may have left the flag up.
    animationFalse();
}
