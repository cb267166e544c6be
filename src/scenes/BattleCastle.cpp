#include "castle/CastleFire.h"
#include "castle/CastleTiles.h"
#include "castle/PlatformTile.h"
#include "platform/Physics.h"
#include "pools/DisactivateEffects.h"
#include "pools/ObjectPuller.h"
#include "scenes/BattleParts.h"
#include "scenes/Particles.h"

namespace scenes {

namespace {
// Stone chips and dust where a tower falls.
GameObject* castleDestroyTemplate(Scene& scene) {
    GameObject* fx = scene.createTemplate("CastleDestroy");
    fx->addComponent<ParticleEffect>()->settings = particles::castleDebris();
    fx->addChild("Dust")->addComponent<ParticleEffect>()->settings = particles::castleDust();
    fx->addComponent<DisactivateEffects>();
    return fx;
}

GameObject* castleTileTemplate(Scene& scene) {
    GameObject* tile = scene.createTemplate("CastleTile");
    tile->layer = Layer::Castle;
    addSprite(tile, "castle", "0", 4);
    auto* box = tile->addComponent<BoxCollider2D>();
    box->size = {4.0f, 4.0f};
    box->isTrigger = true;
    auto* shake = tile->addComponent<Animator>();
    shake->motion = Animator::Motion::Shake;
    shake->amplitude = 0.18f;
    auto* castle = tile->addComponent<CastleTiles>();
    // The repair glow: green pluses rising over the tower.
    GameObject* glow = tile->addChild("PowerUpEffect");
    glow->transform.setLocalPosition({0.0f, 0.5f});
    auto* plus = glow->addComponent<ParticleEffect>();
    plus->settings = particles::repairPluses();
    castle->PowerUpEffect = plus;
    return tile;
}

// One of the castle's two lives on the middle line. Their sensors meet at x = 1.8, between the
// middle column (x = 0, bosses up to 1.4 wide each way) and the next (x = 3, enemies up to 0.8),
// so every column an enemy walks in ends on exactly one fire tile.
void addFireTile(BattleBuild& b, const char* name, float left, float right, float pictureX) {
    GameObject* fire = b.scene.createObject(name);
    fire->layer = Layer::Castle;
    fire->transform.setPosition({(left + right) * 0.5f, 0.0f});
    auto* box = fire->addComponent<BoxCollider2D>();
    box->size = {right - left, 4.0f};
    box->isTrigger = true;
    auto* shake = fire->addComponent<Animator>();
    shake->amplitude = 0.12f;
    GameObject* picture = fire->addChild("Picture");
    picture->transform.setPosition({pictureX, 0.0f});
    addSprite(picture, "field", "fire_tile", sorting::kFireTile);
    picture->addComponent<ParticleEffect>()->settings = particles::fireTileFlames();
    GameObject* count = picture->addChild("LifeCount");
    count->transform.setLocalPosition({0.0f, 0.1f});
    count->transform.setLocalScale({1.2f, 1.2f});
    auto* fireTile = fire->addComponent<CastleFire>();
    fireTile->lifeCountSprite = addSprite(count, "badges", "5", sorting::kFireTile + 2);
}
}  // namespace

void buildCastle(BattleBuild& b) {
    ObjectPuller& puller = *b.puller;
    puller.castleTile = castleTileTemplate(b.scene);

    GameObject* platform = b.scene.createTemplate("PlatformTile");
    addSprite(platform, "field", "platform", sorting::kPlatform);
    platform->addComponent<PlatformTile>();
    puller.platformTile = platform;

    puller.CastleDestroy = castleDestroyTemplate(b.scene);

    // Both calls must share the same inner edge, 1.8. A gap would let an enemy slip between the
    // sensors, and an overlap could let one enemy touch both.
    addFireTile(b, "FireTileLeft", -10.5f, 1.8f, -5.25f);
    addFireTile(b, "FireTileRight", 1.8f, 10.5f, 5.25f);
}

}  // namespace scenes
