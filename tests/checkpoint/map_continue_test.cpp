// The map offers a saved battle as a player meets it: the card with its village and wave in each
// language, Continue into the pause through the loading screen, Abandon asked once, and a new
// battle, a won or lost one, or the tutorial leaving nothing to continue.
#include <gtest/gtest.h>

#include "support/BattleRun.h"
#include "checkpoint/ContinueOffer.h"
#include "platform/UI.h"

namespace {

using namespace support;
using support::readRaw;
using support::runUntilScene;
using support::sceneIndex;
using support::startProgram;
using support::writeData;
using support::writePref;
using support::writeRaw;

// The checkpoint of a battle of the second village in the pause after its wave 6, made once.
const std::string& villageTwoAfterWaveSix() {
    // The lambda runs on the first call and the bytes stay in memory, since its scratch folder
    // lasts no longer than the lambda. Later callers copy these bytes into folders of their own. A
    // failed expectation in here is reported once, in whichever test asks first.
    static const std::string bytes = [] {
        ScratchDir dir("village2");
        auto s = battle(dir.path, 1, 2, "relaxed");
        lab::BotPlayer bot(*s);
        EXPECT_TRUE(playToPauseAfter(*s, bot, 6));
        return readRaw(checkpoint::filePath());
    }();
    return bytes;
}

// A folder of a player who has won the first village and keeps such a battle.
void savedBattle(const DataDir& dir, int language = 0) {
    // The progress, the settings and the checkpoint have to lie in the folder before startProgram
    // runs, because the offer is looked for on the map that this start opens.
    writeData(dir, 0, 1, true);
    writePref(dir, language);
    writeRaw(dir.file(checkpoint::kFileName), villageTwoAfterWaveSix());
}

ContinueOffer& offer(lab::Session& s) { return *find<ContinueOffer>(s); }

// A finger's tap on a button where the screen shows it, as a player presses it.
void tapButton(lab::Session& s, const std::string& name) {
    // The assertions here leave only this helper, not the test that called it, so a button that is
    // missing or hidden is marked as a failure while the caller goes on.
    Button* b = s.findButton(name);
    ASSERT_TRUE(b) << name;
    ASSERT_TRUE(b->gameObject()->activeInHierarchy()) << name;
    // The button's rectangle is in canvas units, so its centre goes through the scaler of its own
    // canvas to become the screen point a finger would touch.
    const Vec2 centre = b->gameObject()->getComponent<UIRect>()->rect().center();
    s.tap(ui::canvasToScreen(centre, ui::scalerOf(b->gameObject())), false);
    s.run(2);
}

// The language number is written to the player's settings and also names the test case; the three
// texts are what the card must then show, letter for letter.
struct LanguageCase {
    int language;
    const char* battle;
    const char* continueText;
    const char* abandonText;
};

class MapOffer : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(MapOffer, ShowsTheSavedBattlesVillageAndWave) {
    const LanguageCase& c = GetParam();
    DataDir dir;
    savedBattle(dir, c.language);
    auto s = startProgram(dir);
    ContinueOffer& o = offer(*s);
    EXPECT_TRUE(o.panel->activeInHierarchy());
    // The saved pause follows wave 6, so the card names the wave to come: 7 of 22.
    EXPECT_EQ(o.battleText->text, c.battle);
    EXPECT_EQ(o.continueText->text, c.continueText);
    EXPECT_EQ(o.abandonText->text, c.abandonText);
    EXPECT_FALSE(o.question->activeInHierarchy());
    EXPECT_FALSE(o.notice->activeInHierarchy());
    EXPECT_EQ(sceneIndex(*s), scenes::kMap);
}

INSTANTIATE_TEST_SUITE_P(
    Checkpoint, MapOffer,
    ::testing::Values(LanguageCase{0, "Village 2 \u2014 wave 7 of 22", "Continue the battle", "Abandon"},
                      LanguageCase{1, "Деревня 2 \u2014 волна 7 из 22", "Продолжить битву", "Бросить"},
                      LanguageCase{2, "Aldea 2 \u2014 oleada 7 de 22", "Continuar la batalla", "Abandonar"}),
    [](const auto& info) { return "language" + std::to_string(info.param.language); });

TEST(MapOffer, ContinueLeadsThroughTheLoadingScreenIntoThePauseBeforeTheSavedWave) {
    DataDir dir;
    savedBattle(dir);
    auto s = startProgram(dir);
    const checkpoint::ReadResult saved = checkpoint::read();
    ASSERT_EQ(saved.status, checkpoint::Status::Loaded);
    tapButton(*s, "continueBattleButton");
    std::vector<int> passed;
    ASSERT_TRUE(runUntilScene(*s, scenes::kBattle, &passed));
    EXPECT_EQ(passed, (std::vector<int>{scenes::kLoading, scenes::kBattle}));
    EXPECT_TRUE(checkpointOf(*s).continued());
    const nlohmann::json state = s->state();
    EXPECT_EQ(state["subLocation"], 1);
    EXPECT_EQ(state["difficulty"], "relaxed");
    EXPECT_EQ(state["energy"], saved.data.energy);
    EXPECT_EQ(state["playerUnits"].size(), saved.data.heroes.size());
    EXPECT_TRUE(state["AttackWaves"]["wavePause"].get<bool>());
    EXPECT_TRUE(state["enemyUnitsAll"].empty());
    EXPECT_EQ(checkpoint::waveOf(checkpointOf(*s).capture()).wave, 7);
    // The battle names the wave the card named: the one to be played after this pause.
    s->run(1);
    EXPECT_EQ(s->state()["waveOfAllText"], "Wave 7 / 22");
    // A continuation is no new start: no start event.
    EXPECT_TRUE(s->events().empty());
}

TEST(MapOffer, AbandonAsksOnceAndOnlyAYesGivesTheBattleUp) {
    DataDir dir;
    savedBattle(dir);
    const std::string data = readRaw(dir.data()), pref = readRaw(dir.pref());
    {
        auto s = startProgram(dir);
        ContinueOffer& o = offer(*s);
        tapButton(*s, "abandonBattleButton");
        EXPECT_TRUE(o.question->activeInHierarchy());
        EXPECT_EQ(o.questionText->text, "Abandon this battle? It cannot be continued afterwards.");
        // While it asks, a tap on the map behind starts nothing.
        support::tapWorld(*s, support::villageAt(0));
        s->run(5);
        EXPECT_EQ(sceneIndex(*s), scenes::kMap);
        tapButton(*s, "abandonNoButton");
        EXPECT_FALSE(o.question->activeInHierarchy());
        EXPECT_TRUE(o.panel->activeInHierarchy());
        EXPECT_TRUE(files::exists(checkpoint::filePath()));

        tapButton(*s, "abandonBattleButton");
        tapButton(*s, "abandonYesButton");
        EXPECT_FALSE(o.question->activeInHierarchy());
        EXPECT_FALSE(o.panel->activeInHierarchy());
        EXPECT_FALSE(files::exists(checkpoint::filePath()));
        EXPECT_EQ(sceneIndex(*s), scenes::kMap);
    }
    auto s = startProgram(dir);
    EXPECT_FALSE(offer(*s).panel->activeInHierarchy());
    EXPECT_EQ(readRaw(dir.data()), data);
    EXPECT_EQ(readRaw(dir.pref()), pref);
}

TEST(MapOffer, StartingAnotherBattleGivesTheSavedOneUp) {
    for (const bool tutorial : {false, true}) {
        DataDir dir;
        savedBattle(dir);
        auto s = startProgram(dir);
        if (tutorial) tapButton(*s, "tutorButton");
        else support::tapWorld(*s, support::villageAt(0));
        ASSERT_TRUE(runUntilScene(*s, scenes::kBattle)) << tutorial;
        EXPECT_FALSE(checkpointOf(*s).continued());
        EXPECT_FALSE(files::exists(checkpoint::filePath())) << tutorial;
    }
}

TEST(Checkpoint, TheTutorialWritesNone) {
    DataDir dir;
    // The callback is static and would outlive an earlier test's session, so it is cleared before
    // this battle is made.
    Loader::onLoaderCallback = nullptr;
    lab::Options o;
    o.tutor = true;
    o.dataDir = dir.path.string();
    lab::Session s(o);
    int pauses = 0;
    bool wasPause = false;
    // At 60 frames a second this allows eight minutes, 28800 frames, and stops sooner once two
    // pauses have begun.
    for (int f = 0; f < 60 * 60 * 8 && pauses < 2; ++f) {
        // A player who presses whatever the script offers: its OK, then the button it points at.
        if (f % 6 == 0)
            for (const char* name : {"tutorProcessor", "addUnitButton", "addCastleTileButton", "poweUpUnits:0",
                                     "poweUpUnits:3", "bonusHitButton", "interruptAttackWavePause"})
                if (Button* b = s.findButton(name); b && b->interactable() && b->gameObject()->activeInHierarchy()) {
                    // One press at a time: the first usable button in the list's order wins, and
                    // the next try comes six frames later.
                    s.press(name);
                    break;
                }
        s.step();
        const bool pause = wavesOf(s).wavePause;
        // Counts only the frame where a pause begins, so a pause lasting hundreds of frames still
        // adds one.
        pauses += pause && !wasPause;
        wasPause = pause;
    }
    // Without two pauses reached, finding no checkpoint would prove nothing, as a pause is when an
    // ordinary battle saves.
    EXPECT_GE(pauses, 2);
    EXPECT_EQ(checkpointOf(s).written(), 0);
    EXPECT_FALSE(files::exists(checkpoint::filePath()));
}

TEST(Checkpoint, ALostBattleLeavesNothingToContinue) {
    DataDir dir;
    {
        auto s = battle(dir, 1, 1, "classic");
        lab::BotPlayer bot(*s);
        bool saved = false;
        std::string outcome;
        for (int f = 0; f < 60 * 60 * 30 && outcome.empty(); ++f) {
            bot.act();
            s->step();
            // Remembers that the file was there at some time, since by the end of the battle it
            // must be gone.
            saved = saved || files::exists(checkpoint::filePath());
            if (ended()) outcome = GameController::instance->victory ? "won" : "lost";
        }
        // The checks below are about defeat, so a battle that is won or runs out of its thirty
        // minutes stops the test here.
        ASSERT_EQ(outcome, "lost");
        EXPECT_TRUE(saved);
        EXPECT_GT(checkpointOf(*s).written(), 0);
        EXPECT_FALSE(files::exists(checkpoint::filePath()));
    }
    // Gives the folder a player's progress for the next start; no checkpoint is put back.
    writeData(dir, 0, 1, true);
    auto s = startProgram(dir);
    EXPECT_FALSE(offer(*s).panel->activeInHierarchy());
    EXPECT_FALSE(offer(*s).notice->activeInHierarchy());
}

}  // namespace
