// The state's records: the book of this run by village and difficulty, why a file was refused,
// the marks of the battle that ended last, what the map and the report show of them, and an
// endless battle's progress and score.
#include "battle/GameParams.h"
#include "enemies/AttackWaves.h"
#include "lab/Lab.h"
#include "platform/Scene.h"
#include "records/RecordsFile.h"
#include "records/RecordsOnMap.h"
#include "records/ReportStars.h"
#include "report/BattleRecord.h"

namespace lab {

namespace {
nlohmann::json entryJson(const records::Entry& e) {
    auto orNull = [](auto v, auto none) { return v == none ? nlohmann::json() : nlohmann::json(v); };
    return {{"stars", e.stars},
            {"fastestWin", orNull(e.fastestWin, -1.0)},
            {"fewestManaSpent", orNull(e.fewestManaSpent, -1LL)},
            {"highestMergeLevel", orNull(e.highestMergeLevel, -1)},
            {"mostDestroyed", orNull(e.mostDestroyed, -1)},
            {"endlessBest", orNull(e.endlessBest, -1)}};
}
}  // namespace

// The book, the refusal and the last marks are written with or without a scene. What the map and
// the report show is gathered from the roots into r, while "endless" goes to the top level of out.
void addRecordsState(const Session& session, nlohmann::json& out) {
    nlohmann::json villages = nlohmann::json::array();
    const records::Book& book = records::book();
    for (int v = 0; v < records::kVillages; ++v)
        villages.push_back({{"classic", entryJson(book.at(v, Difficulty::Classic))},
                            {"relaxed", entryJson(book.at(v, Difficulty::Relaxed))}});
    nlohmann::json r = {{"villages", villages}, {"refused", records::refusedBecause()}};
    // No marks, no "lastBattle" key.
    if (const auto& m = records::lastMarks())
        r["lastBattle"] = {{"stars", m->stars},
                           {"newBestStars", m->newBestStars},
                           {"fastestWin", m->fastestWin},
                           {"fewestManaSpent", m->fewestManaSpent},
                           {"highestMergeLevel", m->highestMergeLevel},
                           {"mostDestroyed", m->mostDestroyed},
                           {"endless", m->endless},
                           {"wavesBeaten", m->wavesBeaten},
                           {"endlessBest", m->endlessBest}};
    Scene* scene = const_cast<Session&>(session).scene();
    if (scene)
        for (const auto& root : scene->roots()) {
            if (const auto* map = root->getComponent<RecordsOnMap>()) {
                nlohmann::json stars = nlohmann::json::array();
                // Same order and length as "villages" above, so an index names the same village in
                // both arrays.
                for (int v = 0; v < records::kVillages; ++v) stars.push_back(map->starsShown(v));
                r["mapStars"] = stars;
                r["endlessEntryShown"] = map->endlessEntry && map->endlessEntry->activeInHierarchy();
            }
            if (const auto* report = root->getComponent<ReportStars>())
                r["report"] = {{"stars", report->starsShown()}, {"newBest", report->newBestShown()}};
            // A battle that is not endless leaves the "endless" key out, whatever its wave.
            if (const auto* waves = root->getComponent<AttackWaves>(); waves && waves->endless)
                out["endless"] = {{"wavesBeyondTable", waves->wavesBeyondTable},
                                  {"wave", report::waveNumberOf(*waves)},
                                  {"score", report::wavesBeatenOf(*waves)}};
        }
    out["records"] = r;
    // Adds one key to the params that addFlowState assigns as a whole, so this has to run after
    // it.
    out["params"]["isEndless"] = GameParams::isEndless;
}

}  // namespace lab
