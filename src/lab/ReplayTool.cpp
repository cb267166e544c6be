/*
 * Plays a recorded battle again in a headless session and writes what it finds as JSON. The file's
 * data fills the session's options, and the player takes the place of the session's recorder as
 * the tap on the app's frames. One session serves the whole call and only moves forward: first to
 * the screenshot's moment, then to the state's, then to the recording's end for the verdict. The
 * verdict compares digests and outcome with the recorded ones, and a daily claim with that date's
 * battle.
 */
#include "lab/ReplayTool.h"

#include <cmath>
#include <cstdio>

#include "battle/GameController.h"
#include "daily/DailyBattle.h"
#include "platform/Files.h"
#include "lab/Lab.h"
#include "platform/UI.h"
#include "replay/Player.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayStore.h"
#include "replay/ShareCode.h"
#include "report/BattleRecord.h"
#include "report/BattleReport.h"

namespace lab {

namespace {
constexpr int kFramesPerSecond = 60;

const char* outcomeName(replay::Outcome o) {
    return o == replay::Outcome::Won ? "won" : o == replay::Outcome::Lost ? "lost" : "left";
}

// Drops the part of a second: 3930 frames are 65 seconds, written "1:05".
std::string clockOf(int frames) {
    const int seconds = frames / kFramesPerSecond;
    char s[32];
    std::snprintf(s, sizeof s, "%d:%02d", seconds / 60, seconds % 60);
    return s;
}
}  // namespace

// Returns 0 on success, 1 when verifying finds a difference or a daily claim that does not hold,
// and 2 when the file cannot be read or the screenshot cannot be saved.
int runReplay(const ReplayOptions& o, std::ostream& out) {
    const replay::store::ReadResult read = replay::store::read(o.file);
    if (read.status != replay::store::Status::Loaded) {
        std::fprintf(stderr, "orvel-lab: %s cannot be played: %s\n", o.file.c_str(),
                     read.status == replay::store::Status::Missing ? "no such file" : read.problem.c_str());
        return 2;
    }
    const replay::ReplayData& data = read.data;
    // Declared before the session, so it is destroyed after it: the session's app keeps a plain
    // pointer to this player.
    replay::Player player(data);
    Options so;
    so.scene = "battle";
    so.sub = data.subLocation;
    so.difficulty = data.difficulty == Difficulty::Relaxed ? "relaxed" : "classic";
    so.checkpointText = data.checkpoint;
    so.endless = data.endless;
    so.frameTap = &player;
    Session session(so);
    // Goes straight to the button: Session::press would first refuse, in a paused game, a button
    // that is covered.
    player.pressByName = [&session](const std::string& name) {
        Button* b = session.findButton(name);
        return b && b->press();
    };

    // Does nothing when the player is already at or past `frame`. The cap counts steps of this
    // call: a recording of 3600 frames allows 15000, after which the player may still be short of
    // `frame`.
    auto runTo = [&](int frame) {
        // A cap on drawn frames: a replay that stalls (it should not) cannot hang the lab.
        for (long guard = 0; player.frame() < frame && guard < 4L * data.frames + 600; ++guard) session.step();
    };
    int status = 0;
    if (o.screenshotAt >= 0.0) {
        // Seconds become the nearest frame, 12.5 giving 750; a time past the end stops at the last
        // recorded frame.
        runTo(std::min(data.frames, static_cast<int>(std::lround(o.screenshotAt * kFramesPerSecond))));
        if (!session.screenshot(o.screenshot)) {
            std::fprintf(stderr, "orvel-lab: could not save the screenshot to %s\n", o.screenshot.c_str());
            status = 2;
        }
    }
    if (o.state && o.stateAt >= 0.0) {
        runTo(std::min(data.frames, static_cast<int>(std::lround(o.stateAt * kFramesPerSecond))));
        out << session.state().dump(2) << "\n";
    }
    if (o.verify || (o.state && o.stateAt < 0.0)) {
        runTo(data.frames);
        const BattleRecord* record = BattleRecord::current;
        // A battle with no record, or one that has not ended, counts as left.
        const replay::Outcome replayed = record && record->ended
                                             ? (record->won ? replay::Outcome::Won : replay::Outcome::Lost)
                                             : replay::Outcome::Left;
        // The count matters too: a playback that stopped early has no mismatch, yet leaves later
        // digests unchecked.
        const bool digestsMatch =
            player.firstMismatch() < 0 && player.digestsChecked() == static_cast<int>(data.digests.size());
        const bool outcomeMatches = replayed == data.outcome;
        if (o.state && o.stateAt < 0.0) {
            // Lets the report's delay pass before the state is read; the verdict above is already
            // taken.
            if (data.outcome != replay::Outcome::Left)
                session.run(static_cast<int>((BattleReport::kDelay + 0.6f) * kFramesPerSecond));
            out << session.state().dump(2) << "\n";
        }
        if (o.verify) {
            nlohmann::json r;
            r["file"] = o.file;
            r["recordedBy"] = data.gameVersion;
            r["thisVersion"] = replay::thisGameVersion();
            r["village"] = data.subLocation + 1;
            r["difficulty"] = data.difficulty == Difficulty::Relaxed ? "relaxed" : "classic";
            r["daily"] = data.daily;
            r["continued"] = !data.checkpoint.empty();
            r["endless"] = data.endless;
            r["length"] = clockOf(data.frames);
            r["frames"] = data.frames;
            r["recorded"] = {{"outcome", outcomeName(data.outcome)},
                             {"waveReached", data.waveReached},
                             {"wavesInBattle", data.wavesInBattle},
                             {"fireLives", data.fireLives}};
            r["replayed"] = {{"outcome", outcomeName(replayed)},
                             {"waveReached", record ? record->waveReached() : 0},
                             {"wavesInBattle", record ? record->wavesInBattle() : 0}};
            r["digests"] = {{"recorded", data.digests.size()}, {"checked", player.digestsChecked()}};
            r["firstDifference"] =
                player.firstMismatch() < 0 ? nlohmann::json(nullptr) : nlohmann::json(clockOf(player.firstMismatch()));
            r["matches"] = digestsMatch && outcomeMatches;
            // A card's code names the file; a daily claim holds only if the file starts as its date's battle.
            r["shareCode"] = replay::shareCodeOf(files::readFileBytes(o.file, replay::kMaxBytes).data);
            // Stays true for a recording without a daily date. It affects the exit status but not
            // "matches".
            bool dailyHolds = true;
            if (!data.daily.empty()) {
                const std::optional<daily::Battle> day = daily::battleOf(data.daily);
                dailyHolds = day && data.checkpoint.empty() && !data.endless && data.location == 0 &&
                             data.subLocation == day->village && data.difficulty == day->difficulty &&
                             data.randomState == day->randomState;
                r["dailyBattle"] = dailyHolds;
            }
            out << r.dump(2) << "\n";
            // A 2 from a failed screenshot is kept.
            if (!(digestsMatch && outcomeMatches && dailyHolds) && status == 0) status = 1;
        }
    }
    return status;
}

}  // namespace lab
