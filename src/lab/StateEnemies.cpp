// State of the enemies: every living enemy, the target lists, boss shots and walls on the field,
// and the wave scheduler.
#include <algorithm>

#include "battle/CommonData.h"
#include "enemies/AttackWaves.h"
#include "enemies/EnemyShot.h"
#include "enemies/EnemyWall.h"
#include "enemies/FinalBoss.h"
#include "enemies/MiniBoss.h"
#include "enemies/RegularEnemy.h"
#include "lab/Lab.h"
#include "platform/Scene.h"
#include "pools/EnemyPull.h"

namespace lab {

namespace {

// The casts are tried in order and the first match wins, so a class derived from a listed one
// takes that one's name unless it is tested earlier. A new enemy class shows as EnemyUnit until it
// gets a line here.
std::string classOf(const EnemyUnit* e) {
    if (dynamic_cast<const RegularEnemy*>(e)) return "RegularEnemy";
    if (dynamic_cast<const MiniBoss00*>(e)) return "MiniBoss00";
    if (dynamic_cast<const MiniBoss01*>(e)) return "MiniBoss01";
    if (dynamic_cast<const MiniBoss11*>(e)) return "MiniBoss11";
    if (dynamic_cast<const MiniBoss21*>(e)) return "MiniBoss21";
    if (dynamic_cast<const FinalBoss00*>(e)) return "FinalBoss00";
    if (dynamic_cast<const FinalBoss01*>(e)) return "FinalBoss01";
    if (dynamic_cast<const FinalBoss02*>(e)) return "FinalBoss02";
    return "EnemyUnit";
}

// The fields of EnemyUnit are written for whatever enemy is passed; the sprite and the super-hit
// timers only where they exist. The pointer must not be null.
nlohmann::json enemyJson(const EnemyUnit* e) {
    const Vec2 p = e->transform().position();
    nlohmann::json j = {{"class", classOf(e)},
                        {"_enemyLevel", e->_enemyLevel},
                        {"_enemySide", e->_enemySide},
                        {"x", p.x},
                        {"y", p.y},
                        {"HP", e->HP},
                        {"maxHP", e->maxHP},
                        {"_moveSpeed", e->_moveSpeed},
                        {"_energyOnDestroy", e->_energyOnDestroy},
                        {"_includedToShotPull", e->_includedToShotPull},
                        {"underLastingFireInjure", e->underLastingFireInjure},
                        {"underLastingFrost", e->underLastingFrost},
                        {"underLastingPeakBlood", e->underLastingPeakBlood},
                        {"isPushedBack", e->isPushedBack}};
    if (e->_unitSpriteRenderer && e->_unitSpriteRenderer->sprite) j["sprite"] = e->_unitSpriteRenderer->sprite->name();
    // The timers are read through MiniBoss and FinalBoss separately, since they are reached
    // through those types and not through EnemyUnit. An enemy of neither kind has no timer keys,
    // so their presence marks a boss.
    if (auto* m = dynamic_cast<const MiniBoss*>(e)) {
        j["superHitTimer"] = m->superHitTimer;
        j["startSuperHitTimer"] = m->startSuperHitTimer;
    } else if (auto* f = dynamic_cast<const FinalBoss*>(e)) {
        j["superHitTimer"] = f->superHitTimer;
        j["startSuperHitTimer"] = f->startSuperHitTimer;
    }
    return j;
}

// Searches by type through the scene's components, so it does not depend on the name of the object
// that holds the scheduler. The first match is taken, and null means the scene has none.
AttackWaves* attackWavesOf(Scene& scene) {
    for (Component* c : scene.allComponents())
        if (auto* aw = dynamic_cast<AttackWaves*>(c)) return aw;
    return nullptr;
}

// A missing object and one hidden by itself or by a parent both read as false.
bool shown(const GameObject* o) { return o && o->activeInHierarchy(); }

}  // namespace

// Each part has its own condition: the enemies need CommonData, the shots and walls need the pull,
// and the scheduler's values need AttackWaves. A missing part leaves out its own keys without
// dropping those written before it.
void addEnemyState(const Session& session, nlohmann::json& out) {
    Scene* scene = const_cast<Session&>(session).scene();
    CommonData* cd = CommonData::instance;
    if (!scene || !cd || cd->scene() != scene) return;

    auto all = nlohmann::json::array();
    // The order must stay that of enemyUnitsAll, because the target lists below refer to enemies
    // by their place in this array.
    for (const EnemyUnit* e : cd->enemyUnitsAll) all.push_back(enemyJson(e));
    out["enemyUnitsAll"] = all;
    // The target lists as indexes into enemyUnitsAll (-1: an enemy missing from it).
    nlohmann::json targets = nlohmann::json::object();
    // With A, B, C in enemyUnitsAll and a side's list of C, A, that side gets [2, 0]. The list's
    // own order is kept, so the first index is the first target in it. Sides become string keys,
    // as JSON objects need.
    for (const auto& [side, list] : cd->enemyUnits) {
        auto idx = nlohmann::json::array();
        for (const EnemyUnit* e : list) {
            auto it = std::find(cd->enemyUnitsAll.begin(), cd->enemyUnitsAll.end(), e);
            idx.push_back(it == cd->enemyUnitsAll.end() ? -1 : static_cast<int>(it - cd->enemyUnitsAll.begin()));
        }
        targets[std::to_string(side)] = idx;
    }
    out["enemyUnits"] = targets;

    // The pull is shared like CommonData, so it too must belong to the active scene. Its lists
    // also hold inactive objects, so the loops below keep only active ones that carry the expected
    // component.
    if (EnemyPull* pull = EnemyPull::current; pull && pull->scene() == scene) {
        auto shots = nlohmann::json::array();
        for (const GameObject* o : pull->enemyShotPull)
            if (o->activeInHierarchy())
                if (auto* s = o->getComponent<EnemyShot>()) {
                    const Vec2 p = o->transform.position();
                    shots.push_back({{"x", p.x}, {"y", p.y}, {"_HP", s->_HP}});
                }
        out["enemyShots"] = shots;
        // Stays an empty array when no wall is active; the key is missing only when there is no
        // pull for this scene.
        auto walls = nlohmann::json::array();
        for (const GameObject* o : pull->enemyWallPull)
            if (o->activeInHierarchy())
                if (auto* w = o->getComponent<EnemyWall>()) {
                    const Vec2 p = o->transform.position();
                    const SpriteRenderer* r = w->_spriteRenderer;
                    walls.push_back({{"x", p.x},
                                     {"y", p.y},
                                     {"_HP", w->_HP},
                                     {"sprite", r && r->sprite ? r->sprite->name() : std::string()}});
                }
        out["enemyWalls"] = walls;
    }

    // Looked up last, so a scene without a scheduler still reports its enemies, shots and walls.
    AttackWaves* aw = attackWavesOf(*scene);
    if (!aw) return;
    // Missing labels give empty strings and missing images a fill of 0, so the set of keys is the
    // same whenever a scheduler exists. A fill of 0 therefore does not prove that the image is
    // there.
    out["AttackWaves"] = {
        {"firstLevelWavesOfSubLocation", aw->firstLevelWavesOfSubLocation},
        {"secondLevelWavesOfSubLocation", aw->secondLevelWavesOfSubLocation},
        {"attackWaveIsOn", aw->attackWaveIsOn},
        {"wavePause", aw->wavePause},
        {"bossAttackPassed", aw->bossAttackPassed},
        {"finalBossAttackPassed", aw->finalBossAttackPassed},
        {"totalWavesLeft", aw->totalWavesLeft},
        {"wavesCountTextText", aw->wavesCountTextText ? aw->wavesCountTextText->text : std::string()},
        {"attackWavePauseTime", aw->attackWavePauseTime},
        {"attackWavePauseTimer", aw->attackWavePauseTimer},
        {"sideOfWave", aw->sideOfWave},
        {"enemyCountOnOneLine", aw->enemyCountOnOneLine},
        {"attackPauseAlertButtonUp", shown(aw->attackPauseAlertButtonUp)},
        {"attackPauseAlertButtonDown", shown(aw->attackPauseAlertButtonDown)},
        {"pauseAlerImageUp", aw->pauseAlerImageUp ? aw->pauseAlerImageUp->fillAmount() : 0.0f},
        {"pauseAlerImageDown", aw->pauseAlerImageDown ? aw->pauseAlerImageDown->fillAmount() : 0.0f},
        {"pauseAlertMessageUp", aw->pauseAlertMessageUp ? aw->pauseAlertMessageUp->text : std::string()},
        {"pauseAlertMessageDown", aw->pauseAlertMessageDown ? aw->pauseAlertMessageDown->text : std::string()},
    };
}

}  // namespace lab
