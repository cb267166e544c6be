/*
 * Brings one battle up to a fixed heavy state and keeps it there while benchmarks advance and
 * measure it. The constructor does all the building: it opens a seeded session, fills the castle,
 * adds ten heroes, swaps the opening enemies for long-lived ones and steps until the fight
 * settles, aborting if a stage falls short. After that step() moves the battle on and the other
 * methods read it, partly through _session and partly through the global CommonData::instance.
 * Figures from that global describe this load only while its battle is the current one.
 */
#include "HeavyLoad.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "castle/CastleFire.h"
#include "castle/CastleTiles.h"
#include "enemies/AttackWaves.h"
#include "enemies/EnemyUnit.h"
#include "heroes/PlayerUnit.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "pools/ObjectPuller.h"

namespace bench {

namespace {

constexpr int kSub = 2;
// Also cast to float for maxHP: 1,000,000,000 is 1,953,125 × 512, which a float holds exactly, so
// HP and maxHP start equal.
constexpr int kLastingHP = 1'000'000'000;
// Warm-up bound: the farthest line of the wave needs about 40 s to reach the shot line.
constexpr int kMaxWarmUpFrames = 60 * 90;

std::unique_ptr<HeavyLoad> g_shared;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "heavy load: %s\n", what);
    std::abort();
}

AttackWaves* findWaves(Scene* scene) {
    for (const auto& r : scene->roots())
        if (auto* w = r->getComponent<AttackWaves>()) return w;
    return nullptr;
}

// A hero of `type` standing at `point`, set up the way a summon sets one up, but on a point
// that carries no castle tile (the castle has only 20 tiles).
void placeExtraHero(int type, Vec2 point) {
    GameController* gc = GameController::instance;
    Pool* pool = ObjectPuller::current->GetPlayerUnitsPullList(type);
    GameObject* o = ObjectPuller::current->GetGameObjectFromPull(pool);
    PlayerUnit* unit = o ? o->getComponent<PlayerUnit>() : nullptr;
    if (!unit) fail("no hero in the pool");
    o->transform.setPosition({point.x, point.y + gc->unitYShift});
    unit->_unitMergeLevel = 0;
    unit->_unitType = type;
    unit->setSpriteOfUnit();
    unit->addToCommonData();
    o->setActive(true);
    unit->setUnitPosition();
    unit->updatePropertiesToLevel(false);
}

}  // namespace

HeavyLoad::HeavyLoad(int enemies) { build(enemies); }
HeavyLoad::~HeavyLoad() = default;

// Later callers get the battle as the last one left it. A reference taken here is dead once
// release() has run; the next call then builds a new battle.
HeavyLoad& HeavyLoad::shared() {
    if (!g_shared) g_shared = std::make_unique<HeavyLoad>();
    return *g_shared;
}

void HeavyLoad::release() { g_shared.reset(); }

void HeavyLoad::step() {
    _session->step();
    // Fire tiles show their hit points as a digit: top them up rather than raising them.
    CommonData* cd = CommonData::instance;
    for (CastleFire* f : cd->fireTiles) f->HP = std::max(f->HP, cd->HPOfTile);
}

void HeavyLoad::build(int enemies) {
    lab::Options o;
    o.scene = "battle";
    o.sub = kSub;
    o.seed = 1;
    _session = std::make_unique<lab::Session>(o);
    _session->step();  // start-up: the field, the first wave

    CommonData* cd = CommonData::instance;
    GameController* gc = GameController::instance;
    if (!cd || !gc) fail("no battle");

    cd->energy = 10'000'000;
    gc->updateUnitsAndCastleTileAddButtonsUI();
    // Both loops end only when press() reports failure, so the energy set above must outlast them;
    // the check below catches a castle that stopped short.
    while (_session->press("addCastleTileButton")) {}
    while (_session->press("addUnitButton")) {}
    if (cd->castleTiles.size() != 20 || cd->playerUnits.size() != 20) fail("castle not full");

    // The points of the castle area that carry no platform in this sub-location.
    std::set<Vec2> platforms;
    for (const auto* m : {&cd->platformTilesUp, &cd->platformTilesDown})
        for (const auto& [p, v] : *m) platforms.insert(p);
    std::vector<Vec2> extra;
    // Candidates are tile centres 4 apart, mirrored about y = 0. With edges at -10 and 10, x takes
    // -8, -4, 0, 4 and 8, giving 5 × 6 = 30 points before the platforms are taken out.
    for (float y : {4.0f, 8.0f, 12.0f})
        for (float x = cd->leftEdgeofCastleTiles + 2.0f; x < cd->rightEdgeofCastleTiles; x += 4.0f)
            for (float s : {1.0f, -1.0f})
                if (!platforms.count({x, s * y})) extra.push_back({x, s * y});
    if (extra.size() < 10) fail("fewer than 10 free castle points");
    // Uses entries 0 to 4 of the types, two heroes of each.
    for (size_t i = 0; i < 10; ++i) placeExtraHero(cd->playerUnitTypesOnScene[i % 5], extra[i]);

    // The heaviest record of the sub-location's wave table.
    AttackWaves* waves = findWaves(_session->scene());
    if (!waves) fail("no wave scheduler");
    int bestKey = 0, bestCount = -1;
    const WaveRecord* best = nullptr;
    for (const auto& [key, records] : waves->_attackWaves)
        for (const WaveRecord& r : records) {
            // r[0] multiplies the sum of the four level counts: 2 with 10, 20, 30 and 40 gives
            // 200. On a tie the first record met stays.
            const int n = r[0] * (r[1] + r[2] + r[3] + r[4]);
            if (n > bestCount) bestKey = key, bestCount = n, best = &r;
        }
    if (!best) fail("empty wave table");

    // A copy taken before spawning, so that the clearing loop below touches the opening wave and
    // not the new enemies.
    std::vector<EnemyUnit*> before = cd->enemyUnitsAll;
    std::vector<EnemyUnit*> spawned;
    const int perGroup = (*best)[1] + (*best)[2] + (*best)[3] + (*best)[4];
    // Rounds up to whole groups: with 100 per group, 200 enemies need 2 groups and 250 need 3,
    // which spawns 300. The inner max keeps an all-zero record from dividing by zero.
    const int groups = std::max(1, (enemies + perGroup - 1) / std::max(perGroup, 1));
    for (int group = 0; group < groups; ++group) {
        waves->VerticalLineGap = 0.0f;
        waves->HorizontalLineGap = 0.0f;
        waves->sideOfWave = 1 - waves->sideOfWave;
        for (int level = 0; level < 4; ++level)
            for (int n = 0; n < (*best)[1 + level]; ++n) {
                GameObject* e =
                    ObjectPuller::current->GetGameObjectFromPull(ObjectPuller::current->GetEnemyUnitsPullList());
                if (!e) fail("no enemy in the pool");
                e->transform.setPosition(waves->pointOfEnemy(waves->sideOfWave));
                auto* unit = e->getComponent<EnemyUnit>();
                waves->commonEnemyUnitSettings(unit, level, bestKey, waves->sideOfWave);
                e->setActive(true);
                // Written after commonEnemyUnitSettings and setActive, so that nothing they put
                // into HP remains.
                unit->HP = kLastingHP;
                unit->maxHP = static_cast<float>(kLastingHP);
                unit->UpdateParams();
                spawned.push_back(unit);
            }
    }
    // Only the heaviest wave stays: the opening wave leaves the field.
    for (EnemyUnit* e : before) e->disactivateUnit();
    for (CastleTiles* t : cd->castleTiles) t->HP = kLastingHP;

    // Until the whole wave has crossed the shot lines and every hero has targets.
    for (int f = 0; f < kMaxWarmUpFrames; ++f) {
        step();
        const bool allIn =
            std::all_of(spawned.begin(), spawned.end(), [](EnemyUnit* e) { return e->_includedToShotPull; });
        if (allIn) break;
    }
    // A little longer, for the pushing back at the towers to settle into its rhythm.
    for (int f = 0; f < 600; ++f) step();
    // Measured against the number asked for, not the number spawned: 250 asked and 300 spawned
    // leaves room to lose 50. The 30 heroes are the 20 from the buttons plus the 10 extra.
    if (!gc->gameIsOn || enemiesAlive() < std::min(enemies, groups * perGroup) || heroes() < 30)
        fail("the load did not hold");
}

int HeavyLoad::enemiesAlive() const { return static_cast<int>(CommonData::instance->enemyUnitsAll.size()); }

int HeavyLoad::heroes() const { return static_cast<int>(CommonData::instance->playerUnits.size()); }

int HeavyLoad::bodies() { return _session->scene()->physics().bodyCount(); }

std::vector<BodyShape> HeavyLoad::snapshot() const {
    std::vector<BodyShape> out;
    std::vector<Collider2D*> colliders;
    for (const auto& r : _session->scene()->roots())
        if (r->activeInHierarchy()) r->getComponentsInChildren(colliders);
    for (Collider2D* c : colliders) {
        GameObject* o = c->gameObject();
        // An active root can still have inactive children, so each collider's own object is
        // checked as well.
        if (!o->activeInHierarchy()) continue;
        BodyShape b;
        b.layer = o->layer;
        auto* rigid = o->getComponent<RigidBody2D>();
        b.dynamic = rigid && rigid->type == RigidBody2D::Type::Dynamic;
        b.bullet = rigid && rigid->bullet;
        b.sensor = c->isTrigger;
        const Rect box = c->bounds();
        b.half = {box.w * 0.5f, box.h * 0.5f};
        b.circle = dynamic_cast<CircleCollider2D*>(c) != nullptr;
        // Turns the box's corner into its centre, relative to the object: x = 3 and w = 2 put the
        // centre at 4, so an object at 3.5 gets an offset of 0.5.
        b.offset = Vec2{box.x + b.half.x, box.y + b.half.y} - o->transform.position();
        b.position = o->transform.position();
        if (rigid) b.velocity = rigid->velocity();
        if (auto* e = o->getComponent<EnemyUnit>()) {
            b.speedPerStep = e->_moveSpeed;
            b.side = e->_enemySide;
        }
        out.push_back(b);
    }
    return out;
}

Composition HeavyLoad::composition() const {
    Composition c;
    for (const BodyShape& b : snapshot()) {
        // The layer is tested first, so a sensor on the enemy or shot layer is not counted among
        // the sensors. These four counts are of colliders, while c.bodies comes from the physics
        // world and need not equal their sum.
        if (b.layer == Layer::Enemy) ++c.enemies;
        else if (b.layer == Layer::HeroShot) ++c.shots;
        else if (b.sensor && !b.dynamic) ++c.sensors;
        else ++c.others;
    }
    c.bodies = const_cast<HeavyLoad*>(this)->bodies();
    return c;
}

std::vector<Vec2> HeavyLoad::heroPositions() const {
    std::vector<Vec2> out;
    for (const PlayerUnit* u : CommonData::instance->playerUnits) out.push_back(u->_unitStartPosition);
    return out;
}

}  // namespace bench
