// A recorded battle plays again exactly: the bot's battles of every village and difficulty give
// the same digests at every checkpoint of time and the same report; so does a battle played
// with pauses (one in the middle of a drag), speed changes, presses by name and a lost focus,
// and a battle continued after the program was killed. A replay that no longer plays as it was
// recorded says from when.
#include <gtest/gtest.h>

#include <sstream>

#include "checkpoint/BattleCheckpoint.h"
#include "checkpoint/CheckpointFile.h"
#include "lab/ReplayTool.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayStore.h"
#include "support/BattleRun.h"

namespace {

using namespace support;

struct Battle {
    int sub;
    const char* difficulty;
    uint64_t seed;
    bool endless = false;
};

class BotBattleReplays : public ::testing::TestWithParam<Battle> {};

// Slow: two whole battles each.
TEST_P(BotBattleReplays, WithTheSameDigestsAndTheSameReport) {
    DataDir dir;
    const Battle b = GetParam();
    replay::ReplayData recorded;
    nlohmann::json report;
    {
        lab::Options o = battleOptions(dir.path.string(), b.sub, b.seed, b.difficulty);
        o.endless = b.endless;
        lab::Session s(o);
        playOut(s, 60 * 60 * 40);
        ASSERT_TRUE(BattleRecord::current && BattleRecord::current->ended);
        report = recordOf(s);
        recorded = s.recorder()->data();
        ASSERT_FALSE(s.recorder()->lastSaved().empty());
        // What was kept on disk is what was recorded.
        const replay::store::ReadResult onDisk = replay::store::read(s.recorder()->lastSaved());
        ASSERT_EQ(onDisk.status, replay::store::Status::Loaded) << onDisk.problem;
        EXPECT_EQ(onDisk.data.digests, recorded.digests);
    }
    EXPECT_GT(recorded.digests.size(), 20u);
    EXPECT_FALSE(recorded.inputs.empty());
    EXPECT_NE(recorded.outcome, replay::Outcome::Left);
    const Replayed again = replayIn(dir.path.string(), recorded);
    EXPECT_EQ(again.firstMismatch, -1);
    EXPECT_EQ(again.checked, static_cast<int>(recorded.digests.size()));
    EXPECT_TRUE(again.ended);
    EXPECT_EQ(again.won, recorded.outcome == replay::Outcome::Won);
    EXPECT_EQ(again.record, report);
    EXPECT_EQ(recorded.endless, b.endless);
}

INSTANTIATE_TEST_SUITE_P(EveryVillage, BotBattleReplays,
                         ::testing::Values(Battle{0, "classic", 3}, Battle{0, "relaxed", 4}, Battle{1, "classic", 5},
                                           Battle{1, "relaxed", 6}, Battle{2, "classic", 7}, Battle{2, "relaxed", 8}),
                         [](const auto& info) {
                             return "Village" + std::to_string(info.param.sub + 1) + "_" + info.param.difficulty;
                         });

// The player's time controls in the middle of the bot's play: pauses by key, by button and by a
// lost focus (one while a hero is held), speeds x1 to x3, a press by name.
void timeControls(lab::Session& s) {
    const int f = s.frame();
    if (f % 997 == 500) s.scheduleKey(Key::Space);
    if (f % 997 == 520) s.scheduleKey(Key::Space);
    if (f % 1301 == 700) s.scheduleKey(f % 2 ? Key::Digit3 : Key::Digit2);
    if (f % 1301 == 1200) s.scheduleKey(Key::Digit1);
    if (f % 1777 == 900) s.press("pauseButton");
    if (f % 1777 == 905) s.press("resumeButton");
    if (f % 2203 == 1500) {
        // A hero picked up and the focus lost while it is held: the pause lets it go.
        lab::FingerPath drag;
        drag.world = true;
        drag.points = {{f + 1, {-6.0f, 6.0f}}, {f + 30, {6.0f, -6.0f}}};
        s.scheduleFinger(drag);
        s.scheduleFocusLoss(f + 10);
    }
    if (f % 2203 == 1520) s.scheduleKey(Key::Escape);
}

// Slow: a battle killed mid-way, continued, and both parts' replays played again.
TEST(BattleReplays, WithPausesSpeedsAndAContinueAfterAKill) {
    DataDir dir;
    // The first run: played into its fourth wave's pause, then killed (the session just ends).
    {
        lab::Session s(battleOptions(dir.path.string(), 1, 11, "classic"));
        lab::BotPlayer bot(s);
        const BattleCheckpoint* saves = nullptr;
        for (const auto& root : s.scene()->roots())
            if (!saves) saves = root->getComponent<BattleCheckpoint>();
        ASSERT_NE(saves, nullptr);
        for (int f = 0; f < 60 * 60 * 20 && saves->written() < 3; ++f) {
            timeControls(s);
            bot.act();
            s.step();
        }
        ASSERT_EQ(checkpoint::read().status, checkpoint::Status::Loaded);
    }
    // The second run continues from the checkpoint; its replay holds that checkpoint.
    replay::ReplayData recorded;
    nlohmann::json report;
    {
        lab::Options o = battleOptions(dir.path.string(), 1, 12, "classic");
        o.continueBattle = true;
        lab::Session s(o);
        playOut(s, 60 * 60 * 40, timeControls);
        ASSERT_TRUE(BattleRecord::current && BattleRecord::current->ended);
        report = recordOf(s);
        recorded = s.recorder()->data();
    }
    EXPECT_FALSE(recorded.checkpoint.empty());
    int pauses = 0, speeds = 0, presses = 0;
    for (const auto& e : recorded.events) {
        pauses += e.kind == replay::EventKind::Pause;
        speeds += e.kind == replay::EventKind::Speed;
        presses += e.kind == replay::EventKind::Press;
    }
    EXPECT_GT(pauses, 3);
    EXPECT_GT(speeds, 1);
    EXPECT_GT(presses, 0);
    // Read back from its file, as a player's replay would be.
    const replay::Decoded file = replay::decode(replay::encode(recorded));
    ASSERT_TRUE(file.data) << file.problem;
    const Replayed again = replayIn(dir.path.string(), *file.data);
    EXPECT_EQ(again.firstMismatch, -1);
    EXPECT_EQ(again.checked, static_cast<int>(recorded.digests.size()));
    EXPECT_EQ(again.record, report);
}

// The lab's verdict on a replay file: it matches, it is refused, or it plays differently from a
// moment it names.
TEST(ReplayVerify, TellsAMatchARefusalAndWhereAReplayStopsMatching) {
    DataDir dir;
    std::string path;
    {
        lab::Session s(battleOptions(dir.path.string(), 0, 3, "classic"));
        playOut(s, 60 * 60 * 20);
        path = s.recorder()->lastSaved();
    }
    ASSERT_FALSE(path.empty());
    auto verify = [](const std::string& file, nlohmann::json* out) {
        lab::ReplayOptions o;
        o.file = file;
        o.verify = true;
        std::ostringstream text;
        const int status = lab::runReplay(o, text);
        if (out && !text.str().empty()) *out = nlohmann::json::parse(text.str());
        return status;
    };
    nlohmann::json r;
    EXPECT_EQ(verify(path, &r), 0);
    EXPECT_TRUE(r["matches"].get<bool>());
    EXPECT_TRUE(r["firstDifference"].is_null());

    // One summon fewer: the battle goes its own way from then on.
    replay::ReplayData edited = replay::store::read(path).data;
    ASSERT_GT(edited.inputs.size(), 6u);
    const int from = edited.inputs[4].frame;
    edited.inputs.erase(edited.inputs.begin() + 4, edited.inputs.begin() + 6);
    const std::string other = dir.file("edited.orvr");
    support::writeRaw(other, replay::encode(edited));
    EXPECT_EQ(verify(other, &r), 1);
    EXPECT_FALSE(r["matches"].get<bool>());
    ASSERT_TRUE(r["firstDifference"].is_string());
    const std::string at = r["firstDifference"];
    const int seconds = std::stoi(at.substr(0, at.find(':'))) * 60 + std::stoi(at.substr(at.find(':') + 1));
    EXPECT_GE(seconds * 60, from - 300) << at;

    support::writeRaw(other, "garbage");
    EXPECT_EQ(verify(other, nullptr), 2);
}

}  // namespace
