// State of what the player is shown beyond the rules: the battle's record (the report's numbers)
// and the hit feedback on screen.
#include "feedback/HitFeedback.h"
#include "lab/Lab.h"
#include "report/BattleRecord.h"

namespace lab {

namespace {
const char* kindName(hits::Kind k) {
    switch (k) {
    case hits::Kind::Fire: return "fire";
    case hits::Kind::Frost: return "frost";
    case hits::Kind::Tower: return "tower";
    case hits::Kind::Shot: break;
    }
    return "shot";
}
}  // namespace

void addReportState(const Session& session, nlohmann::json& out) {
    Scene* scene = const_cast<Session&>(session).scene();
    if (!scene) return;
    if (const BattleRecord* r = BattleRecord::current; r && r->scene() == scene) {
        out["record"] = {{"timePlayed", r->timePlayed},
                         {"waveReached", r->waveReached()},
                         {"wavesInBattle", r->wavesInBattle()},
                         {"enemiesDestroyed", r->enemiesDestroyed},
                         {"manaEarned", r->manaEarned},
                         {"manaSpent", r->manaSpent},
                         {"merges", r->merges},
                         {"highestMergeLevel", r->highestMergeLevel},
                         {"megaAttacks", r->megaAttacks},
                         {"powerUps", r->powerUps},
                         {"harmBySlot", r->harmBySlot},
                         {"heroHarm", r->heroHarm()},
                         {"harmByTiles", r->harmByTiles},
                         {"harmOther", r->harmOther},
                         {"ended", r->ended},
                         {"won", r->won}};
    }
    if (const HitFeedback* f = HitFeedback::current; f && f->scene() == scene) {
        auto numbers = nlohmann::json::array();
        for (const auto& n : f->numbers())
            numbers.push_back({{"value", n.value}, {"kind", kindName(n.kind)}, {"x", n.world.x}, {"y", n.world.y},
                               {"age", n.age}, {"text", n.label ? n.label->text : std::string()}});
        out["hitFeedback"] = {{"numbers", numbers}, {"flashing", f->flashing()},
                              {"screenShake", f->screenShakeLeft()}};
    }
}

}  // namespace lab
