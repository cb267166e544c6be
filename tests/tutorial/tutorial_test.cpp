// The tutorial battle played as a player plays it: presses on the battle's buttons and on the
// message box's OK button, and drags of heroes, in a real headless battle scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/GameParams.h"
#include "castle/CastleTiles.h"
#include "enemies/AttackWaves.h"
#include "heroes/PlayerUnit.h"
#include "lab/Lab.h"
#include "platform/Scene.h"
#include "platform/UI.h"
#include "tutorial/TutorPointerBob.h"

namespace {

// None comes first because screen() starts from a value-initialised Screen, which must read as no
// pointer shown. The other names follow the controller's pointer objects, with Down standing for
// tutorPointerDownCenter.
enum class Pointer { None, DownLeft, DownRight, Up, Down };

// What the player sees of the script after a step.
struct Screen {
    // The expected screens are written as positional brace lists, so a field added or moved here
    // shifts the meaning of each of those lists. The bools in a row would still compile after a
    // swap. The counter often names the step to come: after step 0 has run it reads 1.
    int tutorStep;
    bool gameIsOn;
    Pointer pointer;
    // The anchored position of the pointer, left at zero when no pointer is shown.
    Vec2 pointerAt;
    // When this is false, messageAt, text and ok keep their blank values, whatever the hidden box
    // still holds.
    bool message;
    Vec2 messageAt;
    std::string text;
    bool ok;
    bool summon;
    bool tower;
    bool powerUps;
    // True when the whole list of power-up buttons can be pressed. screen() reports a failure if
    // the list is split between on and off.
    bool mega;
    bool mergePanel;
};

// The messages one language must show, in the order the script brings them. They are compared with
// the labels character for character, so punctuation and look-alike letters count. The pointers
// refer to string literals and need no owner.
struct Texts {
    const char* mana;
    const char* heroes;
    const char* towers;
    const char* evil;
    const char* wave;
    const char* powerUp;
    const char* super;
    const char* merge;
    const char* finish;
};

const Texts kEnglish{"Amount of mana",
                     "Summon heroes!",
                     "Build towers!",
                     "Evil is near! Summon more heroes!",
                     "Time until next wave",
                     "Strengthen the heroes!",
                     "Super attack!",
                     "Merge the same heroes!",
                     "You are ready! Save the Kingdom!"};
const Texts kRussian{"Количество маны",
                     "Призови героев!",
                     "Построй башни!",
                     "Зло близко! Призови больше героев!",
                     "Время до следующей волны",
                     "Усиль героев!",
                     "Супер атака!",
                     "Соедини одинаковых героев!",
                     "Вы готовы! Спасите Королевство!"};
const Texts kSpanish{"\u0421antidad de man\u00e1",
                     "Invocar h\u00e9roes!",
                     "\u0421onstruir torres!",
                     "El mal est\u00e1 cerca! Invoca a m\u00e1s h\u00e9roes!",
                     "Tiempo hasta la pr\u00f3xima ola",
                     "Fortalece a los h\u00e9roes!",
                     "Super ataque!",
                     "Combina los mismos h\u00e9roes!",
                     "Est\u00e1s listo! Salvar el Reino!"};

class Tutorial : public ::testing::Test {
protected:
    // The language is read at each step; the first step has run when the scene started, so a
    // language other than English shows from the second step on.
    void start(uint64_t seed, int language = 0) {
        lab::Options o;
        o.tutor = true;
        o.seed = seed;
        session = std::make_unique<lab::Session>(o);
        GameParams::language = language;
    }
    void TearDown() override {
        // The session goes first, so that its scene is gone before the static parameters are
        // reset. Those parameters outlive a session, and start() writes the language into them.
        session.reset();
        GameParams::resetForNewRun();
    }

    // The controller and the shared data are looked up on each call, not kept, because they belong
    // to the battle that start() opens. Use them after start().
    GameController& gc() { return *GameController::instance; }
    CommonData& data() { return *CommonData::instance; }

    // Presses a button that must be pressable, then runs one frame so that the result can be read.
    // A failed ASSERT leaves this helper but not the test that called it. To check that a button
    // is locked, the tests call session->press directly, expect false and spend no frame.
    void press(const std::string& name) {
        ASSERT_TRUE(session->press(name)) << name << " cannot be pressed at tutorStep " << gc().tutorStep;
        session->step();
    }

    // Plays on until `done` holds; false if it did not within `seconds` of game time.
    template <class F>
    bool playUntil(F done, float seconds) {
        // Sixty frames make one second of game time, so 21 seconds allow 1260 steps. The condition
        // is tested before each step, so one that already holds costs no frame, and once more
        // after the last step.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            session->step();
        }
        return done();
    }

    Screen screen() {
        GameController& g = gc();
        // Value initialisation matters: the pointer and message fields below are filled in just
        // when those parts are visible.
        Screen s{};
        s.tutorStep = g.tutorStep;
        s.gameIsOn = g.gameIsOn;
        const std::pair<Pointer, GameObject*> pointers[] = {{Pointer::DownLeft, g.tutorPointerDownLeft},
                                                            {Pointer::DownRight, g.tutorPointerDownRight},
                                                            {Pointer::Up, g.tutorPointerUp},
                                                            {Pointer::Down, g.tutorPointerDownCenter}};
        int shown = 0;
        // Counts the visible pointers as well as reading them. With two visible the later one in
        // the array would be kept, and the expectation after the loop reports the clash.
        for (const auto& [kind, object] : pointers) {
            if (!object->activeInHierarchy()) continue;
            ++shown;
            s.pointer = kind;
            s.pointerAt = object->getComponent<UIRect>()->anchoredPosition;
        }
        EXPECT_LE(shown, 1) << "more than one pointer at tutorStep " << g.tutorStep;
        s.message = g.tutorMessageGO->activeInHierarchy();
        if (s.message) {
            s.messageAt = g.tutorMessageRawImage->anchoredPosition;
            s.text = g.tutorMessageText->text;
            s.ok = g.tutorMessageOkButton->activeInHierarchy();
        }
        s.summon = g.addUnitButton->interactable();
        s.tower = g.addCastleTileButton->interactable();
        const auto on = [](const Button* b) { return b->interactable(); };
        s.powerUps = std::all_of(g.powerUpButtonsList.begin(), g.powerUpButtonsList.end(), on);
        // A mixed list fails both tests, so powerUps being false here means that no button is on,
        // not merely that one is off.
        EXPECT_TRUE(s.powerUps || std::none_of(g.powerUpButtonsList.begin(), g.powerUpButtonsList.end(), on))
            << "the power-up buttons are switched together";
        s.mega = g.bonusHitButton->interactable();
        s.mergePanel = g.MergeTutorPanel->activeInHierarchy();
        return s;
    }

    void expectScreen(const Screen& want, const char* what) {
        // Names the script step in each failure below, since many calls share these same
        // expectations.
        SCOPED_TRACE(what);
        const Screen got = screen();
        EXPECT_EQ(got.tutorStep, want.tutorStep);
        EXPECT_EQ(got.gameIsOn, want.gameIsOn);
        EXPECT_EQ(got.pointer, want.pointer);
        // Positions and text count just when the wanted screen shows that part, which lets callers
        // pass {} and an empty string for a hidden pointer or message.
        if (want.pointer != Pointer::None) {
            EXPECT_EQ(got.pointerAt, want.pointerAt);
            expectPointerOnTarget(want.pointer);
        }
        EXPECT_EQ(got.message, want.message);
        if (want.message) {
            EXPECT_EQ(got.messageAt, want.messageAt);
            EXPECT_EQ(got.text, want.text);
            EXPECT_EQ(got.ok, want.ok);
        }
        EXPECT_EQ(got.summon, want.summon);
        EXPECT_EQ(got.tower, want.tower);
        EXPECT_EQ(got.powerUps, want.powerUps);
        EXPECT_EQ(got.mega, want.mega);
        EXPECT_EQ(got.mergePanel, want.mergePanel);
    }

    // The tip of the shown pointer, at rest, lies on the control it teaches.
    void expectPointerOnTarget(Pointer kind) {
        GameController& g = gc();
        GameObject* object = nullptr;
        const UIRect* target = nullptr;
        switch (kind) {
        case Pointer::DownLeft:
            object = g.tutorPointerDownLeft;
            // The left pointer serves three controls. The counter reads 1 both for the mana
            // message and for the first summon, so the OK button, shown with the mana message
            // alone, tells them apart. Counter 2 means towers; what remains, 1 without OK and 3,
            // means the summon button.
            if (g.tutorStep == 1 && g.tutorMessageOkButton->activeInHierarchy())
                target = g.energyText->gameObject()->parent()->getComponent<UIRect>();
            else if (g.tutorStep == 2) target = g.addCastleTileButton->gameObject()->getComponent<UIRect>();
            else target = g.addUnitButton->gameObject()->getComponent<UIRect>();
            break;
        case Pointer::DownRight:
            object = g.tutorPointerDownRight;
            target = g.powerUpButtonsList.back()->gameObject()->getComponent<UIRect>();
            break;
        case Pointer::Up:
            object = g.tutorPointerUp;
            target = g.bonusHitButton->gameObject()->parent()->find("Frame")->getComponent<UIRect>();
            break;
        case Pointer::Down: {
            object = g.tutorPointerDownCenter;
            // The alert has to be visible as well as in the right place, or the pointer would be
            // aimed at nothing the player can see.
            GameObject* alert = waves().attackPauseAlertButtonDown;
            EXPECT_TRUE(alert->activeInHierarchy()) << "the pointer shows the lower alert";
            target = alert->getComponent<UIRect>();
            break;
        }
        // Nothing to aim at, and object and target are still null, so the code below must not be
        // reached.
        case Pointer::None: return;
        }
        const UIRect* rect = object->getComponent<UIRect>();
        const Rect r = rect->rect();
        const Vec2 bob = object->parent()->getComponent<TutorPointerBob>()->displacement();
        // The pivot is taken as the tip. The bobbing offset is subtracted, so the result doesn't
        // depend on the frame at which the screen is read. With x 100, width 40, pivot 0.5 and an
        // offset of 3, the tip at rest is 100 + 20 - 3 = 117.
        const Vec2 tip{r.x + rect->pivot.x * r.w - bob.x, r.y + rect->pivot.y * r.h - bob.y};
        EXPECT_TRUE(target->rect().contains(tip))
            << "tip at " << tip.x << ", " << tip.y << " misses " << target->gameObject()->name;
    }

    AttackWaves& waves() {
        std::vector<AttackWaves*> found;
        for (const auto& r : session->scene()->roots()) r->getComponentsInChildren(found);
        // at() throws when the scene has no such component, which ends the test with an error
        // instead of reading past an empty vector.
        return *found.at(0);
    }

    // The tiles of two heroes that can be merged, if any.
    std::optional<std::pair<Vec2, Vec2>> mergeablePair() {
        const std::vector<CastleTiles*>& tiles = data().castleTiles;
        for (size_t i = 0; i < tiles.size(); ++i) {
            // Starting at i + 1 tries each pair once and never a hero with itself. The first match
            // in tile order is returned, so the same field gives the same drag.
            for (size_t j = i + 1; j < tiles.size(); ++j) {
                const PlayerUnit* a = tiles[i]->_playerUnit;
                const PlayerUnit* b = tiles[j]->_playerUnit;
                // Tiles may be empty, so both pointers are tested before they are read. Type and
                // merge level must both be equal, and neither hero may be blocked.
                if (a && b && a->_unitType == b->_unitType && a->_unitMergeLevel == b->_unitMergeLevel &&
                    !a->isBlocked && !b->isBlocked)
                    return std::make_pair(tiles[i]->_position, tiles[j]->_position);
            }
        }
        return std::nullopt;
    }

    // A finger takes the first hero and lets it go on the second.
    void dragMerge() {
        const auto pair = mergeablePair();
        // Stops before the empty optional is read. The caller still goes on after this failure.
        ASSERT_TRUE(pair.has_value()) << "no two equal heroes on the field";
        lab::FingerPath path;
        path.world = true;
        const int f = session->frame();
        // The points are set on frames still to come. From frame 100 the finger lands at 101, is
        // halfway at 105 and reaches the second hero at 109; the ten frames run below go one past
        // that, so that the release is handled before the caller looks.
        path.points = {{f + 1, pair->first}, {f + 5, (pair->first + pair->second) * 0.5f}, {f + 9, pair->second}};
        session->scheduleFinger(path);
        session->run(10);
    }

    // Gives the session's log from its start, in order, reduced to names beginning with Tutor_ and
    // the two exact names. Nothing is cleared between calls, so each later expectation must repeat
    // the earlier events.
    std::vector<std::string> tutorialEvents() {
        std::vector<std::string> out;
        for (const std::string& e : session->events())
            if (e.rfind("Tutor_", 0) == 0 || e == "SuperHit" || e == "Merge") out.push_back(e);
        return out;
    }

    // Steps 0 to 4: mana, two summons, eight towers, eight more summons; the battle then runs.
    // Screens read: tutorStep, gameIsOn, pointer and its position, message box, its position,
    // text and OK button, then summon, tower, power-ups, mega attack, merge panel.
    void playToTheFirstFight(const Texts& t) {
        // The English text is right for each language here: this message was set while the session
        // was being made, before start() changed the language.
        expectScreen({1,
                      false,
                      Pointer::DownLeft,
                      {110, 120},
                      true,
                      {0, -350},
                      kEnglish.mana,
                      true,
                      false,
                      false,
                      false,
                      false,
                      false},
                     "step 0: the mana counter");
        EXPECT_FALSE(session->press("addUnitButton"));
        press("tutorMessageOkButton");
        expectScreen({1,
                      false,
                      Pointer::DownLeft,
                      {226, 152},
                      true,
                      {0, -350},
                      t.heroes,
                      false,
                      true,
                      false,
                      false,
                      false,
                      false},
                     "step 1: summon");
        for (int i = 1; i <= 2; ++i) {
            // The tower button must stay locked until the second summon has moved the script on,
            // so it is tried before each press.
            EXPECT_FALSE(session->press("addCastleTileButton")) << "summon " << i;
            press("addUnitButton");
        }
        EXPECT_EQ(gc().tutorAddUnitCount, 2);
        expectScreen({2,
                      false,
                      Pointer::DownLeft,
                      {330, 152},
                      true,
                      {0, -350},
                      t.towers,
                      false,
                      false,
                      true,
                      false,
                      false,
                      false},
                     "step 2: towers");
        for (int i = 1; i <= 8; ++i) {
            EXPECT_EQ(gc().tutorStep, 2) << "before tower " << i;
            EXPECT_FALSE(session->press("addUnitButton")) << "tower " << i;
            press("addCastleTileButton");
        }
        EXPECT_EQ(gc().tutorAddTowerCount, 8);
        expectScreen(
            {3, false, Pointer::DownLeft, {226, 152}, true, {0, -350}, t.evil, false, true, false, false, false, false},
            "step 3: more heroes");
        // The count carries on from the two earlier summons, so numbers 3 to 10 are eight more,
        // ten heroes in total.
        for (int i = 3; i <= 10; ++i) {
            EXPECT_EQ(gc().tutorStep, 3) << "before summon " << i;
            EXPECT_FALSE(session->press("addCastleTileButton")) << "summon " << i;
            press("addUnitButton");
        }
        EXPECT_EQ(gc().tutorAddUnitCount, 10);
        EXPECT_EQ(data().playerUnits.size(), 10u);
        // Ten heroes fill the castle's free points. A merge later frees one, which is why the
        // summon button can come back in the other test.
        EXPECT_TRUE(data().castlePointsWithNoUnits.empty());
        expectScreen({5, true, Pointer::None, {}, false, {}, "", false, false, false, false, false, false},
                     "step 4: the fight");
    }

    // Steps 6 and 7: four power-ups spread over the slots, then the fight goes on.
    void buyFourPowerUps() {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(gc().tutorStep, 6) << "before power-up " << i + 1;
            // The presses go to slots 0, 3, 0, 3, so each of the two types ends at level 2. The
            // script must stay at step 6 until the fourth purchase.
            press("poweUpUnits:" + std::to_string(i % 2 == 0 ? 0 : 3));
        }
        EXPECT_EQ(gc().tutorPowerUpCount, 4);
        EXPECT_EQ(data().playerUnitTypesOnScenePowerUpLevel[0], 2);
        EXPECT_EQ(data().playerUnitTypesOnScenePowerUpLevel[3], 2);
    }

    std::unique_ptr<lab::Session> session;
};

struct Playthrough {
    uint64_t seed;
    int language;
    const Texts* texts;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Playthrough. Without it a failure would print the parameter's raw bytes.
void PrintTo(const Playthrough& p, std::ostream* os) { *os << "language " << p.language << ", seed " << p.seed; }

// Adds the parameter to the existing fixture, so that the plain TEST_F below and the playthrough
// share the same helpers.
class TutorialPlaythrough : public Tutorial, public ::testing::WithParamInterface<Playthrough> {};

TEST_P(TutorialPlaythrough, TwelveStepsFromManaToMerge) {
    const Playthrough run = GetParam();
    const Texts& t = *run.texts;
    start(run.seed, run.language);
    playToTheFirstFight(t);

    ASSERT_TRUE(playUntil([&] { return gc().tutorStep == 6; }, 180.0f)) << "the first wave was never cleared";
    EXPECT_TRUE(waves().wavePause);
    expectScreen(
        {6, false, Pointer::Down, {110, 340}, true, {0, -246}, t.wave, true, false, false, false, false, false},
        "step 5: the wave timer");

    press("tutorMessageOkButton");
    // OK replaces the timer message with the next one while the counter stays at 6, so the pointer
    // and the text are what tell these two screens apart.
    expectScreen({6,
                  false,
                  Pointer::DownRight,
                  {-112, 154},
                  true,
                  {0, -350},
                  t.powerUp,
                  false,
                  false,
                  false,
                  true,
                  false,
                  false},
                 "step 6: power-ups");
    buyFourPowerUps();
    expectScreen({8, true, Pointer::None, {}, false, {}, "", false, false, false, false, false, false},
                 "step 7: the fight goes on");

    // Step 8 comes from the call 20 s later, or earlier from a cleared wave.
    ASSERT_TRUE(playUntil([&] { return gc().bonusHitButton->interactable(); }, 21.0f));
    // The counter reads 8 both during the wait and now, so the wait above watches the mega
    // attack's button instead.
    expectScreen(
        {8, false, Pointer::Up, {-146, -158}, true, {0, -350}, t.super, false, false, false, false, true, false},
        "step 8: the mega attack");

    const int readyBefore = gc().bounsHitsAvailable;
    press("bonusHitButton");
    // The script offers the attack even with none charged, so the count has a floor: 2 becomes 1,
    // and 0 stays 0.
    EXPECT_EQ(gc().bounsHitsAvailable, std::max(readyBefore - 1, 0));
    EXPECT_EQ(gc().bonusHitsAvailableTMP->text, std::to_string(gc().bounsHitsAvailable));
    EXPECT_EQ(tutorialEvents(), (std::vector<std::string>{"Tutor_MegaAttack", "SuperHit"}));
    expectScreen({10, true, Pointer::None, {}, false, {}, "", false, false, false, false, false, false},
                 "step 9: after the mega attack");

    ASSERT_TRUE(playUntil([&] { return gc().tutorStep == 11; }, 180.0f)) << "step 10 never came";
    expectScreen({11, false, Pointer::None, {}, true, {0, -350}, t.merge, false, false, false, false, false, true},
                 "step 10: merging");
    EXPECT_FALSE(gc().messagePanel->activeInHierarchy());

    const size_t heroes = data().playerUnits.size();
    dragMerge();
    EXPECT_EQ(data().playerUnits.size(), heroes - 1) << "the drag merged two heroes";
    expectScreen({11, false, Pointer::None, {}, false, {}, "", false, false, false, false, false, false},
                 "step 11: done");
    // The script's two events come before Merge, so the merge runs the script first and is logged
    // afterwards. The order is part of what is checked.
    EXPECT_EQ(tutorialEvents(), (std::vector<std::string>{"Tutor_MegaAttack", "SuperHit", "Tutor_Merge_Done",
                                                          "Tutor_Is_Finished", "Merge"}));
    ASSERT_TRUE(gc().messagePanel->activeInHierarchy());
    EXPECT_EQ(gc().messagePanleText->text, t.finish);
    const Color c = gc().messagePanleText->color;
    EXPECT_FLOAT_EQ(c.r, 0.37f);
    EXPECT_FLOAT_EQ(c.g, 1.0f);
    EXPECT_FLOAT_EQ(c.b, 0.33f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);

    // The battle stays paused under the closing message; nothing is won.
    session->run(600);
    EXPECT_FALSE(gc().gameIsOn);
    EXPECT_FALSE(gc().victory);
    EXPECT_EQ(gc().tutorStep, 11);

    // Every later merge closes the tutorial again.
    dragMerge();
    // The second merge adds the same three events to the five already logged, making eight, while
    // the counter stays at 11.
    EXPECT_EQ(tutorialEvents(),
              (std::vector<std::string>{"Tutor_MegaAttack", "SuperHit", "Tutor_Merge_Done", "Tutor_Is_Finished",
                                        "Merge", "Tutor_Merge_Done", "Tutor_Is_Finished", "Merge"}));
    EXPECT_TRUE(gc().messagePanel->activeInHierarchy());
    EXPECT_EQ(gc().tutorStep, 11);
}

// The test name is made from the language number alone. GoogleTest needs these names to be unique,
// so a second seed for one language would need the seed in the name too.
INSTANTIATE_TEST_SUITE_P(Languages, TutorialPlaythrough,
                         ::testing::Values(Playthrough{1, 0, &kEnglish}, Playthrough{7, 1, &kRussian},
                                           Playthrough{23, 2, &kSpanish}),
                         [](const auto& info) { return std::to_string(info.param.language); });

// Merges call the script at whatever step is current: right after the fight starts one shows
// the wave timer before any wave is cleared, and during the wait after the power-ups one
// brings the mega attack at once. With nothing destroyed yet no mega attack is charged, and the
// script's attack must not leave the ready count below zero.
TEST_F(Tutorial, MergesRunTheCurrentStepEarly) {
    start(5);
    playToTheFirstFight(kEnglish);
    EXPECT_EQ(gc().bounsHitsAvailable, 0);

    dragMerge();
    // Shows that the merge, not a cleared wave, moved the counter from 5 to 6.
    EXPECT_TRUE(waves().attackWaveIsOn) << "the first wave is still on";
    EXPECT_EQ(gc().tutorStep, 6);
    EXPECT_EQ(gc().tutorMessageText->text, kEnglish.wave);
    EXPECT_FALSE(gc().gameIsOn);

    press("tutorMessageOkButton");
    buyFourPowerUps();
    ASSERT_EQ(gc().tutorStep, 8);
    dragMerge();
    // The merges freed two tiles, and step 8 leaves the summon button to its usual rule.
    expectScreen(
        {8, false, Pointer::Up, {-146, -158}, true, {0, -350}, kEnglish.super, false, true, false, false, true, false},
        "step 8 brought by a merge");

    // With a charge ready the next press would just count down, and the floor at zero would go
    // untested.
    ASSERT_EQ(gc().bounsHitsAvailable, 0);
    press("bonusHitButton");
    EXPECT_EQ(gc().bounsHitsAvailable, 0);
    EXPECT_EQ(gc().bonusHitsAvailableTMP->text, "0");
    EXPECT_EQ(gc().tutorStep, 10);

    // The first charge completed afterwards makes one mega attack ready.
    ASSERT_TRUE(playUntil([&] { return gc().bonusHitSliderMaxValue > 100; }, 120.0f)) << "nothing was charged";
    // A count that had slipped to minus one would reach just 0 with this first charge, so an exact
    // 1 also confirms the floor. The slider's maximum rising above 100 serves as the sign that a
    // charge was completed.
    EXPECT_EQ(gc().bounsHitsAvailable, 1);
}

}  // namespace
