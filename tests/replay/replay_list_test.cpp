// The map's Replays list: its rows read from the folder, newest first; a star keeps a replay up
// to the folder's bound and says so past it; a finger scrolls the rows without pressing the one
// it was lifted on; a file that cannot be read is set aside; the folder goes to the system as a
// file address; and a battle watched from the list ends in the report the battle had, then Exit
// comes back to the list.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/MapSession.h"
#include "platform/Files.h"
#include "platform/FolderLink.h"
#include "platform/Graphics.h"
#include "replay/Player.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayList.h"
#include "support/BattleRun.h"
#include "replay/ReplayStore.h"
#include "replay/ReplayTexts.h"
#include "replay/Watch.h"
#include "report/BattleReport.h"

namespace {

using namespace support;
namespace fs = std::filesystem;

// Drives the map's Replays list through real presses and finger paths, then checks both what the
// list shows and what lies on disk. Most tests save small made-up replays straight into the store,
// without playing a battle; the last one records a real battle and watches it. The made-up ones
// are told apart by n: each starts a minute after the one before, so a higher n is newer, and n =
// 25 gives 625 frames, subLocation 1 and Relaxed. The data folder is set up before the program
// starts, and the list sees later saves only after it is opened or reloaded.
replay::ReplayData fixture(int n) {
    replay::ReplayData d;
    d.gameVersion = replay::thisGameVersion();
    d.subLocation = n % 3;
    d.difficulty = n % 2 ? Difficulty::Relaxed : Difficulty::Classic;
    d.startedAt = 1798848000 + 60LL * n;
    d.frames = 600 + n;
    d.outcome = n % 2 ? replay::Outcome::Won : replay::Outcome::Lost;
    d.waveReached = 5;
    d.wavesInBattle = 16;
    return d;
}

// The caller declares dir before the session it gets back, so the session is destroyed first and
// never outlives its data folder.
std::unique_ptr<lab::Session> mapWithList(const DataDir& dir) {
    support::writeData(dir, 0, 3, true);
    auto s = support::startProgram(dir);
    s->run(2);
    return s;
}

// Reads the folder afresh instead of asking the open list, so a star that changed only on screen
// would not count.
int starredOnDisk() {
    int n = 0;
    for (const auto& e : replay::store::list()) n += e.starred;
    return n;
}

TEST(ReplayList, RowsNewestFirstStarsToTheirBoundAndAScrollThatPressesNothing) {
    DataDir dir;
    auto s = mapWithList(dir);
    // Six more than the twenty the folder keeps, so the rows must come from what survived the
    // pruning.
    for (int i = 0; i < 26; ++i) ASSERT_FALSE(replay::store::save(fixture(i)).empty());
    ASSERT_TRUE(s->press("replaysButton"));
    ReplayList& list = *ReplayList::instance;
    ASSERT_TRUE(list.isOpen());
    ASSERT_EQ(list.rows().size(), static_cast<size_t>(replay::store::kKeep));
    EXPECT_EQ(list.rows().front().startedAt, fixture(25).startedAt) << "newest first";
    EXPECT_EQ(list.rows().front().frames, 625);
    // fixture(25) has subLocation 25 % 3 = 1, and the title counts villages from one, hence
    // village(2); 25 is odd, hence Relaxed, the true case.
    EXPECT_EQ(ReplayList::titleOf(list.rows().front()),
              replayText::village(2) + " \u00b7 " + replayText::difficulty(true));

    // The star is the row's own: the file is renamed and survives the next saves.
    ASSERT_TRUE(s->press("replaysStar1"));
    EXPECT_TRUE(list.rows()[1].starred);
    // Starring renames the file, so the path has to be taken from the row again; one copied before
    // the press would name a file that is gone.
    EXPECT_TRUE(fs::exists(list.rows()[1].path));
    EXPECT_NE(list.rows()[1].name.find(".star.orvr"), std::string::npos);
    EXPECT_EQ(list.rowViews[1].star->sprite, Assets::sprite("ui", "icon_star_on"));
    // Each save puts a new unstarred replay at row 0 and the star goes to it until the bound is
    // reached. The saves after that stay unstarred and fill the other places back up to kKeep,
    // which gives the full kKeep + kMaxStarred rows.
    for (int i = 26; i < 60; ++i) {
        ASSERT_FALSE(replay::store::save(fixture(i)).empty());
        if (starredOnDisk() < replay::store::kMaxStarred) {
            // The save went past the list, so without a reload row 0 would still be the older
            // replay and the star would land on the wrong one.
            list.reload();
            ASSERT_TRUE(list.toggleStar(0)) << i;
        }
    }
    list.reload();
    ASSERT_EQ(starredOnDisk(), replay::store::kMaxStarred);
    ASSERT_EQ(list.rows().size(), static_cast<size_t>(replay::store::kKeep + replay::store::kMaxStarred));
    // One star too many: refused, said, and the file keeps its name.
    int unstarred = 0;
    while (list.rows()[static_cast<size_t>(unstarred)].starred) ++unstarred;
    const std::string path = list.rows()[static_cast<size_t>(unstarred)].path;
    EXPECT_FALSE(list.toggleStar(unstarred));
    EXPECT_EQ(list.notice(), replayText::starLimit(replay::store::kMaxStarred));
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(starredOnDisk(), replay::store::kMaxStarred);

    // A finger dragged up scrolls a row for every row's height; lifted on the row it went down
    // on, it watches nothing.
    auto drag = [&s](std::vector<float> ys) {
        lab::FingerPath path;
        int f = s->frame();
        // Points are three frames apart. A repeated last height holds the finger still before it
        // lifts, and the run below goes three frames past the last point so the lift is handled
        // too.
        for (float y : ys) path.points.push_back({f += 3, {540, y}});
        s->scheduleFinger(path);
        s->run(3 * static_cast<int>(ys.size()) + 3);
    };
    // 170 pixels up brings row 1 to the top; the next drag, 600 pixels, moves on three more, to
    // row 4.
    drag({830, 920, 1000, 1000});
    EXPECT_EQ(list.firstShown(), 1);
    drag({1000, 1300, 1600, 1600});
    EXPECT_EQ(list.firstShown(), 4);
    EXPECT_FALSE(replay::Watch::active());
    EXPECT_EQ(s->app().scenes().activeSceneIndex(), scenes::kMap);
    // Far past the end on purpose: the scroll stops where the last row fills the last view, not at
    // an empty page.
    list.scrollTo(1000);
    EXPECT_EQ(list.firstShown(), replay::store::kKeep + replay::store::kMaxStarred - ReplayList::kRowsShown);
    EXPECT_EQ(list.rowViews.back().detail->text, ReplayList::detailOf(list.rows().back()));

    const nlohmann::json state = s->state();
    ASSERT_TRUE(state.contains("replayList"));
    EXPECT_EQ(state["replayList"]["rows"].size(), list.rows().size());
    EXPECT_TRUE(state["replayList"]["open"].get<bool>());
}

TEST(ReplayList, AFileThatCannotBeReadIsSetAsideAndSaid) {
    DataDir dir;
    auto s = mapWithList(dir);
    ASSERT_FALSE(replay::store::save(fixture(1)).empty());
    const std::string folder = replay::store::folder();
    std::string good = replay::encode(fixture(2));
    // One flipped bit in the middle is enough to make the checksum fail, while the name still
    // looks like an ordinary replay's.
    good[good.size() / 2] ^= 0x40;
    support::writeRaw(folder + "/20990101-000000-00.orvr", good);
    ASSERT_TRUE(s->press("replaysButton"));
    ReplayList& list = *ReplayList::instance;
    // Only the sound replay is left as a row; the damaged one does not stop the rest from being
    // listed.
    ASSERT_EQ(list.rows().size(), 1u);
    EXPECT_EQ(list.notice(), replayText::setAside());
    EXPECT_TRUE(fs::exists(folder + "/20990101-000000-00.orvr.bad"));
    EXPECT_FALSE(fs::exists(folder + "/20990101-000000-00.orvr"));

    // Refused when pressed, too (changed after the list was read).
    support::writeRaw(list.rows()[0].path, "garbage");
    // The row was good when listed, so the refusal shows that watch reads the file again. It also
    // drops the row, which leaves the list empty and brings up its empty text.
    EXPECT_FALSE(list.watch(0));
    EXPECT_FALSE(replay::Watch::active());
    EXPECT_TRUE(list.rows().empty());
    EXPECT_EQ(list.notice(), replayText::setAside());
    EXPECT_EQ(list.emptyText->text, replayText::noReplays());
}

TEST(ReplayList, OpenFolderGivesTheSystemTheFolderAsAFileAddress) {
    struct Case {
        const char* path;
        const char* url;
    };
    // Escaping goes byte by byte: the two UTF-8 bytes of the u-umlaut become %C3%BC, while slashes
    // and the tilde stay. The closing slash is added only when missing, and a relative or empty
    // path gives no address.
    for (const Case& c : {Case{"/home/a b/Orvel/Replays", "file:///home/a%20b/Orvel/Replays/"},
                          Case{"/tmp/x%y;rm -rf ~'\"$(id)", "file:///tmp/x%25y%3Brm%20-rf%20~%27%22%24%28id%29/"},
                          Case{"/d\xc3\xbcr/", "file:///d%C3%BCr/"}, Case{"relative/Replays", ""}, Case{"", ""}})
        EXPECT_EQ(browser::folderURL(c.path), c.url) << c.path;

    DataDir dir;
    auto s = mapWithList(dir);
    std::vector<std::string> opened;
    bool accept = true;
    // Stands in for the system: it keeps each address and answers with accept, so one handler
    // plays both the opened and the refused case.
    browser::setHandler([&](const std::string& url) {
        opened.push_back(url);
        return accept;
    });
    ASSERT_TRUE(s->press("replaysButton"));
    ASSERT_TRUE(s->press("replaysOpenFolder"));
    ASSERT_EQ(opened.size(), 1u);
    // The folder is made absolute first, since a relative path would give an empty address.
    EXPECT_EQ(opened[0], browser::folderURL(fs::absolute(replay::store::folder()).lexically_normal().string()));
    EXPECT_TRUE(fs::is_directory(replay::store::folder())) << "made when missing";
    EXPECT_TRUE(ReplayList::instance->notice().empty());
    accept = false;
    ASSERT_TRUE(s->press("replaysOpenFolder"));
    EXPECT_EQ(ReplayList::instance->notice(), replayText::folderNotOpened());
    // The handler refers to locals of this test, so it is taken out before they go.
    browser::setHandler(nullptr);
}

// Slow: a whole battle, then watched from the list at x8.
TEST(WatchReplay, FromTheListToTheBattlesOwnReportThenBackToTheList) {
    DataDir dir;
    support::writeData(dir, 0, 3, true);
    // Kept outside the block below, so the recorded battle's session is gone before the program
    // starts on the same folder and the report can still be compared.
    nlohmann::json report;
    {
        lab::Session s(battleOptions(dir.path.string(), 0, 3, "classic"));
        playOut(s, 60 * 60 * 20);
        ASSERT_TRUE(BattleRecord::current && BattleRecord::current->ended);
        report = recordOf(s);
        ASSERT_FALSE(s.recorder()->lastSaved().empty());
    }
    auto s = support::startProgram(dir);
    ASSERT_TRUE(s->press("replaysButton"));
    ASSERT_EQ(ReplayList::instance->rows().size(), 1u);
    ASSERT_TRUE(s->press("replaysRow0"));
    s->run(2);
    ASSERT_TRUE(replay::Watch::active());
    ASSERT_EQ(s->app().scenes().activeSceneIndex(), scenes::kBattle);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(s->press("replaySpeedButton"));
    // The bound only keeps a stuck replay from looping forever; at x8 the end comes after about an
    // eighth of these turns.
    const int frames = replay::Watch::data()->frames;
    for (int i = 0; i < frames && !replay::Watch::player()->finished(); ++i) s->run(1);
    // Seconds turned into frames at sixty a second: the report's own delay and half a second more.
    s->run(static_cast<int>((BattleReport::kDelay + 0.5f) * 60));
    EXPECT_EQ(replay::Watch::verdict(), replayText::matched());
    EXPECT_EQ(recordOf(*s), report);
    EXPECT_TRUE(s->state()["reportShown"].get<bool>());

    ASSERT_TRUE(s->press("replayExitButton"));
    s->run(2);
    EXPECT_FALSE(replay::Watch::active());
    EXPECT_EQ(s->app().scenes().activeSceneIndex(), scenes::kMap);
    // Looked up anew, because the battle scene came between and the list from before the watch may
    // no longer exist.
    ASSERT_NE(ReplayList::instance, nullptr);
    EXPECT_TRUE(ReplayList::instance->isOpen()) << "Exit comes back to the list";
    EXPECT_EQ(ReplayList::instance->rows().size(), 1u) << "watching recorded nothing new";
}

}  // namespace
