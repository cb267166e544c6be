// Watching a replay in the real battle scene: the report's Watch replay button plays the battle
// just fought with the player's input off, at x8, to the verdict that it matched; a seek plays it
// again from the start to the moment asked for; Exit leads back to the map with the player's own
// folder, progress and files untouched.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Files.h"
#include "records/RecordsFile.h"
#include "replay/Player.h"
#include "replay/ReplayTexts.h"
#include "replay/Watch.h"
#include "support/BattleRun.h"
#include "report/BattleReport.h"
#include "scenes/Scenes.h"

namespace {

using namespace support;

std::vector<std::string> filesIn(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file())
            out.push_back(e.path().filename().string() + "=" + support::readRaw(e.path().string()));
    std::sort(out.begin(), out.end());
    return out;
}

// Slow: a whole battle, watched, then half of it again.
TEST(WatchReplay, FromTheReportAtX8ToTheVerdictThenASeekAndExit) {
    DataDir dir;
    lab::Session s(battleOptions(dir.path.string(), 0, 3, "classic"));
    playOut(s, 60 * 60 * 20);
    s.run(static_cast<int>((BattleReport::kDelay + 0.5f) * 60));
    const int frames = s.recorder()->data().frames;
    // As if the replay were another player's: none of its records are this player's.
    std::filesystem::remove(records::filePath());
    records::resetForNewRun();
    ASSERT_EQ(records::book(), records::Book{});
    const std::vector<std::string> before = filesIn(dir.path);
    const int achieved = GameParams::achievedSubLocationStatic;

    ASSERT_TRUE(s.press("watchReplayButton"));
    s.run(1);
    ASSERT_TRUE(replay::Watch::active());
    ASSERT_NE(s.scene()->findObject("ReplayCanvas"), nullptr);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(s.press("replaySpeedButton"));
    const int watchedFrom = s.frame();
    EXPECT_EQ(replay::Watch::speed(), 8);
    for (int i = 0; i < frames && !replay::Watch::player()->finished(); ++i) s.run(1);
    EXPECT_EQ(replay::Watch::player()->frame(), frames);
    EXPECT_LE(s.frame() - watchedFrom, frames / 8 + 2) << "x8 runs eight battle frames a drawn frame";
    EXPECT_EQ(replay::Watch::verdict(), replayText::matched());

    replay::Watch::seekTo(frames / 2);
    for (int i = 0; i < 100 && replay::Watch::seeking(); ++i) s.run(1);
    EXPECT_FALSE(replay::Watch::seeking());
    EXPECT_GE(replay::Watch::player()->frame(), frames / 2);
    EXPECT_EQ(replay::Watch::player()->firstMismatch(), -1);
    ASSERT_TRUE(s.press("replayPauseButton"));
    const int held = replay::Watch::player()->frame();
    s.run(30);
    EXPECT_EQ(replay::Watch::player()->frame(), held) << "paused";

    ASSERT_TRUE(replay::Watch::paused());
    replay::Watch::togglePause();  // a paused scene takes the lab's presses on what lies on top only
    s.run(1);
    ASSERT_TRUE(s.press("replayExitButton"));
    s.run(2);
    EXPECT_FALSE(replay::Watch::active());
    EXPECT_EQ(s.app().scenes().activeSceneIndex(), scenes::kMap);
    EXPECT_EQ(files::persistentDataPath(), dir.path.string());
    EXPECT_EQ(GameParams::achievedSubLocationStatic, achieved);
    EXPECT_EQ(filesIn(dir.path), before) << "the watched battle wrote nothing of the player's";
    EXPECT_EQ(records::book(), records::Book{}) << "nor counted into the player's records";
}

}  // namespace
