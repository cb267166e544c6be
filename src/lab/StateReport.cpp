// State of what the player is shown beyond the rules: the battle's record (the report's numbers)
// and the hit feedback on screen.
#include "battle/CommonData.h"
#include "codex/Codex.h"
#include "enemies/AttackWaves.h"
#include "feedback/Counters.h"
#include "feedback/HitFeedback.h"
#include "feedback/WavePreview.h"
#include "lab/Lab.h"
#include "report/BattleRecord.h"
#include "report/BattleReport.h"
#include "tips/BattleTips.h"

namespace lab {

namespace {
// Shot leaves the switch and shares the last return with values outside the enum, so an unknown
// kind reads as "shot".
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

// Each section appears only if its source is in this scene, so a missing key means "not here" and
// not zero. Without a scene nothing is written.
void addReportState(const Session& session, nlohmann::json& out) {
    Scene* scene = const_cast<Session&>(session).scene();
    if (!scene) return;
    // BattleRecord::current is static, as is HitFeedback::current below; the scene check keeps
    // values of another scene out of this report.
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
        // Stays an empty array when no number is on screen. A number whose label is gone keeps its
        // value and place and gets an empty text.
        auto numbers = nlohmann::json::array();
        for (const auto& n : f->numbers())
            numbers.push_back({{"value", n.value},
                               {"kind", kindName(n.kind)},
                               {"x", n.world.x},
                               {"y", n.world.y},
                               {"age", n.age},
                               {"text", n.label ? n.label->text : std::string()}});
        out["hitFeedback"] = {{"numbers", numbers}, {"flashing", f->flashing()}, {"screenShake", f->screenShakeLeft()}};
    }
    // The tests are separate and the loop has no break, because one root may carry several of
    // these components and they may be spread over several roots.
    for (const auto& root : scene->roots()) {
        if (const auto* report = root->getComponent<BattleReport>()) out["reportShown"] = report->shown();
        if (const auto* hint = root->getComponent<MegaAttackHint>()) out["megaAttackHint"] = hint->showing();
        // A negative showing() means that no tip is up, and then the text is empty even if the
        // label still holds words. The report's tip is likewise read only while its object is
        // active.
        if (const auto* tips = root->getComponent<BattleTips>())
            out["tips"] = {{"showing", tips->showing()},
                           {"text", tips->showing() >= 0 && tips->text ? tips->text->text : ""},
                           {"suggestion", tips->suggestion()},
                           {"reportTip", tips->reportTip && tips->reportTip->activeInHierarchy() && tips->reportTipText
                                             ? tips->reportTipText->text
                                             : ""}};
    }
    // Looked up by its path in the scene; if an object on it is renamed, the key goes missing
    // without an error.
    if (GameObject* o = scene->findObject("Canvas/WaveOfAll/waveOfAllText"))
        if (const auto* t = o->getComponent<TextLabel>()) out["waveOfAllText"] = t->text;
    // A loop of its own, so that the break after the first codex does not cut the search above
    // short.
    for (const auto& root : scene->roots())
        if (const auto* codex = root->getComponent<Codex>()) {
            // "pages" counts those of the tab that is open, so it belongs with "page" and changes
            // with "tab".
            out["codex"] = {
                {"open", codex->isOpen()},     {"tab", static_cast<int>(codex->tab())},
                {"page", codex->page()},       {"pages", codex->pagesOf(codex->tab())},
                {"subject", codex->subject()}, {"heroName", codex->hero.name ? codex->hero.name->text : ""}};
            break;
        }
    // What the pause alerts list of the next wave, edge 0 the top.
    for (const auto& root : scene->roots()) {
        const auto* view = root->getComponent<WavePreviewView>();
        // nextWave needs both the waves and this scene's CommonData, and takes them by reference;
        // a view without them is passed over.
        if (!view || !view->waves || !CommonData::instance || CommonData::instance->scene() != scene) continue;
        auto edges = nlohmann::json::array();
        // The edges are worked out here from the waves and not read from the view, so they are
        // listed outside the pause too; "shown" tells whether the pause is on. The order is that
        // of nextWave.
        for (const preview::Edge& e : preview::nextWave(*view->waves, *CommonData::instance)) {
            auto entries = nlohmann::json::array();
            for (const preview::Entry& en : e.entries)
                entries.push_back({{"sprite", en.sprite}, {"level", en.level}, {"count", en.count}, {"hp", en.hp}});
            edges.push_back({{"coming", e.coming}, {"boss", e.boss}, {"entries", entries}});
        }
        out["wavePreview"] = {{"shown", view->waves->wavePause}, {"edges", edges}};
        break;
    }
}

}  // namespace lab
