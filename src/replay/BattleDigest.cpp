/*
 * Reduces the state of a running battle to one 32-bit hash, with the energy and wave kept beside
 * it in plain form. The parts are fed in a fixed order, and the hash depends on that order, so
 * adding, removing or moving a part makes digests of earlier recordings differ. It only reads the
 * battle, and a part that does not exist adds nothing.
 */
#include "replay/BattleDigest.h"

#include <cstring>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "castle/CastleFire.h"
#include "castle/CastleTiles.h"
#include "enemies/AttackWaves.h"
#include "enemies/EnemyUnit.h"
#include "heroes/PlayerUnit.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "report/BattleRecord.h"

namespace replay {

namespace {
// FNV-1a over 32-bit words.
struct Hash {
    uint32_t h = 2166136261u;
    void word(uint32_t v) {
        // Takes the lowest byte first by shifting, so the result does not depend on the machine's
        // byte order.
        for (int i = 0; i < 4; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 16777619u;
        }
    }
    // Low word first, then the high word; negative values keep their two's complement bits.
    void number(int64_t v) {
        word(static_cast<uint32_t>(v));
        word(static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32));
    }
    // Hashes the exact bits, with no rounding: a place that is off in its last bit already counts
    // as a difference.
    void real(float f) {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, 4);
        word(bits);
    }
    void place(const GameObject* o) {
        const Vec2 p = o->transform.position();
        real(p.x);
        real(p.y);
    }
};
}  // namespace

Digest digestOf(int frame) {
    Digest d;
    d.frame = frame;
    Hash h;
    h.number(static_cast<int64_t>(Random::state()));
    const CommonData* cd = CommonData::instance;
    if (cd) {
        d.energy = cd->energy;
        h.number(cd->energy);
        // Heroes that are not active are left out, and so are inactive castle tiles and enemies
        // below. The order of the list matters: the same heroes in another order give another
        // hash.
        for (const PlayerUnit* u : cd->playerUnits) {
            if (!u || !u->gameObject() || !u->gameObject()->activeInHierarchy()) continue;
            h.number(u->_unitType);
            h.number(u->_unitMergeLevel);
            h.place(u->gameObject());
        }
        for (const CastleTiles* t : cd->castleTiles)
            if (t && t->gameObject() && t->gameObject()->activeInHierarchy()) h.number(t->HP);
        // Unlike the castle tiles, fire tiles count even while inactive.
        for (const CastleFire* f : cd->fireTiles)
            if (f) h.number(f->HP);
        for (const EnemyUnit* e : cd->enemyUnitsAll) {
            if (!e || !e->gameObject() || !e->gameObject()->activeInHierarchy()) continue;
            h.number(e->HP);
            h.place(e->gameObject());
        }
    }
    if (const GameController* gc = GameController::instance) {
        h.number(gc->energyToNextUnitAdd);
        h.number(gc->energyToNextCastleTileAdd);
    }
    if (const BattleRecord* r = BattleRecord::current) {
        d.wave = r->waveReached();
        h.number(d.wave);
        h.number(r->enemiesDestroyed);
        h.number(r->merges);
        if (r->waves) h.number(r->waves->totalWavesLeft);
    }
    d.hash = h.h;
    return d;
}

}  // namespace replay
