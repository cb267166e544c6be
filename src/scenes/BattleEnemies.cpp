// The enemies' part of the battle scene: the regular-enemy template, the mini-boss and
// final-boss templates with their variant settings, the boss shot and wall, the destroy effects,
// and the wave scheduler with its two pause alerts and the waves-left counter.
#include <string>

#include "battle/GameController.h"
#include "enemies/AttackWaves.h"
#include "enemies/BossTemplates.h"
#include "enemies/EnemyShot.h"
#include "enemies/EnemyWall.h"
#include "enemies/FinalBoss.h"
#include "enemies/MiniBoss.h"
#include "enemies/RegularEnemy.h"
#include "platform/Physics.h"
#include "pools/DisactivateEffects.h"
#include "pools/EnemyPull.h"
#include "pools/ObjectPuller.h"
#include "scenes/BattleParts.h"
#include "settings/DifficultyBadge.h"
#include "scenes/SceneKit.h"

namespace scenes {
namespace {

// How each kind of enemy is laid out: collider, life bar, effects. Bosses walk the centre column;
// their colliders stay narrower than the fire tiles' split at x = 1.8, so they end on one tile.
struct EnemyLook {
    float colliderRadius;
    Vec2 colliderOffset;
    Vec2 lifeBarPosition;  // above the head, inside the sprite's free top band
    Vec2 lifeBarSize;
    Color lifeBarColor;
    float effectScale;  // size of the on-enemy particles
};

constexpr EnemyLook kRegularLook{0.75f, {0.0f, -0.15f}, {0.0f, 1.02f}, {1.6f, 0.24f}, {0.92f, 0.22f, 0.2f, 1.0f}, 1.0f};
constexpr EnemyLook kMiniBossLook{1.35f, {0.0f, -0.3f}, {0.0f, 1.85f}, {2.8f, 0.32f}, {1.0f, 0.55f, 0.1f, 1.0f}, 1.6f};
constexpr EnemyLook kFinalBossLook{1.7f, {0.0f, -0.6f}, {0.0f, 2.8f}, {4.2f, 0.42f}, {0.78f, 0.25f, 1.0f, 1.0f}, 2.3f};

ParticleEffect* addParticles(GameObject* holder, const std::string& name, const ParticleEffect::Settings& s) {
    GameObject* o = holder->addChild(name);
    auto* p = o->addComponent<ParticleEffect>();
    p->settings = s;
    return p;
}

// Fire, frost and spike blood, in that order: the lasting effects' particles on the enemy.
void addLastingEffects(GameObject* enemy, EnemyUnit* unit, float k) {
    ParticleEffect::Settings fire;
    fire.spriteName = "flame";
    fire.loop = true;
    fire.duration = 0.5f;
    fire.burstCount = 2;
    fire.ratePerSecond = 14.0f * k;
    fire.lifetimeMin = 0.3f, fire.lifetimeMax = 0.55f;
    fire.speedMin = 0.8f, fire.speedMax = 2.0f;
    fire.spreadDegrees = 40.0f;
    fire.sizeStart = 0.7f * k, fire.sizeEnd = 0.15f * k;
    fire.emitBox = {1.2f * k, 0.8f * k};
    fire.colorStart = {1.0f, 0.72f, 0.2f, 1.0f};
    fire.colorEnd = {0.9f, 0.15f, 0.05f, 0.0f};
    fire.sortingOrder = sorting::kEnemy + 3;

    ParticleEffect::Settings frost;
    frost.spriteName = "snow";
    frost.loop = true;
    frost.duration = 0.5f;
    frost.burstCount = 4;
    frost.ratePerSecond = 10.0f * k;
    frost.lifetimeMin = 0.5f, frost.lifetimeMax = 0.9f;
    frost.speedMin = 0.2f, frost.speedMax = 0.8f;
    frost.sizeStart = 0.45f * k, frost.sizeEnd = 0.2f * k;
    frost.emitBox = {1.6f * k, 1.6f * k};
    frost.spin = 90.0f;
    frost.colorStart = {0.75f, 0.92f, 1.0f, 1.0f};
    frost.colorEnd = {0.45f, 0.75f, 1.0f, 0.0f};
    frost.sortingOrder = sorting::kEnemy + 3;

    ParticleEffect::Settings blood;
    blood.spriteName = "blood";
    blood.loop = true;
    blood.duration = 0.5f;
    blood.burstCount = 3;
    blood.ratePerSecond = 8.0f * k;
    blood.lifetimeMin = 0.35f, blood.lifetimeMax = 0.6f;
    blood.speedMin = 1.0f, blood.speedMax = 2.2f;
    blood.spreadDegrees = 120.0f;
    blood.gravity = {0.0f, -9.0f};
    blood.sizeStart = 0.35f * k, blood.sizeEnd = 0.2f * k;
    blood.emitBox = {0.8f * k, 0.6f * k};
    blood.colorStart = {0.85f, 0.05f, 0.08f, 1.0f};
    blood.colorEnd = {0.5f, 0.0f, 0.0f, 0.0f};
    blood.sortingOrder = sorting::kEnemy + 3;

    unit->effectsOnEnemy = {addParticles(enemy, "FireEffect", fire), addParticles(enemy, "FrostEffect", frost),
                            addParticles(enemy, "PeakBloodEffect", blood)};
}

// The parts every enemy template shares: body sprite, dynamic body and collider on the enemy
// layer, a marching bob, the life bar and the on-enemy effects.
void dressEnemy(GameObject* o, EnemyUnit* unit, const std::string& sprite, const EnemyLook& look) {
    o->layer = Layer::Enemy;
    unit->_unitSpriteRenderer = addSprite(o, "enemies", sprite, sorting::kEnemy);
    // Dynamic so it enters the castle tiles' static trigger areas; moved by its own physicsStep.
    o->addComponent<RigidBody2D>()->type = RigidBody2D::Type::Dynamic;
    auto* collider = o->addComponent<CircleCollider2D>();
    collider->radius = look.colliderRadius;
    collider->offset = look.colliderOffset;

    auto* bob = o->addComponent<Animator>();
    bob->motion = Animator::Motion::Bob;
    bob->alwaysOn = true;
    bob->amplitude = 0.05f * look.effectScale;
    bob->frequency = 2.4f / look.effectScale;

    GameObject* bar = o->addChild("LifeLine");
    bar->transform.setLocalPosition(look.lifeBarPosition);
    auto* back = addSprite(bar, "field", "lifebar_back", sorting::kEnemy + 1);
    back->drawSize = look.lifeBarSize;
    GameObject* fill = bar->addChild("Fill");
    auto* fillSprite = addSprite(fill, "field", "lifebar_fill", sorting::kEnemy + 2);
    fillSprite->drawSize = look.lifeBarSize;
    fillSprite->color = look.lifeBarColor;
    unit->_spriteRendererOfLifeLine = fillSprite;

    // Before the first setMoveToPoint a fresh enemy walks towards the castle's centre.
    unit->_movePoint = {0.0f, 0.0f};
    addLastingEffects(o, unit, look.effectScale);
}

// A burst of particles that puts itself back into its pool after one second.
struct Burst {
    std::string sprite;
    int count;
    float speedMin, speedMax;
    float sizeStart, sizeEnd;
    Color from, to;
    float lifetimeMax;
    Vec2 gravity{};
    float spin = 0.0f;
};

GameObject* destroyEffect(Scene& scene, const std::string& name, std::initializer_list<Burst> bursts) {
    GameObject* o = scene.createTemplate(name);
    int i = 0;
    for (const Burst& b : bursts) {
        ParticleEffect::Settings s;
        s.spriteName = b.sprite;
        s.playOnEnable = true;
        s.burstCount = b.count;
        s.duration = 0.1f;
        s.speedMin = b.speedMin, s.speedMax = b.speedMax;
        s.sizeStart = b.sizeStart, s.sizeEnd = b.sizeEnd;
        s.colorStart = b.from, s.colorEnd = b.to;
        // Gone before the effect object is switched off after 1 s.
        s.lifetimeMin = b.lifetimeMax * 0.6f, s.lifetimeMax = b.lifetimeMax;
        s.gravity = b.gravity;
        s.spin = b.spin;
        s.sortingOrder = sorting::kEffect + i;
        addParticles(o, "Burst" + std::to_string(i++), s);
    }
    o->addComponent<DisactivateEffects>();
    return o;
}

void buildDestroyEffects(BattleBuild& b) {
    ObjectPuller* p = b.puller;
    const Color dust{0.86f, 0.8f, 0.7f, 0.9f}, dustEnd{0.55f, 0.5f, 0.45f, 0.0f};
    p->regularEnemyDestroy = destroyEffect(
        b.scene, "RegularEnemyDestroy",
        {{"smoke", 10, 0.6f, 2.2f, 1.0f, 1.8f, dust, dustEnd, 0.8f},
         {"spark", 12, 3.0f, 6.0f, 0.45f, 0.05f, {1.0f, 0.9f, 0.55f, 1.0f}, {1.0f, 0.45f, 0.1f, 0.0f}, 0.45f}});
    p->MiniBossDestroy = destroyEffect(
        b.scene, "MiniBossDestroy",
        {{"smoke", 18, 1.0f, 3.5f, 1.6f, 3.0f, dust, dustEnd, 0.9f},
         {"star", 14, 4.0f, 8.0f, 0.8f, 0.1f, {1.0f, 0.85f, 0.3f, 1.0f}, {1.0f, 0.4f, 0.1f, 0.0f}, 0.7f, {}, 240.0f},
         {"ring", 1, 0.0f, 0.0f, 1.0f, 6.0f, {1.0f, 0.9f, 0.6f, 0.9f}, {1.0f, 0.6f, 0.2f, 0.0f}, 0.5f}});
    p->FinalBossDestroy = destroyEffect(
        b.scene, "FinalBossDestroy",
        {{"smoke", 28, 1.5f, 5.0f, 2.2f, 4.2f, {0.62f, 0.5f, 0.7f, 0.9f}, {0.3f, 0.2f, 0.35f, 0.0f}, 0.95f},
         {"star", 24, 5.0f, 11.0f, 1.0f, 0.1f, {1.0f, 0.95f, 0.5f, 1.0f}, {0.9f, 0.3f, 1.0f, 0.0f}, 0.8f, {}, 300.0f},
         {"ring", 2, 0.0f, 0.3f, 1.5f, 10.0f, {0.95f, 0.8f, 1.0f, 0.9f}, {0.7f, 0.3f, 1.0f, 0.0f}, 0.6f},
         {"bolt", 10, 6.0f, 10.0f, 0.9f, 0.3f, {0.9f, 0.75f, 1.0f, 1.0f}, {0.6f, 0.3f, 1.0f, 0.0f}, 0.5f}});
    p->WallDestroy = destroyEffect(b.scene, "WallDestroy",
                                   {{"debris",
                                     16,
                                     2.0f,
                                     6.0f,
                                     0.7f,
                                     0.3f,
                                     {0.72f, 0.62f, 0.52f, 1.0f},
                                     {0.5f, 0.42f, 0.36f, 0.0f},
                                     0.8f,
                                     {0.0f, -14.0f},
                                     200.0f},
                                    {"smoke", 10, 0.5f, 2.0f, 1.2f, 2.4f, dust, dustEnd, 0.8f}});
}

void buildRegularEnemy(BattleBuild& b) {
    GameObject* o = b.scene.createTemplate("EnemyUnit");
    auto* unit = o->addComponent<RegularEnemy>();
    dressEnemy(o, unit, "000", kRegularLook);
    b.puller->enemyUnits = o;
}

GameObject* miniBoss(BattleBuild& b, const std::string& name, const BossTemplate& s) {
    GameObject* o = b.scene.createTemplate(name);
    MiniBoss* boss = nullptr;
    switch (s.variant) {
    case BossTemplate::Variant::Plain: boss = o->addComponent<MiniBoss00>(); break;
    case BossTemplate::Variant::Volley: boss = o->addComponent<MiniBoss01>(); break;
    case BossTemplate::Variant::Walls: {
        auto* v = o->addComponent<MiniBoss11>();
        v->HPOfWall = s.HPOfWall;
        v->CountOfWalls = s.CountOfWalls;
        boss = v;
        break;
    }
    case BossTemplate::Variant::VolleyAndWalls: {
        auto* v = o->addComponent<MiniBoss21>();
        v->HPOfWall = s.HPOfWall;
        v->CountOfWalls = s.CountOfWalls;
        boss = v;
        break;
    }
    }
    boss->superHitTime = s.superHitTime;
    boss->countOfContinuousSuperHits = s.countOfContinuousSuperHits;
    boss->startSuperHitTime = s.startSuperHitTime;
    dressEnemy(o, boss, "10000", kMiniBossLook);
    return o;
}

void buildMiniBosses(BattleBuild& b) {
    EnemyPull* e = b.enemyPull;
    for (int sub = 0; sub <= 2; ++sub) {
        const std::string p = "MiniBoss0" + std::to_string(sub) + "_";
        std::vector<GameObject*> list;
        const auto& templates = miniBossTemplates(sub);
        for (size_t i = 0; i < templates.size(); ++i) list.push_back(miniBoss(b, p + std::to_string(i), templates[i]));
        (sub == 0 ? e->Location00MiniBoss : sub == 1 ? e->Location01MiniBoss : e->Location02MiniBoss) = list;
    }
}

template <class Variant>
GameObject* finalBoss(BattleBuild& b, const std::string& name, const BossTemplate& s) {
    GameObject* o = b.scene.createTemplate(name);
    auto* boss = o->addComponent<Variant>();
    boss->superHitTime = s.superHitTime;
    boss->countOfContinuousSuperHits = s.countOfContinuousSuperHits;
    boss->startSuperHitTime = s.startSuperHitTime;
    if constexpr (requires { boss->HPOfWall; }) boss->HPOfWall = s.HPOfWall;
    dressEnemy(o, boss, "100000", kFinalBossLook);
    return o;
}

void buildFinalBosses(BattleBuild& b) {
    EnemyPull* e = b.enemyPull;
    e->FinalBoss00 = finalBoss<FinalBoss00>(b, "FinalBoss00", finalBossTemplate(0));
    e->FinalBoss01 = finalBoss<FinalBoss01>(b, "FinalBoss01", finalBossTemplate(1));
    e->FinalBoss02 = finalBoss<FinalBoss02>(b, "FinalBoss02", finalBossTemplate(2));
}

void buildBossShotAndWall(BattleBuild& b) {
    GameObject* shot = b.scene.createTemplate("EnemyShot");
    shot->layer = Layer::BossShot;
    addSprite(shot, "field", "boss_shot", sorting::kShot);
    // Dynamic so it enters the castle tiles' trigger areas; it flies by its own frameUpdate.
    shot->addComponent<RigidBody2D>()->type = RigidBody2D::Type::Dynamic;
    shot->addComponent<CircleCollider2D>()->radius = 0.4f;
    auto* spin = shot->addComponent<Animator>();
    spin->motion = Animator::Motion::Spin;
    spin->alwaysOn = true;
    spin->frequency = 1.5f;
    ParticleEffect::Settings smoke;
    smoke.spriteName = "smoke";
    smoke.ratePerSecond = 18.0f;
    smoke.loop = true;
    smoke.playOnEnable = true;
    smoke.burstCount = 0;
    smoke.lifetimeMin = 0.25f, smoke.lifetimeMax = 0.45f;
    smoke.speedMin = 0.1f, smoke.speedMax = 0.5f;
    smoke.sizeStart = 0.55f, smoke.sizeEnd = 0.15f;
    smoke.colorStart = {0.75f, 0.4f, 0.95f, 0.7f};
    smoke.colorEnd = {0.3f, 0.1f, 0.4f, 0.0f};
    smoke.sortingOrder = sorting::kShot - 1;
    addParticles(shot, "Smoke", smoke);
    shot->addComponent<EnemyShot>();
    b.enemyPull->enemyShot = shot;

    GameObject* wall = b.scene.createTemplate("EnemyWall");
    wall->layer = Layer::Wall;
    addSprite(wall, "walls", "0", sorting::kWall);
    // A static body: hero shots are dynamic, so they still report hitting it.
    wall->addComponent<BoxCollider2D>()->size = {3.8f, 1.2f};
    auto* shake = wall->addComponent<Animator>();
    shake->motion = Animator::Motion::Shake;
    shake->amplitude = 0.12f;
    wall->addComponent<EnemyWall>();
    b.enemyPull->enemyWall = wall;
}

// An alert at one edge: the face is the button, the fill sweeps over it as the pause runs.
GameObject* pauseAlert(BattleBuild& b, AttackWaves* aw, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 position,
                       Image*& fill, TextLabel*& message) {
    Button* button = uiButton(b.alerts, name, "alert", anchor, pivot, position, {700, 150},
                              [aw] { aw->interruptAttackWavePause(); });
    fill = uiImage(button->gameObject(), "Fill", "alert_fill", kCenter, kCenter, {0, 0}, {700, 150},
                   {1.0f, 0.95f, 0.75f, 0.5f});
    fill->fillMethod = Image::Fill::Horizontal;
    fill->setFillAmount(0.0f);
    message = uiText(button->gameObject(), "Message", "", 36, kCenter, kCenter, {0, 4}, {392, 80},
                     {1.0f, 0.96f, 0.86f, 1.0f});
    message->bold = true;
    button->gameObject()->setActive(false);
    return button->gameObject();
}

void buildAttackWaves(BattleBuild& b) {
    auto* aw = b.scene.createObject("AttackWaves")->addComponent<AttackWaves>();
    b.waves = aw;
    // The alerts hang from a holder of the canvas's size, which the report puts away at the end.
    b.alerts = uiObject(b.canvas, "PauseAlerts", kCenter, kCenter, {0, 0}, {1080, 2340});
    // Upper alert below the mega-attack corner; lower alert just above the lower panel.
    aw->attackPauseAlertButtonUp = pauseAlert(b, aw, "attackPauseAlertButtonUp", kTop, {0.5f, 1.0f}, {0, -225},
                                              aw->pauseAlerImageUp, aw->pauseAlertMessageUp);
    aw->attackPauseAlertButtonDown = pauseAlert(b, aw, "attackPauseAlertButtonDown", kBottom, {0.5f, 0.0f}, {0, 318},
                                                aw->pauseAlerImageDown, aw->pauseAlertMessageDown);

    Image* plate = uiImage(b.canvas, "WavesLeft", "waves_plate", kTopLeft, {0, 1}, {14, -14}, {300, 110});
    aw->wavesCountTextText = uiText(plate->gameObject(), "wavesCountTextText", "0", 60, kTopLeft, {0, 1}, {96, -20},
                                    {186, 68}, {1.0f, 0.97f, 0.88f, 1.0f});
    aw->wavesCountTextText->bold = true;

    Image* badge = uiImage(b.canvas, "DifficultyBadge", "label_plate", kTopLeft, {0, 1}, {24, -122}, {220, 56});
    auto* difficulty = badge->gameObject()->addComponent<DifficultyBadge>();
    difficulty->label = uiText(badge->gameObject(), "difficultyText", "", 34, kCenter, kCenter, {0, 0}, {200, 50},
                               {1.0f, 0.97f, 0.88f, 1.0f});
}

}  // namespace

void buildEnemies(BattleBuild& b) {
    buildRegularEnemy(b);
    buildDestroyEffects(b);
    buildMiniBosses(b);
    buildFinalBosses(b);
    buildBossShotAndWall(b);
    buildAttackWaves(b);
}

}  // namespace scenes
