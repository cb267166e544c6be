// Progress from the battle back to the map and across program runs: a victory raises it and the
// data file keeps it; a defeat or an earlier village won again leaves it; the tutorial saves
// nothing; quitting writes the files and reports the scene it happened in.
#include <gtest/gtest.h>

#include "support/MapSession.h"
#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "platform/Files.h"
#include "report/BattleReport.h"

namespace {

using namespace support;

// From the map into the battle of a village, ended as `win` says, and back by the message
// panel's button.
void playVillage(lab::Session& s, int sub, bool win) {
    tapWorld(s, villageAt(sub));
    // A failed ASSERT in this helper returns only from the helper; the calling test goes on to its
    // own checks.
    ASSERT_TRUE(runUntilScene(s, scenes::kBattle));
    // The battle needs these frames to start before its shared instances are used. The check that
    // follows makes sure the battle belongs to the village tapped.
    s.run(2);
    ASSERT_EQ(CommonData::instance->subLocation, sub);
    // Ending the battle directly sets the outcome without playing it. The frame after it gives the
    // message panel time to appear, so that its button can be pressed.
    GameController::instance->EndGame(win);
    s.run(1);
    ASSERT_TRUE(s.press("backToMenu"));
    ASSERT_TRUE(runUntilScene(s, scenes::kMap));
    s.run(1);
}

// Builds the expected records in file order, since the comparison with the file is by position.
// Flags are spelled True and False.
std::vector<std::string> dataRecords(int location, int sub, bool done) {
    return {"achievedLocationStatic " + std::to_string(location), "achievedSubLocationStatic " + std::to_string(sub),
            std::string("firstEverLoadIsDone ") + (done ? "True" : "False")};
}

TEST(Progress, AWonBattleOfTheSecondVillageLeavesProgressTwoOnTheMapAfterARestart) {
    DataDir dir;
    writeData(dir, 0, 1, true);
    {
        auto s = startProgram(dir);
        playVillage(*s, 1, true);
        EXPECT_EQ(GameParams::achievedSubLocationStatic, 2);
        // The file already holds the new progress before any quit, so the win is saved on the way
        // back to the map.
        EXPECT_EQ(records(dir.data()), dataRecords(0, 2, true));
        EXPECT_EQ(s->events(), (std::vector<std::string>{"first_SubLocation_Start", "first_SubLocation_Win"}));
    }
    auto s = startProgram(dir);
    MapController& m = map();
    EXPECT_EQ(GameParams::achievedSubLocationStatic, 2);
    EXPECT_EQ(m._spriteRenderer->sprite->name(), "02");
    EXPECT_TRUE(m.subLocationPointsOnMap[2]->activeInHierarchy());
    EXPECT_TRUE(m.subLocationPointsOnMap[2]->children()[0]->activeSelf());
    EXPECT_FALSE(m.subLocationPointsOnMap[1]->children()[0]->activeSelf());
}

// Progress rises by one only when the village won is the one the progress points at: 1 and 1 won
// gives 2, but 2 and 0 won stays 2, and 1 and 1 lost stays 1.
struct LeaveCase {
    int progress;
    int sub;
    bool win;
    int after;
};

class LeavingABattle : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeavingABattle, SavesTheProgressThatTheOutcomeGives) {
    const LeaveCase& c = GetParam();
    DataDir dir;
    writeData(dir, 0, c.progress, true);
    auto s = startProgram(dir);
    playVillage(*s, c.sub, c.win);
    EXPECT_EQ(GameParams::achievedSubLocationStatic, c.after);
    EXPECT_EQ(records(dir.data()), dataRecords(0, c.after, true));
    // The picture name is "0" plus the progress, which works because progress stays a single digit
    // from 0 to 3.
    EXPECT_EQ(map()._spriteRenderer->sprite->name(), "0" + std::to_string(c.after));
}

INSTANTIATE_TEST_SUITE_P(Progress, LeavingABattle,
                         ::testing::Values(LeaveCase{0, 0, true, 1}, LeaveCase{1, 1, true, 2}, LeaveCase{2, 2, true, 3},
                                           LeaveCase{2, 0, true, 2}, LeaveCase{1, 1, false, 1},
                                           LeaveCase{0, 0, false, 0}),
                         [](const auto& info) {
                             const LeaveCase& c = info.param;
                             return "progress" + std::to_string(c.progress) + "_sub" + std::to_string(c.sub) +
                                    (c.win ? "_won" : "_lost");
                         });

// The win is on disk the moment the battle is won, so closing (or killing) the program at the
// victory message or the report loses nothing; the way out then changes nothing more.
class AfterAWin : public ::testing::TestWithParam<const char*> {};

TEST_P(AfterAWin, TheProgressIsSavedAtOnceAndLeavingChangesNothingMore) {
    DataDir dir;
    writeData(dir, 0, 1, true);
    auto s = startProgram(dir);
    tapWorld(*s, villageAt(1));
    ASSERT_TRUE(runUntilScene(*s, scenes::kBattle));
    s->run(2);
    GameController::instance->EndGame(true);
    EXPECT_EQ(records(dir.data()), dataRecords(0, 2, true));
    EXPECT_EQ(s->events(), (std::vector<std::string>{"first_SubLocation_Start", "first_SubLocation_Win"}));
    const std::string leave = GetParam();
    if (!leave.empty()) {
        s->run(static_cast<int>(BattleReport::kDelay * 60) + 5);
        const std::string atWin = readRaw(dir.data());
        ASSERT_TRUE(s->press(leave));
        ASSERT_TRUE(runUntilScene(*s, leave == "reportMapButton" ? scenes::kMap : scenes::kBattle, nullptr, 300));
        s->run(2);
        EXPECT_EQ(readRaw(dir.data()), atWin);
        EXPECT_EQ(GameParams::achievedSubLocationStatic, 2);
    }
    s.reset();  // a killed program: nothing more is written
    auto again = startProgram(dir);
    EXPECT_EQ(GameParams::achievedSubLocationStatic, 2);
}

INSTANTIATE_TEST_SUITE_P(Progress, AfterAWin, ::testing::Values("", "reportMapButton", "reportTryAgainButton"),
                         [](const auto& info) {
                             const std::string p = info.param;
                             return p.empty() ? std::string("closedAtTheReport") : p;
                         });

// A session started in a battle (the lab's, the soak's) reads the data file as the program does
// before it: leaving that battle for the map keeps the progress the file held.
TEST(Progress, ABattleStartedDirectlyKeepsTheProgressOfTheDataFile) {
    DataDir dir;
    writeData(dir, 0, 2, true);
    Loader::onLoaderCallback = nullptr;
    lab::Options o;
    o.scene = "battle";
    o.sub = 0;
    o.dataDir = dir.path.string();
    lab::Session s(o);
    s.run(2);
    EXPECT_EQ(GameParams::achievedSubLocationStatic, 2);
    GameController::instance->EndGame(true);  // an earlier village won again
    s.run(1);
    ASSERT_TRUE(s.press("backToMenu"));
    ASSERT_TRUE(runUntilScene(s, scenes::kMap));
    s.run(1);
    EXPECT_EQ(records(dir.data()), dataRecords(0, 2, true));
}

TEST(Progress, TheTutorialSavesNothingEvenWhenWon) {
    DataDir dir;
    writeData(dir, 0, 0, true);
    // Raw bytes are kept instead of decoded records, so that a change in the file's form would
    // show up too.
    const std::string before = readRaw(dir.data());
    auto s = startProgram(dir);
    ASSERT_TRUE(s->press("tutorButton"));
    ASSERT_TRUE(runUntilScene(*s, scenes::kBattle));
    s->run(2);
    ASSERT_TRUE(GameParams::isTutor);
    GameController::instance->EndGame(true);
    s->run(1);
    ASSERT_TRUE(s->press("backToMenu"));
    // The win counts in memory until the map reads the file again.
    EXPECT_EQ(GameParams::achievedSubLocationStatic, 1);
    EXPECT_EQ(readRaw(dir.data()), before);
    ASSERT_TRUE(runUntilScene(*s, scenes::kMap));
    s->run(1);
    EXPECT_EQ(readRaw(dir.data()), before);
    // The file still says 0, and reading it on the map's start drops the win held in memory.
    EXPECT_EQ(GameParams::achievedSubLocationStatic, 0);
    EXPECT_FALSE(GameParams::isTutor);
    EXPECT_EQ(map()._spriteRenderer->sprite->name(), "00");
}

TEST(Progress, QuittingDuringTheTutorialWritesOnlyThePreferences) {
    DataDir dir;
    writeData(dir, 0, 2, true);
    const std::string before = readRaw(dir.data());
    auto s = startProgram(dir);
    // Choosing through the selector would save at once. Setting the selector and the language
    // separately avoids that, so the preference record found at the end has to come from quitting.
    map().languageDropdown->setValueWithoutNotify(1);
    GameParams::language = 1;
    ASSERT_TRUE(s->press("tutorButton"));
    ASSERT_TRUE(runUntilScene(*s, scenes::kBattle));
    s->run(2);
    // Memory now differs from the saved 2, so a wrongly written data file would not match the
    // bytes kept above.
    GameParams::achievedSubLocationStatic = 0;
    s->app().quit();
    EXPECT_EQ(readRaw(dir.data()), before);
    EXPECT_EQ(records(dir.pref()), std::vector<std::string>{"language 1"});
    EXPECT_EQ(s->events().back(), "Quit_From_Battle");
}

struct QuitCase {
    int scene;
    const char* event;  // nullptr: none
};

class Quitting : public ::testing::TestWithParam<QuitCase> {};

TEST_P(Quitting, WritesBothFilesAndReportsTheScene) {
    DataDir dir;
    writeData(dir, 0, 1, true);
    auto s = startProgram(dir);
    if (GetParam().scene == scenes::kBattle) {
        tapWorld(*s, villageAt(1));
        ASSERT_TRUE(runUntilScene(*s, scenes::kBattle));
    } else if (GetParam().scene == scenes::kLoading) {
        tapWorld(*s, villageAt(1));
        ASSERT_EQ(sceneIndex(*s), scenes::kLoading);
    }
    GameParams::achievedSubLocationStatic = 2;
    GameParams::language = 2;
    const size_t eventsBefore = s->events().size();
    s->app().quit();
    s->app().quit();  // a second quit does nothing more
    EXPECT_EQ(records(dir.data()), dataRecords(0, 2, true));
    EXPECT_EQ(records(dir.pref()), std::vector<std::string>{"language 2"});
    const auto events = s->events();
    std::vector<std::string> quitEvents(events.begin() + static_cast<long>(eventsBefore), events.end());
    if (GetParam().event) EXPECT_EQ(quitEvents, std::vector<std::string>{GetParam().event});
    else EXPECT_TRUE(quitEvents.empty());
}

INSTANTIATE_TEST_SUITE_P(Progress, Quitting,
                         ::testing::Values(QuitCase{scenes::kMap, "Quit_From_Map"},
                                           QuitCase{scenes::kBattle, "Quit_From_Battle"},
                                           QuitCase{scenes::kLoading, nullptr}),
                         [](const auto& info) { return "scene" + std::to_string(info.param.scene); });

}  // namespace
