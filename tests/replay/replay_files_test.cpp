// The page's replay files, with the lab's stand-in for the browser: the report and each row of
// the map's Replays list offer Download (the battle's own replay file, byte for byte), the list
// Open a replay; a chosen file goes through the same reader as the folder's, is refused in the
// player's words when it cannot be trusted (and nothing of the player's changes), and is watched
// to its verdict when it can. The desktop shows none of them, and Open folder instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "lab/Bot.h"
#include "platform/FileExchange.h"
#include "replay/Player.h"
#include "replay/ReplayFiles.h"
#include "replay/ReplayTexts.h"
#include "replay/Watch.h"
#include "report/BattleReport.h"
#include "support/BattleRun.h"

namespace {

using namespace support;
namespace fs = std::filesystem;

// The browser as the lab stands in for it, gone again after each test.
class PageFiles : public ::testing::Test {
protected:
    void TearDown() override {
        if (replay::Watch::active()) replay::Watch::end();
        exchange::setStandIn(std::nullopt);
        replay::files::clearNotice();
    }
};

GameObject* reportPart(lab::Session& s, const std::string& name) {
    return s.scene()->findObject("ReportCanvas/BattleReport/" + name);
}

GameObject* listPart(lab::Session& s, const std::string& name) {
    return s.scene()->findObject("replaysCanvas/replaysPanel/replaysCard/" + name);
}

TEST_F(PageFiles, TheDesktopShowsNoneOfTheButtonsThePageAll) {
    for (const bool page : {false, true}) {
        DataDir dir;
        if (page) exchange::setStandIn(exchange::StandIn{});
        lab::Session battle(battleOptions(dir.path.string(), 0, 1, "classic"));
        battle.run(2);
        EXPECT_NE(reportPart(battle, "watchReplayButton"), nullptr);
        EXPECT_EQ(reportPart(battle, "replayDownloadButton") != nullptr, page) << "page " << page;
        lab::Options o = battleOptions(dir.path.string(), 0, 1, "classic");
        o.scene = "map";
        lab::Session map(o);
        map.run(2);
        EXPECT_EQ(listPart(map, "replaysOpenFile") != nullptr, page) << "page " << page;
        EXPECT_EQ(listPart(map, "replaysArea/replaysDownload0") != nullptr, page) << "page " << page;
        EXPECT_EQ(listPart(map, "replaysOpenFolder") != nullptr, !page) << "page " << page;
        exchange::setStandIn(std::nullopt);
    }
}

// Slow: a whole battle (the idle bot loses it soon), then its row in the list and five files chosen.
TEST_F(PageFiles, DownloadGivesTheFileAndOpenWatchesOnlyAReplayTheReaderTakes) {
    DataDir dir;
    const fs::path downloads = dir.path / "downloads";
    fs::create_directories(downloads);
    const ScratchDir mine("PageFiles_chosen");  // the player's own files, outside the data folder
    const fs::path chosen = mine.path / "chosen.orvr";
    lab::usePageFiles(downloads.string(), chosen.string());

    lab::Session s(battleOptions(dir.path.string(), 0, 2, "classic"));
    lab::BotPlayer idle(s, "idle");
    for (int f = 0; f < 60 * 60 * 15 && !(BattleRecord::current && BattleRecord::current->ended); ++f) {
        idle.act();
        s.step();
    }
    s.run(static_cast<int>((BattleReport::kDelay + 0.5f) * 60));
    ASSERT_TRUE(BattleRecord::current && BattleRecord::current->ended);
    const std::string saved = s.recorder()->lastSaved();
    ASSERT_FALSE(saved.empty());

    ASSERT_TRUE(s.press("replayDownloadButton"));
    const fs::path got = downloads / fs::path(saved).filename();
    ASSERT_TRUE(fs::exists(got));
    const std::string bytes = readRaw(got.string());
    EXPECT_EQ(bytes, readRaw(saved));

    // The list on the map offers the same file from its row.
    ASSERT_TRUE(s.press("reportMapButton"));
    s.run(90);
    ASSERT_TRUE(s.press("replaysButton"));
    s.run(2);
    std::filesystem::remove(got);
    ASSERT_TRUE(s.press("replaysDownload0"));
    ASSERT_TRUE(fs::exists(got));
    EXPECT_EQ(readRaw(got.string()), bytes);

    struct Bad {
        const char* what;
        std::string bytes;
        std::string notice;
    };
    std::string flipped = bytes;
    flipped[flipped.size() / 2] ^= 0x40;
    std::string otherVersion = bytes;
    otherVersion[4] = static_cast<char>(replay::kFormatVersion + 1);  // the version follows the magic
    const Bad bad[] = {
        {"garbage", std::string(3000, 'x'), replayFileText::refused(replay::Refusal::NotAReplay)},
        {"cut", bytes.substr(0, bytes.size() - 9), replayFileText::refused(replay::Refusal::Damaged)},
        {"flipped", flipped, replayFileText::refused(replay::Refusal::Damaged)},
        {"other version", otherVersion, replayFileText::refused(replay::Refusal::OtherVersion)},
        {"10 MiB", std::string(10u << 20, '\0'), replayFileText::refused(replay::Refusal::TooLarge)},
    };
    const std::vector<std::string> replaysBefore = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path / "Replays")) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }();
    for (const Bad& b : bad) {
        writeRaw(chosen.string(), b.bytes);
        ASSERT_TRUE(s.press("replaysOpenFile")) << b.what;
        s.run(2);
        EXPECT_FALSE(replay::Watch::active()) << b.what;
        EXPECT_EQ(replay::files::notice(), b.notice) << b.what;
        EXPECT_EQ(s.state()["replayFiles"]["notice"], b.notice) << b.what;
        EXPECT_EQ(readRaw(chosen.string()), b.bytes) << b.what << ": the file is left as it was";
    }
    std::vector<std::string> replaysAfter;
    for (const auto& e : fs::directory_iterator(dir.path / "Replays")) replaysAfter.push_back(e.path().filename());
    std::sort(replaysAfter.begin(), replaysAfter.end());
    EXPECT_EQ(replaysAfter, replaysBefore) << "a refused file goes nowhere";

    // The file as downloaded, chosen again: watched to its verdict, the notice gone.
    fs::copy_file(got, chosen, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(s.press("replaysOpenFile"));
    s.run(2);
    ASSERT_TRUE(replay::Watch::active());
    EXPECT_TRUE(replay::files::notice().empty());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(s.press("replaySpeedButton"));
    const int frames = replay::Watch::data()->frames;
    for (int i = 0; i < frames && !replay::Watch::player()->finished(); ++i) s.run(1);
    EXPECT_EQ(replay::Watch::verdict(), replayText::matched());
    EXPECT_EQ(s.state()["replayFiles"]["watch"]["verdict"], replayText::matched());
}

}  // namespace
