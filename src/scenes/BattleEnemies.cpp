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
#include "scenes/Particles.h"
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

// The values follow the field order of EnemyLook, so a field added in the middle shifts everything
// after it. In the column at x = 3 this radius reaches inwards to 2.25, clear of the split at 1.8.
constexpr EnemyLook kRegularLook{0.75f, {0.0f, -0.15f}, {0.0f, 1.02f}, {1.6f, 0.24f}, {0.92f, 0.22f, 0.2f, 1.0f}, 1.0f};
constexpr EnemyLook kMiniBossLook{1.35f, {0.0f, -0.3f}, {0.0f, 1.85f}, {2.8f, 0.32f}, {1.0f, 0.55f, 0.1f, 1.0f}, 1.6f};
// The widest collider: from the centre column it reaches x = 1.7, which leaves 0.1 before the fire
// tiles' split. A larger radius has to be checked against that edge in buildCastle.
constexpr EnemyLook kFinalBossLook{1.7f, {0.0f, -0.6f}, {0.0f, 2.8f}, {4.2f, 0.42f}, {0.78f, 0.25f, 1.0f, 1.0f}, 2.3f};

// Each effect gets a child object of its own, so several can sit on one holder. The settings are
// copied into the component, and the caller's struct can be dropped or reused afterwards.
ParticleEffect* addParticles(GameObject* holder, const std::string& name, const ParticleEffect::Settings& s) {
    GameObject* o = holder->addChild(name);
    auto* p = o->addComponent<ParticleEffect>();
    p->settings = s;
    return p;
}

// Fire, frost and spike blood, in that order: the lasting effects' particles on the enemy.
void addLastingEffects(GameObject* enemy, EnemyUnit* unit, float k) {
    unit->effectsOnEnemy = {addParticles(enemy, "FireEffect", particles::enemyFire(k)),
                            addParticles(enemy, "FrostEffect", particles::enemyFrost(k)),
                            addParticles(enemy, "PeakBloodEffect", particles::enemyBlood(k))};
}

// The parts every enemy template shares: body sprite, dynamic body and collider on the enemy
// layer, a marching bob, the life bar and the on-enemy effects.
void dressEnemy(GameObject* o, EnemyUnit* unit, const std::string& sprite, const EnemyLook& look) {
    // Callers add the enemy's own component first and pass it in as unit, because this function
    // stores the sprite, life bar, move point and effects in it.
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
    // Amplitude is multiplied by the scale and frequency divided by it, so heavy enemies sway
    // wider and slower: a regular enemy gets 0.05 at 2.4, a final boss 0.115 at about 1.04.
    bob->amplitude = 0.05f * look.effectScale;
    bob->frequency = 2.4f / look.effectScale;

    GameObject* bar = o->addChild("LifeLine");
    bar->transform.setLocalPosition(look.lifeBarPosition);
    auto* back = addSprite(bar, "field", "lifebar_back", sorting::kEnemy + 1);
    // Back and fill start at the same size, one order apart, so a full bar covers its back and the
    // back shows where the fill shrinks.
    back->drawSize = look.lifeBarSize;
    GameObject* fill = bar->addChild("Fill");
    auto* fillSprite = addSprite(fill, "field", "lifebar_fill", sorting::kEnemy + 2);
    fillSprite->drawSize = look.lifeBarSize;
    fillSprite->color = look.lifeBarColor;
    // Only the fill is handed to the unit; the back stays as it was built.
    unit->_spriteRendererOfLifeLine = fillSprite;

    // Before the first setMoveToPoint a fresh enemy walks towards the castle's centre.
    unit->_movePoint = {0.0f, 0.0f};
    addLastingEffects(o, unit, look.effectScale);
}

// Bursts of particles that put themselves back into their pool after one second.
GameObject* destroyEffect(Scene& scene, const std::string& name, const std::vector<particles::Settings>& bursts) {
    GameObject* o = scene.createTemplate(name);
    for (size_t i = 0; i < bursts.size(); ++i) addParticles(o, "Burst" + std::to_string(i), bursts[i]);
    o->addComponent<DisactivateEffects>();
    return o;
}

void buildDestroyEffects(BattleBuild& b) {
    ObjectPuller* p = b.puller;
    p->regularEnemyDestroy = destroyEffect(b.scene, "RegularEnemyDestroy", particles::regularEnemyDestroy());
    p->MiniBossDestroy = destroyEffect(b.scene, "MiniBossDestroy", particles::miniBossDestroy());
    p->FinalBossDestroy = destroyEffect(b.scene, "FinalBossDestroy", particles::finalBossDestroy());
    p->WallDestroy = destroyEffect(b.scene, "WallDestroy", particles::wallDestroy());
}

void buildRegularEnemy(BattleBuild& b) {
    GameObject* o = b.scene.createTemplate("EnemyUnit");
    auto* unit = o->addComponent<RegularEnemy>();
    dressEnemy(o, unit, "000", kRegularLook);
    // The template is published after it is fully dressed, so copies taken from the puller have
    // all their parts.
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
    // One round per sub-location. The names join both indexes, so the third template of
    // sub-location 1 is "MiniBoss01_2".
    for (int sub = 0; sub <= 2; ++sub) {
        const std::string p = "MiniBoss0" + std::to_string(sub) + "_";
        std::vector<GameObject*> list;
        const auto& templates = miniBossTemplates(sub);
        // The list keeps the order of miniBossTemplates, so an index means the same boss in both.
        for (size_t i = 0; i < templates.size(); ++i) list.push_back(miniBoss(b, p + std::to_string(i), templates[i]));
        (sub == 0 ? e->Location00MiniBoss : sub == 1 ? e->Location01MiniBoss : e->Location02MiniBoss) = list;
    }
}

// The boss class is a template parameter because it is fixed for each sub-location, whereas
// miniBoss picks its class at run time from the settings.
template <class Variant>
GameObject* finalBoss(BattleBuild& b, const std::string& name, const BossTemplate& s) {
    GameObject* o = b.scene.createTemplate(name);
    auto* boss = o->addComponent<Variant>();
    boss->superHitTime = s.superHitTime;
    boss->countOfContinuousSuperHits = s.countOfContinuousSuperHits;
    boss->startSuperHitTime = s.startSuperHitTime;
    // Checked at compile time: the assignment exists only for classes that have an HPOfWall
    // member. A plain if would not compile for the others.
    if constexpr (requires { boss->HPOfWall; }) boss->HPOfWall = s.HPOfWall;
    dressEnemy(o, boss, "100000", kFinalBossLook);
    return o;
}

void buildFinalBosses(BattleBuild& b) {
    EnemyPull* e = b.enemyPull;
    // The class and the index passed to finalBossTemplate must agree, as nothing else ties a boss
    // to its settings.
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
    addParticles(shot, "Smoke", particles::bossShotSmoke());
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

// b.alerts has to be set before the two pauseAlert calls, which hang their buttons from it, and
// b.waves is left for later builders such as buildCounters.
void buildAttackWaves(BattleBuild& b) {
    auto* aw = b.scene.createObject("AttackWaves")->addComponent<AttackWaves>();
    b.waves = aw;
    // The alerts hang from a holder of the canvas's size, which the report puts away at the end.
    b.alerts = uiObject(b.canvas, "PauseAlerts", kCenter, kCenter, {0, 0}, {1080, 2340});
    // Upper alert below the mega-attack corner; lower alert just above the lower panel.
    aw->attackPauseAlertButtonUp = pauseAlert(b, aw, "attackPauseAlertButtonUp", kTop, {0.5f, 1.0f}, {0, -225},
                                              aw->pauseAlerImageUp, aw->pauseAlertMessageUp);
    // Anchored and pivoted at the bottom, so 318 is the distance to the alert's lower edge and its
    // top lies at 468. The upper alert mirrors this from the top edge, covering 225 to 375.
    aw->attackPauseAlertButtonDown = pauseAlert(b, aw, "attackPauseAlertButtonDown", kBottom, {0.5f, 0.0f}, {0, 318},
                                                aw->pauseAlerImageDown, aw->pauseAlertMessageDown);

    Image* plate = uiImage(b.canvas, "WavesLeft", "waves_plate", kTopLeft, {0, 1}, {14, -14}, {300, 110});
    aw->wavesCountTextText = uiText(plate->gameObject(), "wavesCountTextText", "0", 60, kTopLeft, {0, 1}, {96, -20},
                                    {186, 68}, {1.0f, 0.97f, 0.88f, 1.0f});
    aw->wavesCountTextText->bold = true;

    // Its top at 122 tucks two units under the plate above, which ends at 124. Its right edge is
    // at 244, and buildCounters starts the wave plate at 254, so a wider badge would run into it.
    Image* badge = uiImage(b.canvas, "DifficultyBadge", "label_plate", kTopLeft, {0, 1}, {24, -122}, {220, 56});
    auto* difficulty = badge->gameObject()->addComponent<DifficultyBadge>();
    difficulty->label = uiText(badge->gameObject(), "difficultyText", "", 34, kCenter, kCenter, {0, 0}, {200, 50},
                               {1.0f, 0.97f, 0.88f, 1.0f});
}

}  // namespace

// Needs the scene, canvas, puller and enemyPull of the BattleBuild in place. It must run before
// buildCounters, which reads b.waves and the upper alert created here.
void buildEnemies(BattleBuild& b) {
    buildRegularEnemy(b);
    buildDestroyEffects(b);
    buildMiniBosses(b);
    buildFinalBosses(b);
    buildBossShotAndWall(b);
    buildAttackWaves(b);
}

}  // namespace scenes
