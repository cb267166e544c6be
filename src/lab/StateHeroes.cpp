// State of the heroes: every hero on the field with its stats, and the shots, fields, balls and
// spikes in flight or lying on the field. The power-up and mega-attack state is the battle's.
#include "battle/CommonData.h"
#include "heroes/HeroTypes.h"
#include "heroes/PeakFly.h"
#include "heroes/PlayerShot.h"
#include "heroes/SuperHitBase.h"
#include "lab/Lab.h"
#include "platform/Physics.h"
#include "pools/ObjectPuller.h"

namespace lab {

namespace {

// The casts are tried from the top and the first match wins. A dynamic_cast also matches
// subclasses, so a class derived from another one listed here has to be tested before its base, or
// it is reported under the base's name. A hero that matches none comes out as "PlayerUnit".
const char* heroClass(const PlayerUnit* u) {
    if (dynamic_cast<const UnitZero*>(u)) return "UnitZero";
    if (dynamic_cast<const UnitOne*>(u)) return "UnitOne";
    if (dynamic_cast<const UnitTwo*>(u)) return "UnitTwo";
    if (dynamic_cast<const UnitThree*>(u)) return "UnitThree";
    if (dynamic_cast<const UnitFour*>(u)) return "UnitFour";
    if (dynamic_cast<const UnitFive*>(u)) return "UnitFive";
    if (dynamic_cast<const UnitTen*>(u)) return "UnitTen";
    if (dynamic_cast<const UnitFifteen*>(u)) return "UnitFifteen";
    if (dynamic_cast<const UnitTTwo*>(u)) return "UnitTTwo";
    if (dynamic_cast<const UnitTSeven*>(u)) return "UnitTSeven";
    return "PlayerUnit";
}

nlohmann::json placeOf(const GameObject* o) {
    const Vec2 p = o->transform.position();
    nlohmann::json j{{"x", p.x}, {"y", p.y}, {"rotation", o->transform.rotation()}};
    // Only objects with a rigid body get vx and vy; for the others the keys are absent, not zero.
    if (const auto* body = o->getComponent<RigidBody2D>()) {
        const Vec2 v = body->velocity();
        j["vx"] = v.x;
        j["vy"] = v.y;
    }
    return j;
}

// The entries of a pool that are out on the field.
template <class F>
void forActive(const Pool& pool, F&& f) {
    // A pool entry may be null, and idle objects stay in the pool, so both are skipped. The test
    // covers the whole hierarchy: an object switched on under a switched-off parent does not count
    // as out.
    for (const GameObject* o : pool)
        if (o && o->activeInHierarchy()) f(o);
}

// The caller sorts out BallHits before asking, so a ball never gets the fallback name from here.
const char* fieldKind(const SuperHitBase* s) {
    if (dynamic_cast<const FireField*>(s)) return "FireField";
    if (dynamic_cast<const FrostField*>(s)) return "FrostField";
    if (dynamic_cast<const PeakPit*>(s)) return "PeakPit";
    return "SuperHitBase";
}

}  // namespace

// Fills out in two stages, each behind its own guard. A missing key therefore means that its
// source was not there, while an empty array means that nothing was on the field. The const_cast
// is only there to reach scene(); the function just reads.
void addHeroState(const Session& session, nlohmann::json& out) {
    CommonData* cd = CommonData::instance;
    Scene* scene = const_cast<Session&>(session).scene();
    // The instance is global while the session has its own scene, so a CommonData belonging to
    // another scene is ignored and out stays untouched.
    if (!cd || !scene || cd->scene() != scene) return;

    auto units = nlohmann::json::array();
    for (const PlayerUnit* u : cd->playerUnits) {
        const Vec2 p = u->transform().position();
        units.push_back({{"class", heroClass(u)},
                         {"_unitType", u->_unitType},
                         {"_unitMergeLevel", u->_unitMergeLevel},
                         {"x", p.x},
                         {"y", p.y},
                         {"unitSide", u->unitSide},
                         {"_harm", u->_harm},
                         {"_attackSpeed", u->_attackSpeed},
                         {"_accuracy", u->_accuracy},
                         {"_superHitHarm", u->_superHitHarm},
                         {"_superHitTime", u->_superHitTime},
                         {"isBlocked", u->isBlocked}});
    }
    out["playerUnits"] = units;

    const ObjectPuller* op = ObjectPuller::current;
    // Without a matching puller the heroes written above still stand, but the shot, field, ball
    // and spike keys are left out.
    if (!op || op->scene() != scene) return;

    auto shots = nlohmann::json::array();
    // The slot is the pool's index, not the shot's: slots 0, 0, 2 mean two shots out of the first
    // pool, none of the second and one of the third.
    for (size_t slot = 0; slot < op->playerShotsPull.size(); ++slot)
        forActive(op->playerShotsPull[slot], [&](const GameObject* o) {
            nlohmann::json j = placeOf(o);
            j["slot"] = slot;
            if (const auto* s = o->getComponent<PlayerShot>()) j["_harm"] = s->_harm;
            // Whatever has no ShotOfTen component is named PlayerShot here, so it is the presence
            // of _harm that shows a PlayerShot component was found.
            j["class"] = o->getComponent<ShotOfTen>() ? "ShotOfTen" : "PlayerShot";
            shots.push_back(j);
        });
    out["playerShots"] = shots;

    auto fields = nlohmann::json::array();
    auto balls = nlohmann::json::array();
    auto spikes = nlohmann::json::array();
    // The three lists are fed from the same pools, so their slot numbers share one numbering and a
    // slot can be compared between them.
    for (size_t slot = 0; slot < op->superHitEffectsPull.size(); ++slot)
        forActive(op->superHitEffectsPull[slot], [&](const GameObject* o) {
            nlohmann::json j = placeOf(o);
            j["slot"] = slot;
            // Spikes are told by their own component and handled first, since they carry none of
            // the values read from SuperHitBase below. The return ends the visit to this object
            // only; the walk over the pool goes on.
            if (const auto* spike = o->getComponent<PeakFly>()) {
                j["harm"] = spike->harm;
                j["targetPosition"] = {{"x", spike->targetPosition.x}, {"y", spike->targetPosition.y}};
                j["isMoving"] = spike->isMoving;
                j["withdrawTimer"] = spike->withdrawTimer;
                spikes.push_back(j);
                return;
            }
            const auto* s = o->getComponent<SuperHitBase>();
            // An active object with neither component is left out of all three lists.
            if (!s) return;
            j["_HPReduce"] = s->_HPReduce;
            j["_effectTime"] = s->_effectTime;
            j["_onEnemyEffectIndex"] = s->_onEnemyEffectIndex;
            // Balls have a list to themselves, so they need no class, and their _effectTimer is
            // not reported.
            if (dynamic_cast<const BallHits*>(s)) {
                balls.push_back(j);
            } else {
                j["class"] = fieldKind(s);
                j["_effectTimer"] = s->_effectTimer;
                fields.push_back(j);
            }
        });
    out["superHitFields"] = fields;
    out["superHitBalls"] = balls;
    out["arcingSpikes"] = spikes;
}

}  // namespace lab
