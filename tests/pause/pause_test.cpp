// Pause and game speed in real headless battles, driven as a player drives them: the pause
// button and the panel's buttons, the keys and the window's focus. A paused battle advances
// nothing and goes on exactly where it stopped; a battle at x2 or x3 is the battle at x1 given
// the same presses at the same game times.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/GameParams.h"
#include "castle/CastleTiles.h"
#include "enemies/AttackWaves.h"
#include "support/MapSession.h"
#include "heroes/PlayerUnit.h"
#include "lab/Lab.h"
#include "lab/RunUntil.h"
#include "pause/PauseController.h"
#include "pause/PauseTexts.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "flow/SceneIndex.h"

namespace {

// Real battles run in lab::Session objects, steered by named presses, scheduled keys, finger paths
// or a loss of focus, and advanced by run in drawn frames. The checks rest on determinism: the
// same seed with the same input at the same game frames must give equal states, so two sessions
// played in different ways can be compared as whole JSON values. gameState first drops what may
// rightly differ, and difference shows where two states part. The battle's objects and the game's
// frame count are reached through globals, so what a test needs from one session is read before
// the next one starts.
lab::Options battle(int sub, uint64_t seed, int speed = 1) {
    lab::Options o;
    o.sub = sub;
    o.seed = seed;
    o.speed = speed;
    return o;
}

// What the game holds, without how it was reached (drawn frames, the speed, the panels).
nlohmann::json gameState(lab::Session& s) {
    nlohmann::json j = s.state();
    // The speed tests compare 1200 drawn frames at x3 with 3600 at x1, so a drawn-frame counter
    // left in would make equal battles differ. The "paused" flag stays in, so both states compared
    // must be taken in the same pause condition.
    for (const char* k : {"frame", "gameSpeed", "panels", "saveFiles", "replay"}) j.erase(k);
    return j;
}

// Dereferences the global without a check, so call it only while a battle with its PauseController
// is loaded.
PauseController& pc() { return *PauseController::instance; }

// Where two states part, as a JSON patch (short enough to read in a failure).
std::string difference(const nlohmann::json& a, const nlohmann::json& b) {
    // The patch lists the steps that turn a into b, so callers pass the expected state first and
    // the message reads as what went wrong from there.
    const std::string d = nlohmann::json::diff(a, b).dump();
    return d.size() > 1500 ? d.substr(0, 1500) + "..." : d;
}

// Heroes on every tile the castle can have at the start, so the first wave is beaten.
void garrison(lab::Session& s) {
    // The results of the presses are ignored on purpose: a press that is refused leaves the battle
    // as it is. Both sessions of a comparison must call this at the same point, since the presses
    // are part of the input that has to match.
    for (int i = 0; i < 8; ++i) {
        s.press("addCastleTileButton");
        s.press("addUnitButton");
        s.press("addUnitButton");
    }
}

// Paused for `drawnFrames`: nothing the game holds changes, then it runs on.
void holdStill(lab::Session& s, int drawnFrames) {
    // Needs a running battle and leaves it running. The reference state is taken after the press,
    // so "paused" is true in both snapshots and any other difference is something that moved
    // during the pause.
    ASSERT_TRUE(s.press("pauseButton"));
    const nlohmann::json held = gameState(s);
    ASSERT_TRUE(held["paused"]);
    s.run(drawnFrames);
    const nlohmann::json later = gameState(s);
    EXPECT_EQ(later, held) << "nothing moves in a pause: " << difference(held, later);
    EXPECT_TRUE(s.state()["panels"]["pausePanel"]);
    ASSERT_TRUE(s.press("resumeButton"));
}

// Two sessions get the same seed and the same garrison. The first is held twice for 900 drawn
// frames, once in mid-wave and once between waves; the second is never paused and runs to the same
// game frame. Their states must then be equal, which catches a timer that ran on in the pause as
// well as one that lost a frame on resuming.
TEST(Pause, APausedBattleAdvancesNothingAndGoesOnExactlyWhereItStopped) {
    unsigned long end = 0;
    nlohmann::json paused, twin;
    {
        lab::Session s(battle(0, 7));
        garrison(s);
        // Mid-wave: enemies walking, heroes' cadences running, the mega attack's slider filling.
        s.run(700);
        const nlohmann::json midWave = gameState(s);
        // Guards against an empty comparison: with no enemies on the field and an empty slider, a
        // pause that froze nothing could still look right.
        ASSERT_GT(midWave["enemyUnitsAll"].size(), 10u);
        ASSERT_GT(midWave["bonusFillSlider"]["value"].get<float>(), 0.0f);
        holdStill(s, 900);
        // The wave pause: its timer and the alert's fill.
        ASSERT_GT(lab::runUntil(s, "pause", 60 * 120), 0);
        s.run(20);
        ASSERT_LT(s.state()["AttackWaves"]["attackWavePauseTimer"].get<float>(), 12.0f);
        holdStill(s, 900);
        s.run(600);
        paused = gameState(s);
        // Counts game frames, which stand still in a pause, so the twin reaches this number
        // without the 1800 frames drawn during the two holds. It is read before the block ends,
        // because the next session has its own battle behind the same global.
        end = Time::frameCount();
    }
    {
        lab::Session s(battle(0, 7));
        garrison(s);
        while (Time::frameCount() < end) s.run(1);
        twin = gameState(s);
    }
    EXPECT_FALSE(paused["paused"]);
    EXPECT_EQ(paused, twin) << "the paused battle is the unpaused one, later: " << difference(twin, paused);
}

TEST(Pause, TheButtonsInTheTopBarCoverNothingOfTheBattlesOwn) {
    lab::Session s(battle(0, 2));
    s.run(1);
    // Uses EXPECT because ASSERT can't be used in a function that returns a value. A path that is
    // not found fails the test by that check and yields an empty Rect instead of a null
    // dereference.
    auto rectOf = [&s](const std::string& path) {
        GameObject* o = s.scene()->findObject(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->getComponent<UIRect>()->rect() : Rect{};
    };
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: with a
    // at x 0 and width 100, and b at x 100, the test 100 < 0 + 100 is false.
    auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    const Rect mine[] = {rectOf("Canvas/pauseButton"), rectOf("Canvas/speedButton")};
    for (const char* theirs :
         {"Canvas/WavesLeft", "Canvas/DifficultyBadge", "Canvas/MegaAttack/Frame", "Canvas/MegaAttack/bonusHitButton",
          "Canvas/MegaAttack/bonusFillSlider", "Canvas/MegaAttack/ReadyPlate"})
        for (const Rect& r : mine) EXPECT_FALSE(overlap(r, rectOf(theirs))) << theirs;
    // The alert is taken from the AttackWaves component that owns the pointer, not by a path like
    // the others.
    GameObject* alert = s.scene()->findObject("AttackWaves")->getComponent<AttackWaves>()->attackPauseAlertButtonUp;
    for (const Rect& r : mine)
        EXPECT_FALSE(overlap(r, alert->getComponent<UIRect>()->rect())) << "the upper wave alert";
    for (const Rect& r : mine) {
        EXPECT_GE(r.x, 0.0f);
        EXPECT_LE(r.y + r.h, 2340.0f);
    }
    EXPECT_FALSE(overlap(mine[0], mine[1]));
}

TEST(Pause, WhilePausedPressesOnTheBattleDoNothing) {
    lab::Session s(battle(0, 4));
    s.run(30);
    // The hero must be summoned before the pause: the drag further down needs one to grab, and in
    // the pause the summon button takes no press.
    ASSERT_TRUE(s.press("addUnitButton"));
    s.run(5);
    ASSERT_TRUE(s.press("pauseButton"));
    const nlohmann::json held = gameState(s);
    EXPECT_FALSE(s.press("addUnitButton")) << "the button lies under the pause panel";
    EXPECT_FALSE(s.press("poweUpUnits:0"));
    // A finger on the summon button and a drag of the hero just summoned.
    const auto* summon = GameController::instance->addUnitButton->gameObject()->getComponent<UIRect>();
    // The rect is in canvas units, 2340 high, while the tap takes screen pixels. On a screen 1170
    // high the factor is 0.5, so a centre at (200, 400) is tapped at (100, 200). This goes to the
    // place itself, where press refuses a covered button by name.
    s.tap(summon->rect().center() * (static_cast<float>(Screen::height()) / 2340.0f), false);
    CastleTiles* tile = nullptr;
    for (CastleTiles* t : CommonData::instance->castleTiles)
        if (t->_playerUnit) tile = t;
    ASSERT_NE(tile, nullptr);
    lab::FingerPath drag;
    drag.world = true;
    // The finger lands on the hero three frames from now, reaches (0, -12) six frames later and
    // rests there for three more. The 30 frames run afterwards cover the whole path, so a drag
    // that took hold would show in the final state.
    drag.points = {{s.frame() + 3, tile->_playerPosition}, {s.frame() + 9, {0, -12}}, {s.frame() + 12, {0, -12}}};
    s.scheduleFinger(drag);
    s.run(30);
    EXPECT_EQ(gameState(s), held);
}

// The pause itself lets a held hero go: once the battle runs again it glides back to its tile,
// though the finger that held it has not been lifted.
TEST(Pause, AHeroHeldByAFingerGoesBackToItsTileWhenTheBattlePauses) {
    lab::Session s(battle(0, 4));
    s.run(30);
    ASSERT_TRUE(s.press("addUnitButton"));
    s.run(5);
    ASSERT_EQ(CommonData::instance->playerUnits.size(), 1u);
    PlayerUnit* hero = CommonData::instance->playerUnits[0];
    const Vec2 start = hero->_unitStartPosition;
    // Six units above the tile is far enough from the start that the final check within 0.01 can't
    // pass with the hero still held.
    const Vec2 held = start + Vec2{0.0f, 6.0f};
    lab::FingerPath finger;
    finger.world = true;
    const int down = s.frame() + 2;
    // The last point keeps the finger down until frame down + 400. After the 12 frames that
    // follow, the clock stands at down + 10, past the arrival at down + 6. The 20 paused and 120
    // resumed frames bring it to about down + 150, well before the finger lifts, so the hero's
    // return can't be credited to a release.
    finger.points = {{down, start}, {down + 6, held}, {down + 400, held}};
    s.scheduleFinger(finger);
    s.run(12);
    ASSERT_LT((hero->transform().position() - held).magnitude(), 0.01f) << "the finger holds the hero";
    ASSERT_TRUE(s.press("pauseButton"));
    s.run(20);
    ASSERT_TRUE(s.press("resumeButton"));
    s.run(120);
    ASSERT_LT(s.frame(), down + 400) << "the finger is still down";
    EXPECT_LT((hero->transform().position() - start).magnitude(), 0.01f) << "back on its tile";
    // The tile position must be unchanged too: a hero dropped on another tile could also come to
    // rest, but with a new start position.
    EXPECT_EQ(hero->_unitStartPosition, start);
}

TEST(Pause, LosingTheFocusPausesTheBattleUntilThePlayerResumes) {
    lab::Session s(battle(0, 3));
    s.run(30);
    // The loss is only scheduled here and takes effect in the frame run next. Game time is then
    // compared across 600 drawn frames, and must grow again within one frame of resuming.
    s.scheduleFocusLoss();
    s.run(1);
    EXPECT_TRUE(pc().isPaused());
    EXPECT_TRUE(s.state()["panels"]["pausePanel"]);
    const float time = s.state()["time"];
    s.run(600);  // focus back or not: it stays paused
    EXPECT_TRUE(pc().isPaused());
    EXPECT_EQ(s.state()["time"], time);
    ASSERT_TRUE(s.press("resumeButton"));
    s.run(1);
    EXPECT_FALSE(pc().isPaused());
    EXPECT_GT(s.state()["time"].get<float>(), time);
}

// Keys and buttons in turn, and what they leave.
struct Control {
    // Becomes the suffix of the test's name, so it has to be unique within the suite and hold
    // letters, digits or underscores only.
    const char* name;
    std::vector<std::string> steps;  // "key:space", "press:pauseButton", ...
    bool paused;
    bool pausePanel;
    bool settingsPanel;
    int speed;
};

class Controls : public ::testing::TestWithParam<Control> {};

TEST_P(Controls, LeaveTheBattleAsAPlayerExpects) {
    const Control& c = GetParam();
    lab::Session s(battle(0, 5));
    s.run(10);
    for (const std::string& step : c.steps) {
        // Cuts at the first colon, so a button name may hold one itself: "press:poweUpUnits:0"
        // would give "poweUpUnits:0". Steps that don't start with "key:" are taken as presses.
        const std::string what = step.substr(step.find(':') + 1);
        if (step.rfind("key:", 0) == 0) {
            // Names not listed fall through to Digit3, so a row that uses a new key needs its own
            // branch here.
            const Key k = what == "space"    ? Key::Space
                          : what == "p"      ? Key::P
                          : what == "escape" ? Key::Escape
                          : what == "1"      ? Key::Digit1
                          : what == "2"      ? Key::Digit2
                                             : Key::Digit3;
            // A scheduled key acts in the next frame. Running one frame per step also keeps two
            // keys in a row, such as space and space, from landing in the same frame.
            s.scheduleKey(k);
            s.run(1);
        } else {
            EXPECT_TRUE(s.press(what)) << what;
            s.run(1);
        }
    }
    const nlohmann::json st = s.state();
    EXPECT_EQ(st["paused"], c.paused);
    EXPECT_EQ(st["panels"]["pausePanel"], c.pausePanel);
    EXPECT_EQ(st["panels"]["settingsPanel"], c.settingsPanel);
    EXPECT_EQ(st["gameSpeed"], c.speed);
    EXPECT_EQ(st["panels"]["speedText"], "\u00D7" + std::to_string(c.speed));
}

// After the steps come the expected pause, pause panel, settings panel and speed. The speed button
// goes 1, 2, 3 and back to 1, so two presses give 3 and three give 1, while a digit sets its speed
// directly: 3 then 2 ends at 2. Escape steps back one panel at a time, whereas space resumes even
// from the settings.
INSTANTIATE_TEST_SUITE_P(
    Pause, Controls,
    ::testing::Values(Control{"SpacePauses", {"key:space"}, true, true, false, 1},
                      Control{"SpaceAgainResumes", {"key:space", "key:space"}, false, false, false, 1},
                      Control{"PPausesAndSpaceResumes", {"key:p", "key:space"}, false, false, false, 1},
                      Control{"EscapeOpensThePanel", {"key:escape"}, true, true, false, 1},
                      Control{"EscapeClosesIt", {"key:escape", "key:escape"}, false, false, false, 1},
                      Control{"EscapeLeavesTheSettingsForThePausePanel",
                              {"press:pauseButton", "press:settingsButton", "key:escape"},
                              true,
                              true,
                              false,
                              1},
                      Control{"BackDoesTheSame",
                              {"press:pauseButton", "press:settingsButton", "press:settingsBackButton"},
                              true,
                              true,
                              false,
                              1},
                      Control{"ResumeFromTheSettingsClosesEverything",
                              {"press:pauseButton", "press:settingsButton", "key:space"},
                              false,
                              false,
                              false,
                              1},
                      Control{
                          "TheSpeedButtonCycles", {"press:speedButton", "press:speedButton"}, false, false, false, 3},
                      Control{"AndComesBackToOne",
                              {"press:speedButton", "press:speedButton", "press:speedButton"},
                              false,
                              false,
                              false,
                              1},
                      Control{"DigitsSetTheSpeed", {"key:3", "key:2"}, false, false, false, 2},
                      Control{"EvenWhilePaused", {"key:space", "key:3"}, true, true, false, 3}),
    [](const auto& info) { return std::string(info.param.name); });

class Speed : public ::testing::TestWithParam<int> {};

// With k = 3, 1200 drawn frames must equal 3600 frames at x1. A step that ran once per drawn frame
// instead of once per game frame would make the two states part.
TEST_P(Speed, NFramesAtSpeedKAreTheBattleOfKNFramesAtNormalSpeed) {
    const int k = GetParam();
    nlohmann::json fast, normal;
    {
        lab::Session s(battle(2, 11, k));
        s.run(1200);
        fast = gameState(s);
    }
    {
        lab::Session s(battle(2, 11));
        s.run(1200 * k);
        normal = gameState(s);
    }
    // Without enemies on the field the equality would say little about movement or attacks.
    EXPECT_GT(normal["enemyUnitsAll"].size(), 0u);
    EXPECT_EQ(fast, normal) << difference(normal, fast);
}

TEST_P(Speed, TheSamePressesAtTheSameGameTimesGiveTheSameBattle) {
    const int k = GetParam();
    // Drawn frames at x k; the same game time is k times as many frames at x1.
    const std::vector<std::pair<int, std::string>> presses = {
        {20, "addUnitButton"},  {40, "addUnitButton"},  {60, "addCastleTileButton"},       {80, "addUnitButton"},
        {300, "poweUpUnits:1"}, {450, "addUnitButton"}, {600, "interruptAttackWavePause"}, {700, "bonusHitButton"},
        {800, "addUnitButton"}, {1000, "poweUpUnits:3"}};
    // Speed and factor trade places between the two calls, so their product is k both times. At k
    // = 3 the press listed at frame 300 comes at drawn frame 300 of the fast battle and at 900 of
    // the normal one, both game frame 900; the runs last 1400 and 4200 drawn frames.
    auto play = [&](int speed, int factor) {
        lab::Session s(battle(0, 21, speed));
        for (const auto& [frame, name] : presses) s.schedulePress(name, frame * factor);
        s.run(1400 * factor);
        return gameState(s);
    };
    const nlohmann::json fast = play(k, 1);
    const nlohmann::json normal = play(1, k);
    EXPECT_GT(normal["playerUnits"].size(), 0u);
    EXPECT_EQ(fast, normal) << difference(normal, fast);
}

INSTANTIATE_TEST_SUITE_P(Pause, Speed, ::testing::Values(2, 3),
                         [](const auto& info) { return "x" + std::to_string(info.param); });

TEST(Pause, RestartBringsAFreshBattleOfTheSameVillageAndDifficultyAtNormalSpeed) {
    lab::Options o = battle(2, 5, 3);
    o.difficulty = "relaxed";
    nlohmann::json fresh;
    {
        // Records what an untouched battle with these options holds, as the measure for the one
        // that is restarted.
        lab::Session s(o);
        fresh = s.state();
    }
    lab::Session s(o);
    s.press("addUnitButton");
    s.press("addCastleTileButton");
    s.run(400);
    // The energy must have moved away from its starting value, or the later check could not tell a
    // fresh battle from the old one.
    ASSERT_NE(s.state()["energy"], fresh["energy"]);
    ASSERT_TRUE(s.press("pauseButton"));
    ASSERT_TRUE(s.press("restartButton"));
    ASSERT_TRUE(s.press("restartYesButton"));
    std::vector<int> passed;
    // This frame lets the restart begin. Without it the wait for the battle scene could be met at
    // once by the old battle, which is still the active scene right after the press.
    s.run(1);
    ASSERT_TRUE(support::runUntilScene(s, scenes::kBattle, &passed));
    EXPECT_EQ(passed, (std::vector<int>{scenes::kLoading, scenes::kBattle})) << "through the loading screen";
    s.run(1);
    const nlohmann::json now = s.state();
    EXPECT_EQ(now["subLocation"], 2);
    EXPECT_EQ(now["difficulty"], "relaxed");
    EXPECT_EQ(now["energy"], fresh["energy"]);
    EXPECT_EQ(now["playerUnits"].size(), 0u);
    EXPECT_EQ(now["castlePointsWithNoUnits"].size(), fresh["castlePointsWithNoUnits"].size());
    EXPECT_EQ(now["AttackWaves"]["totalWavesLeft"], fresh["AttackWaves"]["totalWavesLeft"]);
    EXPECT_FALSE(now["paused"]);
    // The options asked for x3, so this also shows that their speed is not carried into the
    // restarted battle.
    EXPECT_EQ(now["gameSpeed"], 1) << "every new battle starts at x1";
    EXPECT_FALSE(GameParams::isTutor);
}

// Restart throws the battle away: it asks once first, and only its Yes restarts.
TEST(Pause, RestartAsksOnceAndOnlyAYesRestarts) {
    lab::Session s(battle(0, 5));
    s.press("addUnitButton");
    s.run(120);
    const nlohmann::json before = gameState(s);
    // The same round is played with both ways of saying no. The string serves as the label in
    // failure messages and picks the branch below; it is not parsed like the steps of Control.
    for (const std::string no : {"press:restartNoButton", "key:escape"}) {
        ASSERT_TRUE(s.press("pauseButton"));
        ASSERT_TRUE(s.press("restartButton"));
        s.run(1);
        nlohmann::json st = s.state();
        EXPECT_TRUE(st["panels"]["restartQuestion"]) << no;
        EXPECT_FALSE(st["panels"]["pausePanel"]) << "the question stands in its place";
        EXPECT_EQ(pc().restartQuestionText->text, pauseText::restartQuestion());
        // press returns false for a button that can't be reached, so here a refusal is the
        // expected result.
        EXPECT_FALSE(s.press("resumeButton")) << "the panel under the question takes no press";
        if (no == "key:escape") s.scheduleKey(Key::Escape);
        else ASSERT_TRUE(s.press("restartNoButton"));
        s.run(1);
        st = s.state();
        EXPECT_FALSE(st["panels"]["restartQuestion"]) << no;
        EXPECT_TRUE(st["panels"]["pausePanel"]) << no << ": back to the pause panel";
        EXPECT_EQ(support::sceneIndex(s), scenes::kBattle);
        EXPECT_EQ(gameState(s)["playerUnits"], before["playerUnits"]) << no << ": the battle is kept";
        // Each round ends with the battle running, because the next one opens with the pause
        // button.
        ASSERT_TRUE(s.press("resumeButton"));
    }
    // Space resumes from the question too; the next pause shows the panel, not the question.
    ASSERT_TRUE(s.press("pauseButton"));
    ASSERT_TRUE(s.press("restartButton"));
    s.scheduleKey(Key::Space);
    s.run(1);
    EXPECT_FALSE(s.state()["paused"]);
    ASSERT_TRUE(s.press("pauseButton"));
    EXPECT_FALSE(s.state()["panels"]["restartQuestion"]);
    EXPECT_TRUE(s.state()["panels"]["pausePanel"]);
}

TEST(Pause, TheRestartQuestionSpeaksEveryLanguage) {
    const char* questions[] = {"Start this battle again", "Начать эту битву заново", "¿Empezar esta batalla"};
    // The number is both the language option and the index of the expected opening, so the order
    // of the array matters: English, Russian, Spanish. Each language gets a session of its own.
    for (int language : {0, 1, 2}) {
        lab::Options o = battle(0, 5);
        o.language = language;
        lab::Session s(o);
        s.run(1);
        ASSERT_TRUE(s.press("pauseButton"));
        ASSERT_TRUE(s.press("restartButton"));
        // rfind with position 0 can match only at the start of the text, so a result of 0 means
        // that it begins with the expected words.
        EXPECT_EQ(pc().restartQuestionText->text.rfind(questions[language], 0), 0u) << pc().restartQuestionText->text;
        EXPECT_EQ(pc().restartYesText->text, pauseText::restartYes());
        EXPECT_EQ(pc().restartNoText->text, pauseText::restartNo());
    }
}

TEST(Pause, MapLeavesTheBattleAsItsBackToMapButtonDoes) {
    // Declared before the session, so it is destroyed after it and the folder's owner outlives the
    // battle that writes there.
    support::DataDir dir;
    lab::Options o = battle(1, 5);
    o.dataDir = dir.path.string();
    lab::Session s(o);
    s.run(60);
    ASSERT_TRUE(s.press("pauseButton"));
    ASSERT_TRUE(s.press("mapButton"));
    std::vector<int> passed;
    ASSERT_TRUE(support::runUntilScene(s, scenes::kMap, &passed));
    // No frame is run between the press and the wait, so the battle itself is still the first
    // scene recorded. The restart test runs one first, and its list begins with the loading
    // screen.
    EXPECT_EQ(passed, (std::vector<int>{scenes::kBattle, scenes::kLoading, scenes::kMap}));
    EXPECT_TRUE(std::filesystem::exists(dir.data())) << "the data file is written as the battle is left";
}

TEST(Pause, TheControlsStepAsideOnceTheBattleHasEnded) {
    lab::Session s(battle(0, 8));
    s.run(5);
    // Ends the battle directly instead of playing it to a loss; the next frame gives the controls
    // the chance to hide.
    GameController::instance->EndGame(false);
    s.run(1);
    EXPECT_FALSE(s.state()["panels"]["pauseButton"]);
    s.scheduleFocusLoss();
    s.scheduleKey(Key::Space);
    s.run(2);
    EXPECT_FALSE(s.state()["paused"]) << "the message panel is the way out";
}

TEST(Pause, ALanguageChosenInTheBattleSaysItsMessagesAgainInIt) {
    lab::Options o;
    o.tutor = true;
    o.seed = 4;
    lab::Session s(o);
    s.run(2);
    ASSERT_TRUE(s.press("tutorProcessor"));  // "Summon heroes!"
    s.run(2);
    ASSERT_EQ(GameController::instance->tutorMessageText->text, "Summon heroes!");
    ASSERT_TRUE(s.press("pauseButton"));
    ASSERT_TRUE(s.press("settingsButton"));
    s.scene()
        ->findObject("settingsCanvas/settingsPanel/SettingsFrame/Rows/languageRow/settingsLanguageDropdown")
        ->getComponent<Dropdown>()
        ->choose(1);
    // One choice in the dropdown must reach texts held by three owners that are already on display
    // or set: the tutorial message of GameController, the title of PauseController and the alert
    // of AttackWaves.
    EXPECT_EQ(GameParams::language, 1);
    EXPECT_EQ(GameController::instance->tutorMessageText->text, "Призови героев!");
    EXPECT_EQ(pc().titleText->text, "Пауза");
    EXPECT_EQ(s.state()["AttackWaves"]["pauseAlertMessageUp"], "Они идут...");
    ASSERT_TRUE(s.press("settingsBackButton"));
    ASSERT_TRUE(s.press("resumeButton"));
    // Saying the message again in the new language must not count as a step: the single press of
    // tutorProcessor left the script at 1, and there it stays.
    EXPECT_EQ(GameController::instance->tutorStep, 1) << "the script goes on where it was";
}

// The tutorial played by game time: its presses land at the same game frames whatever happens
// between them (pauses of any length, changes of speed at frames every speed reaches).
struct TutorialRun {
    nlohmann::json state;
    int step, units, towers, powerUps;
};

// The loop is keyed to the game's frame count, and meddle is called before each step. Presses fire
// on an exact match, so a change of speed must not make the count jump over a listed frame.
// Pausing inside meddle is harmless to the schedule, since drawn frames in a pause leave the count
// where it is.
TutorialRun playTutorial(const std::function<void(lab::Session&, unsigned long)>& meddle) {
    lab::Options o;
    o.tutor = true;
    o.seed = 9;
    lab::Session s(o);
    const std::vector<std::pair<unsigned long, std::string>> presses = {
        {60, "tutorProcessor"},       {120, "addUnitButton"},       {180, "addUnitButton"},
        {240, "addCastleTileButton"}, {264, "addCastleTileButton"}, {288, "addCastleTileButton"},
        {312, "addCastleTileButton"}, {336, "addCastleTileButton"}, {360, "addCastleTileButton"},
        {384, "addCastleTileButton"}, {408, "addCastleTileButton"}, {480, "addUnitButton"},
        {540, "addUnitButton"},       {600, "addUnitButton"}};
    while (Time::frameCount() < 3000) {
        const unsigned long g = Time::frameCount();
        for (const auto& [at, name] : presses)
            if (at == g) s.press(name);
        meddle(s, g);
        s.run(1);
    }
    GameController& gc = *GameController::instance;
    // The result is copied out while the session still exists; its battle goes when this function
    // returns.
    return {gameState(s), gc.tutorStep, gc.tutorAddUnitCount, gc.tutorAddTowerCount, gc.tutorPowerUpCount};
}

TEST(Pause, TheTutorialMayBePausedAndSpedUpWithoutDisturbingItsScript) {
    const TutorialRun plain = playTutorial([](lab::Session&, unsigned long) {});
    const TutorialRun meddled = playTutorial([](lab::Session& s, unsigned long g) {
        if (g == 90 || g == 300 || g == 1200) {
            s.press("pauseButton");
            s.run(45);
            s.press("resumeButton");
        }
        // The changes fall where the larger steps still land: from 600, 300 steps of 2 reach 1200
        // exactly, and 400 steps of 3 reach 2400. Back at x1, the run ends on 3000 like the plain
        // one, so the two states belong to the same game frame.
        if (g == 600) s.press("speedButton");   // x2
        if (g == 1200) s.press("speedButton");  // x3
        if (g == 2400) s.press("speedButton");  // x1
    });
    // Makes sure the script has really advanced; two runs stuck at the first step would be equal
    // as well.
    EXPECT_GE(plain.step, 3);
    EXPECT_EQ(meddled.step, plain.step);
    EXPECT_EQ(meddled.units, plain.units);
    EXPECT_EQ(meddled.towers, plain.towers);
    EXPECT_EQ(meddled.powerUps, plain.powerUps);
    EXPECT_EQ(meddled.state, plain.state) << difference(plain.state, meddled.state);
}

}  // namespace
