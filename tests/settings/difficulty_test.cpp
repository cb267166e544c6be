// The two difficulties: Relaxed scales the regular enemies' hit-point table once (and the bosses
// built from its rows follow), multiplies their mana and lowers the price step, while every other
// table stays; the choice is asked once on the map,
// kept in Settings.art across program runs, and a bad settings file means Classic without
// touching the two save files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "support/BattleField.h"
#include "support/MapSession.h"
#include "lab/Lab.h"
#include "platform/UI.h"
#include "enemies/FinalBoss.h"
#include "pools/EnemyPull.h"
#include "settings/DifficultyChooser.h"
#include "settings/Settings.h"

namespace {

using support::DataDir;

// Each call plays one frame in a session of its own and returns a copy of the tables. The session
// is gone on return, so two calls can be compared without both battles being alive at once.
nlohmann::json tablesOf(int sub, const std::string& difficulty, bool tutor = false) {
    lab::Options o;
    o.sub = sub;
    o.tutor = tutor;
    o.difficulty = difficulty;
    lab::Session s(o);
    s.run(1);
    nlohmann::json t = lab::tables(s);
    // The difficulty the battle really runs at, which may differ from the one asked for: a
    // tutorial asked for "relaxed" reports "classic".
    t["difficultyOfBattle"] = s.state()["difficulty"];
    return t;
}

// Relaxed's values as the codex prints them.
struct Scaling {
    int sub;
    // Hit points are multiplied by factor and cut to a whole number.
    float factor;
    int mana;
    // The expected energyToNextUnitAddStep itself, not a multiplier; Classic's is 11.
    int step;
};

class RelaxedTable : public ::testing::TestWithParam<Scaling> {};

// The tables Relaxed may change are checked against their rule, then removed from both sides, and
// whatever is left must be equal. If Relaxed is made to change another table, this fails until
// that table gets its own check and its key joins the list below.
TEST_P(RelaxedTable, ScalesEveryRegularEnemyOnceAndLeavesEveryOtherTable) {
    const auto [sub, factor, mana, step] = GetParam();
    nlohmann::json classic = tablesOf(sub, "classic");
    nlohmann::json relaxed = tablesOf(sub, "relaxed");
    EXPECT_EQ(classic["difficultyOfBattle"], "classic");
    EXPECT_EQ(relaxed["difficultyOfBattle"], "relaxed");

    // The indices run location, sub-location, wave row, level, so c[w][k] is one enemy level in
    // one wave row of the village being played.
    const auto& c = classic["regularEnemyHPForAllLocations"][0][sub];
    const auto& r = relaxed["regularEnemyHPForAllLocations"][0][sub];
    for (int w = 0; w < 7; ++w)
        for (int k = 0; k < 4; ++k) {
            // The cast drops the fraction: 3468 x 0.4 = 1387.2 gives 1387. Scaling the table twice
            // would give 554, so the exact comparison also catches a second pass. The floor of 1
            // keeps a tiny entry from becoming an enemy with no hit points.
            const int expected = std::max(1, static_cast<int>(factor * c[w][k].get<float>()));
            EXPECT_EQ(r[w][k].get<int>(), expected) << "wave " << w << " level " << k;
        }
    for (int w = 0; w < 7; ++w)
        EXPECT_EQ(relaxed["regularEnemyEnergy"][w].get<int>(), mana * classic["regularEnemyEnergy"][w].get<int>());
    EXPECT_EQ(classic["energyToNextUnitAddStep"], 11);
    EXPECT_EQ(relaxed["energyToNextUnitAddStep"], step);
    for (const char* key :
         {"regularEnemyHPForAllLocations", "difficultyOfBattle", "regularEnemyEnergy", "energyToNextUnitAddStep"}) {
        classic.erase(key);
        relaxed.erase(key);
    }
    // A whole-document comparison, so a table added to or missing from one side fails as well as a
    // changed number.
    EXPECT_EQ(classic, relaxed);
}

INSTANTIATE_TEST_SUITE_P(Villages, RelaxedTable,
                         ::testing::Values(Scaling{0, 0.6f, 2, 5}, Scaling{1, 0.4f, 2, 5}, Scaling{2, 0.4f, 2, 4}));

// A plain TEST does not use the RelaxedTable fixture. The parameterised cases are registered as
// Villages/RelaxedTable, so the shared name does not mix the two suites.
TEST(RelaxedTable, PrintedValuesScaledAndTheSmallestEntryStaysAtOne) {
    // Sub-location 1 is played, yet the rows of all three villages are looked at: the scaling
    // covers the whole table, each village by its own factor, whichever one is played.
    nlohmann::json t = tablesOf(1, "relaxed");
    EXPECT_EQ(t["regularEnemyHPForAllLocations"][0][0][0][0], 10);    // 17 x 0.6
    EXPECT_EQ(t["regularEnemyHPForAllLocations"][0][1][6][3], 1387);  // 3468 x 0.4
    EXPECT_EQ(t["regularEnemyHPForAllLocations"][0][2][6][3], 1540);  // 3850 x 0.4

    // A tiny table of one location, two sub-locations, one wave row and four levels, so the
    // scaling has to go by the sizes of the vectors it finds.
    CommonData data;
    data.regularEnemyHPForAllLocations.assign(1,
                                              std::vector<std::vector<std::vector<int>>>(
                                                  2, std::vector<std::vector<int>>(1, std::vector<int>{1, 2, 3, 100})));
    // The first sub-location takes 0.6 and the second 0.4. With 0.6, 1 becomes 0.6, is cut to 0
    // and raised to 1, while 3 becomes 1.8 and is cut to 1. With 0.4, 2 becomes 0.8 and is also
    // raised from 0 to 1.
    data.scaleRegularEnemyHPForRelaxed();
    EXPECT_EQ(data.regularEnemyHPForAllLocations[0][0][0], (std::vector<int>{1, 1, 1, 60}));
    EXPECT_EQ(data.regularEnemyHPForAllLocations[0][1][0], (std::vector<int>{1, 1, 1, 40}));
}

// The setting is overruled in the tutorial, so both documents must match in full, the reported
// difficulty included.
TEST(RelaxedTable, TheTutorialKeepsThePrintedValues) {
    nlohmann::json classic = tablesOf(0, "classic", true);
    nlohmann::json relaxed = tablesOf(0, "relaxed", true);
    EXPECT_EQ(relaxed["difficultyOfBattle"], "classic");
    EXPECT_EQ(classic, relaxed);
}

class RelaxedBosses : public support::EnemyField {
protected:
    // Replaces the base fixture's start with a Relaxed battle in sub-location 1, seed 5; the row
    // checked below belongs to that village.
    void SetUp() override { session = support::startBattle(1, 5, "relaxed"); }
};

TEST_F(RelaxedBosses, TakeTheirHitPointsFromTheScaledRows) {
    // Village 2, wave row 1: 68 168 315 526 scaled by 0.4 give 27 67 126 210.
    ASSERT_EQ(data().regularEnemyHPForAllLocations[0][1][1], (std::vector<int>{27, 67, 126, 210}));
    // Sets up a copy, leaving the pool's template as it was, and reads its hit points before
    // another frame runs, so nothing in the battle can have lowered them.
    auto spawn = [&](GameObject* templ, int level) {
        GameObject* o = scene().instantiate(*templ);
        o->setActive(false);
        auto* e = o->getComponent<EnemyUnit>();
        aw()->commonEnemyUnitSettings(e, level, 1, 0);
        return e->HP;
    };
    // 430 is the sum of the scaled row, 27 + 67 + 126 + 210, so a mini boss has ten times the
    // row's average: 4300 / 4 = 1075. Multiplying first matters, as 430 / 4 alone would be cut to
    // 107. Scaling the boss again on top of its row would give 430.
    EXPECT_EQ(spawn(EnemyPull::current->Location01MiniBoss[0], 10), 430 * 10 / 4);
    // The final boss takes twenty times the same average, 8600 / 4 = 2150.
    EXPECT_EQ(spawn(EnemyPull::current->FinalBoss01, 100), 430 * 20 / 4);
}

// The numbers are read off the pool's template; no boss is spawned and no shot is timed here.
TEST(FinalBossesOfTheThirdVillage, FireThreeShotsEveryEightSecondsAndKeepTheirWalls) {
    auto s = support::startBattle(2, 5);
    auto* boss = EnemyPull::current->FinalBoss02->getComponent<FinalBoss02>();
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(boss->superHitTime, 8.0f);
    EXPECT_EQ(boss->countOfContinuousSuperHits, 3);
    EXPECT_FLOAT_EQ(boss->startSuperHitTime, 4.0f);
    EXPECT_EQ(boss->HPOfWall, 10);
}

// ---- The choice on the map ------------------------------------------------------------------

DifficultyChooser* chooser(lab::Session& s) {
    // Null when the current scene has no such object or the object lacks the component, so the
    // callers use it while the map is up.
    GameObject* o = s.scene()->findObject("DifficultyChooser");
    return o ? o->getComponent<DifficultyChooser>() : nullptr;
}

// Two program runs share one data folder. The inner scope ends the first session before the second
// starts, so the choice has to pass from one to the other.
TEST(DifficultyChoice, IsAskedOnceOnTheMapAndSurvivesARestartOfTheProgram) {
    DataDir dir;
    support::writeData(dir, 0, 1, true);
    {
        auto s = support::startProgram(dir, 3, "");
        s->run(2);
        ASSERT_NE(chooser(*s), nullptr);
        EXPECT_TRUE(chooser(*s)->questionPanel->activeInHierarchy());
        EXPECT_FALSE(Settings::values.difficultyChosen);
        ASSERT_TRUE(s->press("chooseRelaxedButton"));
        s->run(1);
        EXPECT_FALSE(chooser(*s)->questionPanel->activeInHierarchy());
        s->app().quit();
    }
    auto s = support::startProgram(dir, 4, "");
    s->run(2);
    EXPECT_FALSE(chooser(*s)->questionPanel->activeInHierarchy());
    // Entry 1 of the selector is Relaxed.
    EXPECT_EQ(chooser(*s)->selector->value(), 1);
    EXPECT_EQ(s->state()["settings"]["difficulty"], "relaxed");

    // The battle chosen on the map plays by it.
    support::tapWorld(*s, support::villageAt(1));
    ASSERT_TRUE(support::runUntilScene(*s, scenes::kBattle));
    s->run(2);
    // This is the difficulty of the running battle, a separate entry from the setting checked
    // above; the two must agree once a battle starts from the map.
    EXPECT_EQ(s->state()["difficulty"], "relaxed");
    EXPECT_EQ(CommonData::instance->regularEnemyHPForAllLocations[0][1][6][3], 1387);  // 3468 x 0.4
}

// The folder gets no save data here, unlike in the other tests of the choice, so the program
// starts as for a new player.
TEST(DifficultyChoice, TheStoryRunsFirstAndTheQuestionWaitsForTheMap) {
    DataDir dir;
    auto s = support::startProgram(dir, 3, "");
    s->run(5);
    EXPECT_TRUE(support::map().storyCanvas->activeInHierarchy());
    EXPECT_FALSE(chooser(*s)->questionPanel->activeInHierarchy());
}

TEST(DifficultyChoice, ALostBattleShowsTheHintUntilThePlayerChangesTheSetting) {
    DataDir dir;
    support::writeData(dir, 0, 0, true);
    {
        auto s = support::startProgram(dir, 3, "");
        ASSERT_TRUE(s->press("chooseClassicButton"));
        support::tapWorld(*s, support::villageAt(0));
        ASSERT_TRUE(support::runUntilScene(*s, scenes::kBattle));
        s->run(2);
        EXPECT_EQ(s->state()["difficulty"], "classic");
        // The program quits with no frame in between, so the loss must be remembered without the
        // player ever going back to the map.
        GameController::instance->EndGame(false);
        s->app().quit();
    }
    auto s = support::startProgram(dir, 4, "");
    s->run(2);
    EXPECT_TRUE(chooser(*s)->hintObject->activeInHierarchy());
    EXPECT_EQ(chooser(*s)->hintText->text, "Too hard? Try Relaxed");
    // It looks like a button and is one: a tap on it opens the selector.
    EXPECT_FALSE(chooser(*s)->selector->isOpen());
    GameObject* hint = chooser(*s)->hintObject;
    // The tap goes through the screen, with the hint's centre converted from canvas pixels by its
    // own scaler, so the hint must really receive touches where it is drawn.
    s->tap(ui::canvasToScreen(hint->getComponent<UIRect>()->rect().center(), ui::scalerOf(hint)), false);
    s->run(2);
    EXPECT_TRUE(chooser(*s)->selector->isOpen());
    chooser(*s)->selector->choose(1);
    // No frame runs after the choice: the hint has to go at once, within the selector's own
    // change.
    EXPECT_FALSE(chooser(*s)->hintObject->activeInHierarchy());
    EXPECT_EQ(Settings::values.difficulty, Difficulty::Relaxed);
}

// The hint offers Relaxed to a player who lost on Classic; a player who lost on Relaxed already
// plays it, so the map says nothing.
struct LossCase {
    const char* answer;  // the question's button
    // Expected both on returning to the map and after the next program start.
    bool hint;
};

class LostBattle : public ::testing::TestWithParam<LossCase> {};

TEST_P(LostBattle, ShowsTheHintOnlyAfterALossOnClassic) {
    DataDir dir;
    support::writeData(dir, 0, 0, true);
    {
        auto s = support::startProgram(dir, 3, "");
        ASSERT_TRUE(s->press(GetParam().answer));
        support::tapWorld(*s, support::villageAt(0));
        ASSERT_TRUE(support::runUntilScene(*s, scenes::kBattle));
        s->run(2);
        GameController::instance->EndGame(false);
        // The way back may be the end message's button or the report's, which appears later. The
        // second press is tried only if the first one fails.
        ASSERT_TRUE(s->press("backToMenu") || s->press("reportMapButton"));
        ASSERT_TRUE(support::runUntilScene(*s, scenes::kMap));
        s->run(2);
        EXPECT_EQ(chooser(*s)->hintObject->activeInHierarchy(), GetParam().hint) << "back on the map";
        s->app().quit();
    }
    auto s = support::startProgram(dir, 4, "");
    s->run(2);
    EXPECT_EQ(chooser(*s)->hintObject->activeInHierarchy(), GetParam().hint) << "the next start";
}

// The case names come from the hint flag, and gtest needs them unique, so a further case with the
// same flag would need another naming rule.
INSTANTIATE_TEST_SUITE_P(DifficultyChoice, LostBattle,
                         ::testing::Values(LossCase{"chooseClassicButton", true},
                                           LossCase{"chooseRelaxedButton", false}),
                         [](const auto& info) { return std::string(info.param.hint ? "classic" : "relaxed"); });

// ---- A bad settings file --------------------------------------------------------------------

class BadSettingsFile : public ::testing::TestWithParam<std::string> {};

TEST_P(BadSettingsFile, MeansClassicAndLeavesTheSaveFilesAlone) {
    DataDir dir;
    support::writeData(dir, 0, 2, true);
    support::writePref(dir, 1);
    support::writeRaw(dir.file("Settings.art"), GetParam());
    // Taken after the folder is prepared and before the program starts, so the comparison at the
    // end covers the whole run, quitting included, byte for byte.
    const std::string data = support::readRaw(dir.data()), pref = support::readRaw(dir.pref());
    {
        auto s = support::startProgram(dir, 3, "");
        s->run(2);
        EXPECT_EQ(Settings::values.difficulty, Difficulty::Classic);
        EXPECT_EQ(s->state()["settings"]["difficulty"], "classic");
        s->app().quit();
    }
    EXPECT_EQ(support::readRaw(dir.data()), data);
    EXPECT_EQ(support::readRaw(dir.pref()), pref);
}

// Besides blank and unscrambled content, the cases hold well-formed records with a value just
// outside 0 to 1, a word for a number, or no value. The last one passes its length, 10, because
// the string would otherwise end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Contents, BadSettingsFile,
    ::testing::Values(std::string(), std::string("\n\n   \n"), std::string("difficulty 1\n"),  // not scrambled
                      support::scramble("difficulty 2") + "\n", support::scramble("difficulty -1") + "\n",
                      support::scramble("difficulty one") + "\n", support::scramble("difficulty") + "\n",
                      std::string("\xff\xfe\x00garbage", 10)));

TEST(SettingsFile, AGoodFileIsReadAndARunWritesItInTheSameScrambledForm) {
    DataDir dir;
    support::writeData(dir, 0, 0, true);
    support::writeRaw(dir.file("Settings.art"),
                      support::scramble("difficulty 1") + "\n" + support::scramble("difficultyChosen True") + "\n");
    {
        auto s = support::startProgram(dir, 3, "");
        s->run(2);
        EXPECT_EQ(Settings::values.difficulty, Difficulty::Relaxed);
        EXPECT_FALSE(chooser(*s)->questionPanel->activeInHierarchy());
        s->app().quit();
    }
    const auto records = support::records(dir.file("Settings.art"));
    // Each record is searched for on its own, so their order and any further settings in the file
    // do not matter.
    EXPECT_NE(std::find(records.begin(), records.end(), "difficulty 1"), records.end());
    EXPECT_NE(std::find(records.begin(), records.end(), "difficultyChosen True"), records.end());
}

}  // namespace
