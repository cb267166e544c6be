// State of the map's Replays list: whether it is open, its rows as they read, the first one in
// view and what it has told the player.
#include <ctime>

#include "lab/Lab.h"
#include "replay/ReplayList.h"

namespace lab {

namespace {
// The switch has no default, so compilers can warn when an outcome is added; the last return
// serves values outside the enum.
const char* outcomeName(replay::Outcome o) {
    switch (o) {
    case replay::Outcome::Won: return "won";
    case replay::Outcome::Lost: return "lost";
    case replay::Outcome::Left: return "left";
    }
    return "left";
}

// Zero and negative times give an empty text instead of a date around 1970. Otherwise the seconds
// are written in UTC, so the result does not depend on the machine's time zone: 86400 gives
// 1970-01-02T00:00:00Z.
std::string utc(int64_t seconds) {
    if (seconds <= 0) return {};
    const time_t t = static_cast<time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char s[32];
    std::strftime(s, sizeof s, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return s;
}
}  // namespace

// Adds nothing unless the static list belongs to the session's scene.
void addReplayListState(const Session& session, nlohmann::json& out) {
    const ReplayList* list = ReplayList::instance;
    if (!list || list->scene() != const_cast<Session&>(session).scene()) return;
    nlohmann::json r;
    r["open"] = list->isOpen();
    r["firstShown"] = list->firstShown();
    r["rowsShown"] = ReplayList::kRowsShown;
    r["notice"] = list->notice();
    r["opensFolder"] = list->openFolderButton != nullptr;
    nlohmann::json rows = nlohmann::json::array();
    // All rows are written, not just those in view; firstShown and rowsShown above tell which part
    // is visible. Villages are printed from 1, so a stored 0 reads as 1.
    for (const ReplayList::Row& row : list->rows())
        rows.push_back({{"name", row.name},
                        {"village", row.village + 1},
                        {"difficulty", row.difficulty == Difficulty::Relaxed ? "relaxed" : "classic"},
                        {"endless", row.endless},
                        {"daily", row.daily},
                        {"result", outcomeName(row.outcome)},
                        {"waveReached", row.waveReached},
                        {"wavesInBattle", row.wavesInBattle},
                        {"startedAt", utc(row.startedAt)},
                        {"frames", row.frames},
                        {"starred", row.starred},
                        {"title", ReplayList::titleOf(row)},
                        {"detail", ReplayList::detailOf(row)},
                        {"date", ReplayList::dateOf(row)}});
    r["rows"] = rows;
    out["replayList"] = r;
}

}  // namespace lab
