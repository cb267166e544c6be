// The heroes' scene settings: the ten hero templates with their badge, animator and particle
// effects, the eight shot templates with their trails, and the six super-hit templates (fields,
// pits, balls, the arcing spike). The controller's hero sounds are set with the other audio
// sources of the battle (BattleScene.cpp).
#include <string>

#include "heroes/HeroTypes.h"
#include "heroes/PeakFly.h"
#include "heroes/PlayerShot.h"
#include "heroes/SuperHitBase.h"
#include "platform/Physics.h"
#include "pools/ObjectPuller.h"
#include "scenes/BattleParts.h"
#include "scenes/Particles.h"

namespace scenes {
namespace {

// Shots weigh 2, so the common impulse of 50 sends them at 25 units a second (type 10's 40 at
// 20); balls weigh 1.5, so their impulse of 30 gives 20.
constexpr float kShotMass = 2.0f;
constexpr float kBallMass = 1.5f;

const Color kGold{1.0f, 0.86f, 0.3f, 1.0f};
const Color kFire{1.0f, 0.55f, 0.15f, 1.0f};
const Color kFrost{0.62f, 0.9f, 1.0f, 1.0f};
const Color kGreen{0.55f, 1.0f, 0.45f, 1.0f};
const Color kBlood{0.78f, 0.1f, 0.12f, 1.0f};

Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// An effect on its own child object, so that it can sit off the hero's centre.
ParticleEffect* addEffect(GameObject* parent, const std::string& name, Vec2 offset) {
    GameObject* o = parent->addChild(name);
    o->transform.setLocalPosition(offset);
    return o->addComponent<ParticleEffect>();
}

// What tells the hero types apart in the settings: the colour of their super hit's flash.
struct HeroLook {
    int type;
    Color mega;
};

template <class Unit>
GameObject* heroTemplate(Scene& scene, const HeroLook& look) {
    const std::string type = std::to_string(look.type);
    GameObject* hero = scene.createTemplate("playerUnit" + type);
    hero->layer = Layer::Hero;
    hero->setActive(false);  // copies wake when they are summoned, not when the pool is built
    addSprite(hero, "heroes", type, sorting::kHero);

    // The merge badge sits on the hero's lower right, over the tile's edge.
    GameObject* badge = hero->addChild("Range");
    badge->transform.setLocalPosition({1.05f, -1.0f});
    SpriteRenderer* badgeSprite = addSprite(badge, "badges", "0", sorting::kHero + 1);
    badgeSprite->drawSize = {0.95f, 0.95f};

    // A short squash on every attack.
    auto* animator = hero->addComponent<Animator>();
    animator->motion = Animator::Motion::Pulse;
    animator->amplitude = 0.08f;
    animator->frequency = 10.0f;

    auto* unit = hero->addComponent<Unit>();
    unit->_rangeSprite = badgeSprite;
    unit->_animator = animator;
    ParticleEffect* spawn = addEffect(hero, "MergeAndSpawnEffect", {0.0f, 0.2f});
    spawn->settings = particles::heroSpawn();
    unit->MergeAndSpawnEffect = spawn;
    ParticleEffect* power = addEffect(hero, "PowerUpEffect", {0.0f, -1.2f});
    power->settings = particles::heroPowerUp();
    unit->PowerUpEffect = power;
    ParticleEffect* mega = addEffect(hero, "MegaHitEffect", {0.0f, 0.3f});
    mega->settings = particles::heroMegaHit(look.mega);
    unit->MegaHitEffect = mega;
    ParticleEffect* frozen = addEffect(hero, "frozenEffect", {0.0f, 0.0f});
    frozen->settings = particles::heroFrozen();
    unit->frozenEffect = frozen;
    return hero;
}

TrailRenderer* addTrail(GameObject* o, Color color, float width, float time) {
    auto* trail = o->addComponent<TrailRenderer>();
    trail->time = time;
    trail->widthStart = width;
    trail->widthEnd = 0.0f;
    trail->colorStart = withAlpha(color, 0.75f);
    trail->colorEnd = withAlpha(color, 0.0f);
    trail->sortingOrder = sorting::kShot - 1;
    return trail;
}

RigidBody2D* addMovingBody(GameObject* o, float mass) {
    auto* body = o->addComponent<RigidBody2D>();
    body->type = RigidBody2D::Type::Dynamic;
    body->mass = mass;
    body->gravityScale = 0.0f;
    body->bullet = true;
    return body;
}

struct ShotLook {
    Color trail;
    float trailWidth;
};

// Slot by slot: 0 type 0, 1 types 1 and 4, 2 types 2 and 5, 3 type 10, 4 type 15, 5 type 22,
// 6 type 27, 7 type 3.
const ShotLook kShots[8] = {
    {{0.75f, 0.85f, 1.0f, 1.0f}, 0.22f},  // javelin
    {kFire, 0.42f},                       // fire bolt
    {kFrost, 0.36f},                      // ice shard
    {kGold, 0.3f},                        // hammer pellet
    {kGreen, 0.24f},                      // thorn
    {{0.85f, 0.85f, 0.9f, 1.0f}, 0.24f},  // spear
    {{0.75f, 0.55f, 1.0f, 1.0f}, 0.2f},   // crossbow bolt
    {{1.0f, 0.95f, 0.8f, 1.0f}, 0.18f},   // arrow
};

GameObject* shotTemplate(Scene& scene, int slot) {
    GameObject* shot = scene.createTemplate("playerShot" + std::to_string(slot));
    shot->layer = Layer::HeroShot;
    shot->setActive(false);
    addSprite(shot, "field", "shot" + std::to_string(slot), sorting::kShot);
    addMovingBody(shot, kShotMass);
    shot->addComponent<CircleCollider2D>()->radius = 0.35f;
    addTrail(shot, kShots[slot].trail, kShots[slot].trailWidth, 0.22f);
    // Slot 3 is hero type 10's: short-range shots.
    if (slot == 3) shot->addComponent<ShotOfTen>();
    else shot->addComponent<PlayerShot>();
    return shot;
}

// Flames, snowflakes or blood drops rising from a field for as long as it lies.
void fieldEffect(GameObject* field, const std::string& particle, Color color, float rate, Vec2 box) {
    addEffect(field, "Effect", {0.0f, 0.0f})->settings = particles::fieldRising(particle, color, rate, box);
}

template <class Field>
GameObject* fieldTemplate(Scene& scene, const std::string& name, const std::string& sprite, float size) {
    GameObject* field = scene.createTemplate(name);
    field->layer = Layer::Field;
    field->setActive(false);
    addSprite(field, "field", sprite, sorting::kField);
    // A static trigger: the enemies walking in are the moving bodies.
    auto* area = field->addComponent<BoxCollider2D>();
    area->isTrigger = true;
    area->size = {size * superHitArea::kActingShare, size * superHitArea::kActingShare};
    field->addComponent<Field>();
    return field;
}

GameObject* ballTemplate(Scene& scene, const std::string& name, const std::string& sprite, Color color,
                         const std::string& particle) {
    GameObject* ball = scene.createTemplate(name);
    ball->layer = Layer::Ball;
    ball->setActive(false);
    addSprite(ball, "field", sprite, sorting::kShot);
    addMovingBody(ball, kBallMass);
    ball->addComponent<CircleCollider2D>()->radius = 0.7f;
    addTrail(ball, color, 0.9f, 0.3f);
    addEffect(ball, "Sparks", {0.0f, 0.0f})->settings = particles::ballSparks(particle, color);
    ball->addComponent<BallHits>();
    return ball;
}

GameObject* spikeTemplate(Scene& scene) {
    GameObject* spike = scene.createTemplate("arcingSpike");
    spike->layer = Layer::Spike;
    spike->setActive(false);
    addSprite(spike, "field", "spike", sorting::kShot);
    // Dynamic so that it meets the enemies; its flight is its own, the body is kept still.
    addMovingBody(spike, 1.0f)->bullet = false;
    spike->addComponent<CircleCollider2D>()->radius = 0.45f;
    addTrail(spike, {0.85f, 0.88f, 0.95f, 1.0f}, 0.3f, 0.18f);
    spike->addComponent<PeakFly>();
    return spike;
}

}  // namespace

void buildHeroes(BattleBuild& b) {
    Scene& scene = b.scene;
    ObjectPuller* op = b.puller;

    op->playerUnit0 = heroTemplate<UnitZero>(scene, {0, {0.6f, 0.75f, 1.0f, 1.0f}});
    op->playerUnit1 = heroTemplate<UnitOne>(scene, {1, kFire});
    op->playerUnit2 = heroTemplate<UnitTwo>(scene, {2, kFrost});
    op->playerUnit3 = heroTemplate<UnitThree>(scene, {3, kGreen});
    op->playerUnit4 = heroTemplate<UnitFour>(scene, {4, kFire});
    op->playerUnit5 = heroTemplate<UnitFive>(scene, {5, kFrost});
    op->playerUnit10 = heroTemplate<UnitTen>(scene, {10, kGold});
    op->playerUnit15 = heroTemplate<UnitFifteen>(scene, {15, kGreen});
    op->playerUnit22 = heroTemplate<UnitTTwo>(scene, {22, {0.9f, 0.9f, 0.95f, 1.0f}});
    op->playerUnit27 = heroTemplate<UnitTSeven>(scene, {27, {0.75f, 0.55f, 1.0f, 1.0f}});

    op->playerShotsList.clear();
    for (int slot = 0; slot < 8; ++slot) op->playerShotsList.push_back(shotTemplate(scene, slot));

    GameObject* fire = fieldTemplate<FireField>(scene, "fireField", "fire_field", superHitArea::kField);
    fieldEffect(fire, "flame", kFire, 14.0f, {4.5f, 4.5f});
    GameObject* frost = fieldTemplate<FrostField>(scene, "frostField", "frost_field", superHitArea::kField);
    fieldEffect(frost, "snow", {0.92f, 0.98f, 1.0f, 0.9f}, 10.0f, {4.5f, 4.5f});
    GameObject* pit = fieldTemplate<PeakPit>(scene, "spikePit", "spike_pit", superHitArea::kPit);
    fieldEffect(pit, "blood", kBlood, 5.0f, {3.5f, 3.5f});
    op->superHitEffects = {
        fire,
        frost,
        ballTemplate(scene, "fireBall", "fire_ball", kFire, "flame"),
        ballTemplate(scene, "frostBall", "frost_ball", kFrost, "snow"),
        pit,
        spikeTemplate(scene),
    };
}

}  // namespace scenes
