// The world map as a player finds it: the picture and the village points by progress, the next
// village marked, the Endless entry where "Update soon..." stood once all are won, the language selector, the village icons,
// the tutorial button and the community-chat button. Real map scenes from real save files.
#include <gtest/gtest.h>

#include "support/MapSession.h"
#include "platform/Audio.h"
#include "platform/Files.h"

namespace {

using namespace support;

// One saved progress value and the map it must give. The entries of pointsShown go by point index,
// 0 to 2.
struct ProgressCase {
    int sub;
    const char* picture;
    std::vector<bool> pointsShown;
    int marked;  // the point whose two marks are shown, -1 none
    bool allWon;
};

class MapByProgress : public ::testing::TestWithParam<ProgressCase> {};

// Starts from a save with the given progress and reads the map as it stands after the start,
// without any input.
TEST_P(MapByProgress, ShowsThePlayableVillagesAndMarksTheNextOne) {
    const ProgressCase& c = GetParam();
    DataDir dir;
    writeData(dir, 0, c.sub, true);
    writePref(dir, 1);
    auto s = startProgram(dir);
    MapController& m = map();
    // A missing sprite compares as an empty name, so the case fails with a message instead of
    // reading through null.
    EXPECT_EQ(m._spriteRenderer->sprite ? m._spriteRenderer->sprite->name() : "", c.picture);
    // Fatal on purpose: the loop below indexes three points.
    ASSERT_EQ(m.subLocationPointsOnMap.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        GameObject* point = m.subLocationPointsOnMap[i];
        EXPECT_EQ(point->activeInHierarchy(), c.pointsShown[i]) << "point " << i;
        // The cast to int matters for -1: compared as signed numbers, 0, 1 and 2 never equal it,
        // so no point counts as marked.
        const bool marked = static_cast<int>(i) == c.marked;
        // The first two children of a point must be its marks, in the scene's child order.
        // activeSelf reads a mark's own flag, so a mark left on under a hidden point is caught
        // too.
        EXPECT_EQ(point->children()[0]->activeSelf(), marked) << "point " << i;
        EXPECT_EQ(point->children()[1]->activeSelf(), marked) << "point " << i;
    }
    ASSERT_NE(m.endlessEntry, nullptr);
    EXPECT_EQ(m.endlessEntry->activeInHierarchy(), c.allWon);
    // Stays hidden in every case, also when all are won, where the Endless entry is shown instead.
    EXPECT_FALSE(m.comingSoonTextObject->activeInHierarchy());
    EXPECT_EQ(m.mapNameText->text, "Деревни на границе королевства Орвел");
    EXPECT_EQ(m.languageDropdown->value(), 1);
    EXPECT_TRUE(m.gameCanvas->activeInHierarchy());
    EXPECT_FALSE(m.storyCanvas->activeInHierarchy());
    EXPECT_TRUE(m.gameMapBackgroundMusic->isPlaying());
}

// Progress counts villages won, so the next one has the same index: progress 1 shows points 0 and
// 1 and marks 1. At 3 nothing is left to mark. Tests are named by case index because gtest names
// allow no minus sign, which progress -1 would bring in.
INSTANTIATE_TEST_SUITE_P(Map, MapByProgress,
                         ::testing::Values(ProgressCase{0, "00", {true, false, false}, 0, false},
                                           ProgressCase{1, "01", {true, true, false}, 1, false},
                                           ProgressCase{2, "02", {true, true, true}, 2, false},
                                           ProgressCase{3, "03", {true, true, true}, -1, true},
                                           // Values the game never writes are read as the nearest it does.
                                           ProgressCase{5, "03", {true, true, true}, -1, true},
                                           ProgressCase{99, "03", {true, true, true}, -1, true},
                                           ProgressCase{-1, "00", {true, false, false}, 0, false}),
                         [](const auto& info) { return "progress" + std::to_string(info.index); });

// The last argument of writeData is the first-run flag, false here. Opening the map must not set
// it, and unlike in the progress cases the music stays silent.
TEST(Map, ADataFileWithTheFirstRunUnfinishedShowsNoStoryAndKeepsTheFlag) {
    DataDir dir;
    writeData(dir, 0, 0, false);
    auto s = startProgram(dir);
    s->run(5);
    EXPECT_FALSE(map().storyCanvas->activeInHierarchy());
    EXPECT_TRUE(map().gameCanvas->activeInHierarchy());
    EXPECT_FALSE(GameParams::firstEverLoadIsDone);
    EXPECT_FALSE(map().gameMapBackgroundMusic->isPlaying());
    EXPECT_EQ(sceneIndex(*s), scenes::kMap);
    EXPECT_TRUE(s->events().empty());
}

// Checks a choice twice: at once in the labels and the preference file, then in a second run that
// can know it only from that file.
TEST(Map, TheLanguageSelectorRelabelsTheMapAtOnceAndIsKeptForTheNextRun) {
    DataDir dir;
    writeData(dir, 0, 1, true);
    {
        // The inner block ends the first session before the second begins. GameParams and map()
        // are reached globally, so two sessions at once would get in each other's way.
        auto s = startProgram(dir);
        EXPECT_EQ(map().mapNameText->text, "Villages on the border of the Kingdom of Orvel");
        map().languageDropdown->choose(2);
        EXPECT_EQ(GameParams::language, 2);
        EXPECT_EQ(map().mapNameText->text, "Pueblos en la frontera del Reino de Orvel");
        // Set while hidden, so it is in the chosen language when it shows.
        EXPECT_FALSE(map().comingSoonTextObject->activeInHierarchy());
        EXPECT_EQ(map().comingSoonText->text, "Actualizar pronto...");
        // The whole file is compared, so a choice must replace the record: after choosing 2 and
        // then 1, only "language 1" may remain.
        EXPECT_EQ(records(dir.pref()), std::vector<std::string>{"language 2"});
        map().languageDropdown->choose(1);
        EXPECT_EQ(records(dir.pref()), std::vector<std::string>{"language 1"});
    }
    auto again = startProgram(dir);
    EXPECT_EQ(GameParams::language, 1);
    // The selector must show the kept language as well, not just the labels.
    EXPECT_EQ(map().languageDropdown->value(), 1);
    EXPECT_EQ(map().mapNameText->text, "Деревни на границе королевства Орвел");
}

// Goes through real taps on the selector's rectangle, where the test above calls choose directly.
TEST(Map, TheSelectorIsPressedOpenAndAnOptionChosenByTaps) {
    DataDir dir;
    writeData(dir, 0, 0, true);
    auto s = startProgram(dir);
    Dropdown* dd = map().languageDropdown;
    const Rect box = dd->gameObject()->getComponent<UIRect>()->rect();
    s->tap(box.center(), false);
    s->run(2);
    // Fatal, since the option tapped next is there only while the list is open.
    ASSERT_TRUE(dd->isOpen());
    s->tap(ui::dropdownOptionRect(*dd, 1).center(), false);
    s->run(2);
    EXPECT_FALSE(dd->isOpen());
    EXPECT_EQ(GameParams::language, 1);
    EXPECT_EQ(map().mapNameText->text, "Деревни на границе королевства Орвел");
}

// Progress and the village pressed are separate, so that a village already won can be pressed too.
struct VillageCase {
    int progress;
    int sub;
    const char* event;
};

class VillageIcons : public ::testing::TestWithParam<VillageCase> {};

// Taps the village on the map and follows the scenes up to the battle, then checks which village
// was handed over in GameParams and that exactly one event was reported.
TEST_P(VillageIcons, APressStartsThatBattleThroughTheLoadingScreen) {
    const VillageCase& c = GetParam();
    DataDir dir;
    writeData(dir, 0, c.progress, true);
    auto s = startProgram(dir);
    tapWorld(*s, villageAt(c.sub));
    std::vector<int> passed;
    ASSERT_TRUE(runUntilScene(*s, scenes::kBattle, &passed));
    // The map is not in the list, so the loading screen is already active when the wait begins
    // after tapWorld.
    EXPECT_EQ(passed, (std::vector<int>{scenes::kLoading, scenes::kBattle}));
    EXPECT_EQ(GameParams::subLocationStatic, c.sub);
    EXPECT_EQ(GameParams::locationStatic, 0);
    EXPECT_FALSE(GameParams::isTutor);
    EXPECT_EQ(s->events(), std::vector<std::string>{c.event});
}

// Progress 3 with village 2 and progress 2 with village 0 replay won villages; village 0 reports
// the same event as on its first play. It appears twice, so the test name needs the progress as
// well to be unique.
INSTANTIATE_TEST_SUITE_P(
    Map, VillageIcons,
    ::testing::Values(VillageCase{0, 0, "zero_SubLocation_Start"}, VillageCase{1, 1, "first_SubLocation_Start"},
                      VillageCase{3, 2, "second_SubLocation_Start"}, VillageCase{2, 0, "zero_SubLocation_Start"}),
    [](const auto& info) {
        return "sub" + std::to_string(info.param.sub) + "_progress" + std::to_string(info.param.progress);
    });

// With progress 1 only points 0 and 1 are shown, so the tap lands where the hidden point 2 would
// be.
TEST(Map, AVillageNotYetReachedCannotBePressed) {
    DataDir dir;
    writeData(dir, 0, 1, true);
    auto s = startProgram(dir);
    tapWorld(*s, villageAt(2));
    s->run(10);
    EXPECT_EQ(sceneIndex(*s), scenes::kMap);
    // No request may be waiting either; the scene check alone would miss a load that has not
    // begun.
    EXPECT_FALSE(Loader::onLoaderCallback);
    EXPECT_TRUE(s->events().empty());
}

TEST(Map, TheTutorialButtonReportsFirstAndStartsTheTutorialBattle) {
    DataDir dir;
    writeData(dir, 0, 2, true);
    auto s = startProgram(dir);
    ASSERT_TRUE(s->press("tutorButton"));
    std::vector<int> passed;
    ASSERT_TRUE(runUntilScene(*s, scenes::kBattle, &passed));
    // The map comes first here, as it is still the active scene when the wait begins after press.
    EXPECT_EQ(passed, (std::vector<int>{scenes::kMap, scenes::kLoading, scenes::kBattle}));
    EXPECT_TRUE(GameParams::isTutor);
    // The tutorial is played in village 0 whatever the progress, which is 2 here.
    EXPECT_EQ(GameParams::subLocationStatic, 0);
    EXPECT_EQ(s->events(), std::vector<std::string>{"Tutor_Button_Pushed"});
}

// The chat's address is the build's (ORVEL_COMMUNITY_URL, empty by default); set here as a
// build with one would have it.
class CommunityChat : public ::testing::Test {
protected:
    // The address and the browser handler outlive a test, and gtest calls this even after a fatal
    // assertion. The handlers below hold references to locals of the test body, so they must not
    // stay set once it has returned.
    void TearDown() override {
        MapController::communityChatLink = ORVEL_BUILT_COMMUNITY_URL;
        browser::setHandler(nullptr);
    }
};

// Compared with the build's macro and not with a literal, so it holds whether or not the build has
// an address.
TEST_F(CommunityChat, TheBuildsAddressIsTheGames) {
    EXPECT_EQ(MapController::communityChatLink, ORVEL_BUILT_COMMUNITY_URL);
}

TEST_F(CommunityChat, TheButtonOpensTheBuildsAddressThenReports) {
    // Set before the program starts, so the map comes up with the address already in place.
    MapController::communityChatLink = "https://chat.orvel.test/join?from=map";
    DataDir dir;
    writeData(dir, 0, 0, true);
    auto s = startProgram(dir);
    std::vector<std::string> opened;
    // Stands in for the browser and records the address. Looking at the events inside the call is
    // what proves the order: a report made before the link opens would already be in the list.
    browser::setHandler([&](const std::string& url) {
        opened.push_back(url);
        EXPECT_TRUE(s->events().empty());  // the link comes before the report
        return true;
    });
    Button* chat = s->findButton("discordButton");
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(chat->gameObject()->activeInHierarchy());
    // The button's rectangle is in canvas units, so its centre is converted with the scaler of its
    // own canvas before the tap.
    s->tap(ui::canvasToScreen(chat->gameObject()->getComponent<UIRect>()->rect().center(),
                              ui::scalerOf(chat->gameObject())),
           false);
    s->run(2);
    EXPECT_EQ(opened, std::vector<std::string>{"https://chat.orvel.test/join?from=map"});
    EXPECT_EQ(s->events(), std::vector<std::string>{"Discord_Pushed"});
    EXPECT_EQ(sceneIndex(*s), scenes::kMap);
}

TEST_F(CommunityChat, WithoutAnAddressTheButtonIsNotShown) {
    // Cleared before the start, since the button must be hidden from the first look at the map.
    MapController::communityChatLink.clear();
    DataDir dir;
    writeData(dir, 0, 0, true);
    auto s = startProgram(dir);
    bool opened = false;
    // The assignment is also the return value: it notes the call and returns true.
    browser::setHandler([&](const std::string&) { return opened = true; });
    Button* chat = s->findButton("discordButton");
    // findButton returns the button even while it is hidden, so its place can still be worked out
    // for the tap.
    ASSERT_NE(chat, nullptr);
    EXPECT_FALSE(chat->gameObject()->activeInHierarchy());
    // Where it would stand, a tap reaches nothing of it.
    s->tap(ui::canvasToScreen(chat->gameObject()->getComponent<UIRect>()->rect().center(),
                              ui::scalerOf(chat->gameObject())),
           false);
    s->run(2);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(s->events().empty());
}

TEST(Map, EveryMapStartClearsTheTutorialFlag) {
    DataDir dir;
    writeData(dir, 0, 0, true);
    auto s = startProgram(dir);
    ASSERT_TRUE(s->press("tutorButton"));
    ASSERT_TRUE(runUntilScene(*s, scenes::kBattle));
    // Without this the last check would pass even if the flag had never been set.
    ASSERT_TRUE(GameParams::isTutor);
    // Asks the loader for the map directly, not through SceneSwitchMngr, so the flag must be
    // cleared without help from the menu call.
    Loader::Load(scenes::kMap);
    ASSERT_TRUE(runUntilScene(*s, scenes::kMap));
    // Gives the new map one frame of its own before the flag is read.
    s->run(1);
    EXPECT_FALSE(GameParams::isTutor);
}

}  // namespace
