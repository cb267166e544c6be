// State of the daily battle: today's date and battle, the one being played, the map's button,
// the player's days and a refused file, and the report's section with the card it wrote.
#include "daily/DailyBattle.h"
#include "daily/DailyFile.h"
#include "daily/DailyOnMap.h"
#include "daily/DailyReport.h"
#include "lab/Lab.h"
#include "platform/Scene.h"

namespace lab {

namespace {
// The difficulty goes out by name, as in the battle state, while the random state stays the raw
// value.
nlohmann::json battleJson(const daily::Battle& b) {
    return {{"date", b.date},
            {"village", b.village},
            {"difficulty", Settings::difficultyName(b.difficulty)},
            {"randomState", b.randomState}};
}
nlohmann::json resultJson(const daily::Result& r) {
    return {{"won", r.won},
            {"waveReached", r.waveReached},
            {"wavesInBattle", r.wavesInBattle},
            {"timeMs", r.timeMs},
            {"fireLives", r.fireLives}};
}
// Null when there is no scene, no object of that name, or no such component on it, so each caller
// tests the result before using it.
template <class T>
T* find(Session& session, const char* object) {
    Scene* s = session.scene();
    GameObject* o = s ? s->findObject(object) : nullptr;
    return o ? o->getComponent<T>() : nullptr;
}
}  // namespace

// Works in any scene: the `daily` key is always written, and the parts that depend on scene
// objects are left out when those are not found.
void addDailyState(const Session& constSession, nlohmann::json& out) {
    Session& session = const_cast<Session&>(constSession);
    nlohmann::json d;
    d["today"] = daily::today();
    d["dateSet"] = !daily::todaySet().empty();
    // The key is missing when battleOf gives no battle for today's date.
    if (const std::optional<daily::Battle> today = daily::battleOf(daily::today()))
        d["todaysBattle"] = battleJson(*today);
    // Here the key is always present, with an explicit null when no daily battle is being played.
    // The null is wrapped in json so that both branches have the same type.
    d["playing"] = daily::playing() ? battleJson(*daily::playing()) : nlohmann::json(nullptr);
    if (const DailyOnMap* map = find<DailyOnMap>(session, "DailyOnMap")) d["buttonShown"] = map->shown();
    nlohmann::json days = nlohmann::json::array();
    for (const daily::Day& day : daily::book().days)
        days.push_back({{"date", day.date}, {"best", resultJson(day.best)}, {"tries", day.tries}, {"code", day.code}});
    d["days"] = days;
    d["refused"] = daily::refusedBecause();
    // Absent until there are marks to show.
    if (const std::optional<daily::Marks>& m = daily::lastMarks())
        d["last"] = {{"date", m->date}, {"result", resultJson(m->result)}, {"newBest", m->newBest}, {"code", m->code}};
    if (const DailyReport* report = find<DailyReport>(session, "DailyReport")) {
        d["reportSection"] = report->sectionShown();
        d["cardWritten"] = report->cardWritten();
    }
    out["daily"] = d;
}

}  // namespace lab
