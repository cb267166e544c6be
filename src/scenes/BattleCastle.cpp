/*
 * Builds the castle's side of the battle scene: templates for the tower tile, the platform and the
 * falling-tower effect, and two live fire tiles on the middle line. buildCastle stores the
 * templates in the ObjectPuller, while the fire tiles are created straight in the scene and need
 * no pool. The BattleBuild must therefore already hold its scene and puller when buildCastle is
 * called.
 */
#include "castle/CastleFire.h"
#include "castle/CastleTiles.h"
#include "castle/PlatformTile.h"
#include "platform/Physics.h"
#include "pools/DisactivateEffects.h"
#include "pools/ObjectPuller.h"
#include "scenes/BattleParts.h"

namespace scenes {

namespace {
// Stone chips and dust where a tower falls.
GameObject* castleDestroyTemplate(Scene& scene) {
    GameObject* fx = scene.createTemplate("CastleDestroy");
    auto* debris = fx->addComponent<ParticleEffect>();
    debris->settings.spriteName = "debris";
    debris->settings.burstCount = 26;
    // The burst is tied to enabling, so each time a copy of the effect is switched on it plays
    // without a separate call.
    debris->settings.playOnEnable = true;
    debris->settings.speedMin = 3.0f;
    debris->settings.speedMax = 9.0f;
    debris->settings.gravity = {0.0f, -14.0f};
    debris->settings.sizeStart = 0.7f;
    debris->settings.sizeEnd = 0.3f;
    debris->settings.emitBox = {3.0f, 3.0f};
    debris->settings.spin = 240.0f;
    debris->settings.colorStart = {0.72f, 0.64f, 0.58f, 1.0f};
    // Alpha runs from 1 to 0, so chips fade out instead of vanishing at full strength.
    debris->settings.colorEnd = {0.45f, 0.40f, 0.36f, 0.0f};
    debris->settings.sortingOrder = sorting::kEffect;
    GameObject* dust = fx->addChild("Dust");
    auto* smoke = dust->addComponent<ParticleEffect>();
    smoke->settings.spriteName = "smoke";
    smoke->settings.burstCount = 12;
    smoke->settings.playOnEnable = true;
    smoke->settings.lifetimeMin = 0.5f;
    // The dust lives at most 0.9 seconds, inside the one second after which DisactivateEffects
    // switches the object off.
    smoke->settings.lifetimeMax = 0.9f;
    smoke->settings.speedMin = 0.5f;
    smoke->settings.speedMax = 2.0f;
    smoke->settings.sizeStart = 1.4f;
    smoke->settings.sizeEnd = 3.0f;
    smoke->settings.emitBox = {3.5f, 2.5f};
    smoke->settings.colorStart = {0.85f, 0.82f, 0.78f, 0.8f};
    smoke->settings.colorEnd = {0.6f, 0.58f, 0.55f, 0.0f};
    // One order above the chips, so the dust is drawn over them.
    smoke->settings.sortingOrder = sorting::kEffect + 1;
    fx->addComponent<DisactivateEffects>();
    return fx;
}

GameObject* castleTileTemplate(Scene& scene) {
    GameObject* tile = scene.createTemplate("CastleTile");
    tile->layer = Layer::Castle;
    addSprite(tile, "castle", "0", 4);
    auto* box = tile->addComponent<BoxCollider2D>();
    box->size = {4.0f, 4.0f};
    // A trigger reports enemies and shots that enter it without pushing them back.
    box->isTrigger = true;
    auto* shake = tile->addComponent<Animator>();
    shake->motion = Animator::Motion::Shake;
    shake->amplitude = 0.18f;
    auto* castle = tile->addComponent<CastleTiles>();
    // The repair glow: green pluses rising over the tower.
    GameObject* glow = tile->addChild("PowerUpEffect");
    // The position is local, so the glow stays half a unit above the tile's centre wherever a copy
    // is placed.
    glow->transform.setLocalPosition({0.0f, 0.5f});
    auto* plus = glow->addComponent<ParticleEffect>();
    plus->settings.spriteName = "plus";
    plus->settings.burstCount = 14;
    plus->settings.speedMin = 1.5f;
    plus->settings.speedMax = 3.5f;
    plus->settings.spreadDegrees = 70.0f;
    plus->settings.sizeStart = 0.7f;
    plus->settings.sizeEnd = 0.3f;
    plus->settings.emitBox = {3.0f, 1.0f};
    plus->settings.colorStart = {0.45f, 1.0f, 0.45f, 1.0f};
    plus->settings.colorEnd = {0.45f, 1.0f, 0.45f, 0.0f};
    plus->settings.sortingOrder = sorting::kEffect;
    // CastleTiles gets the glow's component directly and needn't search its children for it.
    castle->PowerUpEffect = plus;
    return tile;
}

// One of the castle's two lives on the middle line. Their sensors meet at x = 1.8, between the
// middle column (x = 0, bosses up to 1.4 wide each way) and the next (x = 3, enemies up to 0.8),
// so every column an enemy walks in ends on exactly one fire tile.
void addFireTile(BattleBuild& b, const char* name, float left, float right, float pictureX) {
    GameObject* fire = b.scene.createObject(name);
    fire->layer = Layer::Castle;
    // The sensor is centred between its edges: the left tile spans -10.5 to 1.8, so its centre is
    // -4.35 and its width 12.3; the right one gets 6.15 and 8.7.
    fire->transform.setPosition({(left + right) * 0.5f, 0.0f});
    auto* box = fire->addComponent<BoxCollider2D>();
    box->size = {right - left, 4.0f};
    box->isTrigger = true;
    auto* shake = fire->addComponent<Animator>();
    shake->amplitude = 0.12f;
    GameObject* picture = fire->addChild("Picture");
    // Placed by its own x, because the pictures sit evenly at -5.25 and 5.25 while the sensors are
    // uneven. Centring the picture on the sensor would shift it by 0.9.
    picture->transform.setPosition({pictureX, 0.0f});
    addSprite(picture, "field", "fire_tile", sorting::kFireTile);
    auto* flames = picture->addComponent<ParticleEffect>();
    flames->settings.spriteName = "flame";
    // No opening burst: the flames come from the steady rate alone, which loops for as long as the
    // tile is active.
    flames->settings.burstCount = 0;
    flames->settings.ratePerSecond = 14.0f;
    flames->settings.loop = true;
    flames->settings.playOnEnable = true;
    flames->settings.lifetimeMin = 0.5f;
    flames->settings.lifetimeMax = 0.9f;
    flames->settings.speedMin = 0.8f;
    flames->settings.speedMax = 1.8f;
    flames->settings.spreadDegrees = 30.0f;
    flames->settings.sizeStart = 0.9f;
    flames->settings.sizeEnd = 0.2f;
    flames->settings.emitBox = {8.5f, 0.8f};
    flames->settings.colorStart = {1.0f, 0.75f, 0.25f, 0.9f};
    flames->settings.colorEnd = {1.0f, 0.25f, 0.05f, 0.0f};
    flames->settings.sortingOrder = sorting::kFireTile + 1;
    // Hung under the picture, not the sensor, so the number stays in the middle of what the player
    // sees.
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
