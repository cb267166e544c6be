// Replays made on the desktop, played again in a browser page (scripts/replay-cross-check): the
// page plays each file headless, as `orvel-lab replay --verify` does, and tells whether every
// digest came out as the desktop recorded it, and where the first one did not. The page's
// Module.orvelCross (cross.js) hands it the files.
#include <emscripten.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "lab/Lab.h"
#include "platform/UI.h"
#include "platform/web/Page.h"
#include "replay/Player.h"
#include "replay/ReplayStore.h"
#include "report/BattleRecord.h"

namespace {

std::string g_answer;  // the text the page reads; kept until the next call

const char* outcomeName(replay::Outcome o) {
    return o == replay::Outcome::Won ? "won" : o == replay::Outcome::Lost ? "lost" : "left";
}

nlohmann::json digestJson(const replay::Digest& d) {
    return {{"frame", d.frame}, {"hash", d.hash}, {"energy", d.energy}, {"wave", d.wave}};
}

// Plays the file at `path` up to `frame` (-1: its end) in a headless session and calls `done`
// with the session and the player there.
template <class Done>
nlohmann::json play(const char* path, int frame, Done done) {
    const replay::store::ReadResult read = replay::store::read(path ? path : "");
    if (read.status != replay::store::Status::Loaded)
        return {{"refused", read.status == replay::store::Status::Missing ? "no such file" : read.problem}};
    const replay::ReplayData& data = read.data;
    replay::Player player(data);
    lab::Options so;
    so.scene = "battle";
    so.sub = data.subLocation;
    so.difficulty = data.difficulty == Difficulty::Relaxed ? "relaxed" : "classic";
    so.checkpointText = data.checkpoint;
    so.endless = data.endless;
    so.frameTap = &player;
    lab::Session session(so);
    player.pressByName = [&session](const std::string& name) {
        Button* b = session.findButton(name);
        return b && b->press();
    };
    const int target = frame < 0 ? data.frames : std::min(frame, data.frames);
    for (long guard = 0; player.frame() < target && guard < 4L * data.frames + 600; ++guard) session.step();
    return done(session, player, data);
}

}  // namespace

extern "C" {

// The replay's verdict as JSON: outcome recorded and replayed, digests compared, and the first
// digest that differed with both versions of it.
EMSCRIPTEN_KEEPALIVE const char* orvel_cross_verify(const char* path) {
    const nlohmann::json r =
        play(path, -1, [](lab::Session&, const replay::Player& player, const replay::ReplayData& data) {
            const BattleRecord* record = BattleRecord::current;
            const replay::Outcome replayed = record && record->ended
                                                 ? (record->won ? replay::Outcome::Won : replay::Outcome::Lost)
                                                 : replay::Outcome::Left;
            nlohmann::json out;
            out["frames"] = data.frames;
            out["recorded"] = outcomeName(data.outcome);
            out["replayed"] = outcomeName(replayed);
            out["digests"] = data.digests.size();
            out["checked"] = player.digestsChecked();
            out["firstMismatch"] = nullptr;
            size_t j = 0;
            for (const replay::Digest& mine : player.digests()) {
                while (j < data.digests.size() && data.digests[j].frame < mine.frame) ++j;
                if (j == data.digests.size()) break;
                const replay::Digest& theirs = data.digests[j];
                if (mine == theirs) continue;
                out["firstMismatch"] = {
                    {"frame", theirs.frame}, {"recorded", digestJson(theirs)}, {"replayed", digestJson(mine)}};
                break;
            }
            out["matches"] = out["firstMismatch"].is_null() && replayed == data.outcome &&
                             player.digestsChecked() == static_cast<int>(data.digests.size());
            return out;
        });
    g_answer = r.dump();
    return g_answer.c_str();
}

// The lab's state report of the replay after `frame` battle frames.
EMSCRIPTEN_KEEPALIVE const char* orvel_cross_state(const char* path, int frame) {
    const nlohmann::json r =
        play(path, frame,
             [](lab::Session& session, const replay::Player&, const replay::ReplayData&) { return session.state(); });
    g_answer = r.dump();
    return g_answer.c_str();
}
}

int main() {
    page::setStateReport([] { return std::string("{\"ready\":true}"); });
    // The runtime stays up after main returns; the page calls in.
    return 0;
}
