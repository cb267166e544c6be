// Scene switching through the loading screen: a random background of seven and the loading text
// in the player's language, shown before the target scene begins to load; the last request wins.
#include <gtest/gtest.h>

#include <set>

#include "support/MapSession.h"
#include "flow/LoaderCallback.h"
#include "flow/SceneSwitchMngr.h"
#include "platform/Runtime.h"

namespace {

using namespace support;

// Looks at root objects only, so a LoaderCallback deeper in the scene is not found. Gives null in
// a scene that has none; the pointer belongs to the scene, so fetch it again after every switch.
LoaderCallback* loadingScreen(lab::Session& s) {
    for (const auto& r : s.scene()->roots())
        if (auto* l = r->getComponent<LoaderCallback>()) return l;
    return nullptr;
}

struct LanguageCase {
    int language;
    const char* text;
};

class LoadingText : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LoadingText, AVillageOpensTheLoadingScreenInThePlayersLanguageThenTheBattle) {
    DataDir dir;
    writeData(dir, 0, 0, true);
    writePref(dir, GetParam().language);
    auto s = startProgram(dir);
    tapWorld(*s, villageAt(0));
    ASSERT_TRUE(runUntilScene(*s, scenes::kLoading));
    LoaderCallback* screen = loadingScreen(*s);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->loadingTxt->text, GetParam().text);
    ASSERT_NE(screen->backgroundRenderer->sprite, nullptr);
    // stoi throws if the name doesn't begin with a number, which also fails the test.
    const int picture = std::stoi(screen->backgroundRenderer->sprite->name());
    EXPECT_GE(picture, 1);
    EXPECT_LE(picture, 7);
    int framesOnLoading = 0;
    // The limit of 100 frames keeps a load that never comes from hanging the run; the scene check
    // below then fails instead.
    while (sceneIndex(*s) == scenes::kLoading && framesOnLoading < 100) {
        s->run(1);
        ++framesOnLoading;
    }
    EXPECT_EQ(sceneIndex(*s), scenes::kBattle);
    // Shown for a frame before the load begins and until the battle replaces it.
    EXPECT_GE(framesOnLoading, 2);
    // The pending request must be used up by now, or the next visit to the loading screen would
    // find it again.
    EXPECT_FALSE(Loader::onLoaderCallback);
}

// Language 7 lies outside the other values here and must give the same text as 2.
INSTANTIATE_TEST_SUITE_P(Loading, LoadingText,
                         ::testing::Values(LanguageCase{0, "Loading..."}, LanguageCase{1, "Загрузка..."},
                                           LanguageCase{2, "Descargar..."}, LanguageCase{7, "Descargar..."}),
                         [](const auto& info) { return "language" + std::to_string(info.param.language); });

TEST(Loading, TheBackgroundIsOneOfTheSevenPicturesAndEachComesUp) {
    DataDir dir;
    auto s = startProgram(dir);
    std::set<std::string> seen;
    // If the picks are even and independent, a given picture is missed 300 times with a chance of
    // (6/7)^300, about 1e-20, so a failure here is not bad luck.
    for (int i = 0; i < 300; ++i) {
        // Goes straight to the scene manager, not through Loader::Load, so no target scene is
        // requested and the screen can be loaded over and over.
        s->app().scenes().loadScene(scenes::kLoading);
        s->run(1);
        LoaderCallback* screen = loadingScreen(*s);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->backgroundRenderer->sprite, nullptr);
        seen.insert(screen->backgroundRenderer->sprite->name());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
}

TEST(Loading, WithNoPendingLoadTheScreenStays) {
    DataDir dir;
    auto s = startProgram(dir);
    s->app().scenes().loadScene(scenes::kLoading);
    s->run(120);
    EXPECT_EQ(sceneIndex(*s), scenes::kLoading);
    EXPECT_EQ(loadingScreen(*s)->loadingTxt->text, "Loading...");
    // The flag has dropped, so the screen did get its updates and stayed for want of a request.
    EXPECT_FALSE(loadingScreen(*s)->isFirstUpdateUfterStartTheScene);
}

TEST(Loading, TheWayBackFromABattleGoesThroughTheLoadingScreenAtNormalSpeed) {
    DataDir dir;
    writeData(dir, 0, 0, true);
    auto s = startProgram(dir);
    tapWorld(*s, villageAt(0));
    ASSERT_TRUE(runUntilScene(*s, scenes::kBattle));
    // Time stands still as the battle is left: the switch must work at scale 0, and the map must
    // be back at 1.
    Time::setTimeScale(0.0f);
    SceneSwitchMngr::LoadMenuScene();
    std::vector<int> passed;
    ASSERT_TRUE(runUntilScene(*s, scenes::kMap, &passed));
    // The battle is listed first because no frame has run since the request, so it is still the
    // active scene when the wait begins.
    EXPECT_EQ(passed, (std::vector<int>{scenes::kBattle, scenes::kLoading, scenes::kMap}));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(Loading, TheLastRequestWins) {
    DataDir dir;
    writeData(dir, 0, 0, true);
    auto s = startProgram(dir);
    // Both requests are made before a frame runs, so the second replaces the first while it is
    // still pending.
    Loader::Load(scenes::kBattle);
    Loader::Load(scenes::kMap);
    std::vector<int> passed;
    s->run(1);
    ASSERT_TRUE(runUntilScene(*s, scenes::kMap, &passed));
    EXPECT_EQ(passed, (std::vector<int>{scenes::kLoading, scenes::kMap}));
    // Thirty further frames would let a leftover battle request show itself.
    s->run(30);
    EXPECT_EQ(sceneIndex(*s), scenes::kMap);
}

}  // namespace
