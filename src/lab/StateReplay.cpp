// State of the replays: the battle being recorded (or the last one) and the Replays folder.
#include "lab/Lab.h"
#include "replay/Recorder.h"
#include "replay/ReplayStore.h"

namespace lab {

void addReplayState(const Session& session, nlohmann::json& out) {
    nlohmann::json r;
    const replay::Recorder* rec = const_cast<Session&>(session).recorder();
    if (!rec) rec = replay::Recorder::current;
    if (rec) {
        const replay::ReplayData& d = rec->data();
        r["recording"] = rec->recording();
        r["frames"] = d.frames;
        r["inputs"] = d.inputs.size();
        r["events"] = d.events.size();
        r["digests"] = d.digests.size();
        r["continued"] = !d.checkpoint.empty();
        r["daily"] = d.daily;
        r["lastSaved"] = rec->lastSaved();
    }
    nlohmann::json list = nlohmann::json::array();
    for (const auto& e : replay::store::list()) list.push_back({{"name", e.name}, {"starred", e.starred}});
    r["folder"] = list;
    out["replay"] = r;
}

}  // namespace lab
