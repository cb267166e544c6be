// State of the castle: its tiles in build order and the fire tiles.
#include "battle/CommonData.h"
#include "castle/CastleFire.h"
#include "castle/CastleTiles.h"
#include "heroes/PlayerUnit.h"
#include "lab/Lab.h"

namespace lab {

namespace {
// Empty both for a missing renderer and for a renderer without a sprite.
std::string spriteName(const SpriteRenderer* r) { return r && r->sprite ? r->sprite->name() : std::string(); }
}  // namespace

// Without a CommonData of the active scene neither list is added, which differs from the empty
// array of a castle with no tiles left.
void addCastleState(const Session& session, nlohmann::json& out) {
    CommonData* cd = CommonData::instance;
    if (!cd || cd->scene() != const_cast<Session&>(session).scene()) return;
    auto tiles = nlohmann::json::array();
    for (const CastleTiles* t : cd->castleTiles) {
        // A tile without a renderer is still listed, with an empty sprite name and sorting order
        // 0, so the array keeps the places of castleTiles.
        const auto* r = t->gameObject()->getComponent<SpriteRenderer>();
        tiles.push_back({{"x", t->_position.x},
                         {"y", t->_position.y},
                         {"HP", t->HP},
                         {"_tileSide", t->_tileSide},
                         {"sprite", spriteName(r)},
                         {"sortingOrder", r ? r->sortingOrder : 0},
                         {"hasUnit", t->_playerUnit != nullptr},
                         {"active", t->gameObject()->activeInHierarchy()}});
    }
    out["castleTiles"] = tiles;
    auto fires = nlohmann::json::array();
    // Entries are used without a null test, so fireTiles must hold live objects. Only x is written
    // for the position.
    for (const CastleFire* f : cd->fireTiles) {
        const Vec2 p = f->transform().position();
        fires.push_back({{"name", f->gameObject()->name},
                         {"x", p.x},
                         {"HP", f->HP},
                         {"lifeCountSprite", spriteName(f->lifeCountSprite.get())}});
    }
    out["fireTiles"] = fires;
}

}  // namespace lab
