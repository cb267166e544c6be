// Counters that read at a glance, seen through the lab as a player would: the wave of all the
// waves beside the waves-left plate, the power-up pips, and the mega attack's bubble on a first
// or a long press.
#include "support/BattleField.h"
#include "codex/CodexTexts.h"
#include "feedback/Counters.h"
#include "report/BattleRecord.h"

namespace {

using support::EnemyField;

class Counters : public EnemyField {
protected:
    std::string waveLabel() {
        return scene().findObject("Canvas/WaveOfAll/waveOfAllText")->getComponent<TextLabel>()->text;
    }
    Vec2 screenOf(const std::string& path) {
        const Vec2 c = scene().findObject(path)->getComponent<UIRect>()->rect().center();
        return c * (static_cast<float>(Screen::height()) / 2340.0f);
    }
    GameObject* bubble() { return scene().findObject("Canvas/MegaAttackHintBubble"); }
};

TEST_F(Counters, TheWaveOfAllCountsUpWhileTheSkullPlateCountsTheWavesLeft) {
    const int all = report::wavesOf(*aw());
    EXPECT_EQ(all, 16);
    session->step();
    EXPECT_EQ(waveLabel(), "Wave 1 / 16");
    EXPECT_EQ(aw()->wavesCountTextText->text, "15");
    for (int wave = 2; wave <= all; ++wave) {
        killAll();
        session->step();
        ASSERT_TRUE(session->press("interruptAttackWavePause"));
        session->step();
        EXPECT_EQ(waveLabel(), "Wave " + std::to_string(wave) + " / 16");
        EXPECT_EQ(aw()->wavesCountTextText->text, std::to_string(all - wave)) << "where it was, as it was";
    }
}

TEST_F(Counters, TheWaveOfAllSpeaksALanguageChosenInThePauseAtOnce) {
    session->step();
    ASSERT_EQ(waveLabel(), "Wave 1 / 16");
    ASSERT_TRUE(session->press("pauseButton"));
    ASSERT_TRUE(session->press("settingsButton"));
    auto* language =
        scene()
            .findObject("settingsCanvas/settingsPanel/SettingsFrame/Rows/languageRow/settingsLanguageDropdown")
            ->getComponent<Dropdown>();
    language->choose(1);
    EXPECT_EQ(waveLabel(), "Волна 1 / 16") << "while the battle stands paused";
    session->run(2);
    language->choose(2);
    EXPECT_EQ(waveLabel(), "Oleada 1 / 16");
    language->choose(0);
}

TEST_F(Counters, EachPowerUpButtonLightsAPipPerLevelBought) {
    gc().incrementEnergy(5000);
    session->step();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(session->press("poweUpUnits:1"));
    ASSERT_TRUE(session->press("poweUpUnits:4"));
    session->step();
    const Sprite* lit = Assets::sprite("ui", "pip_on");
    for (int slot = 0; slot < 5; ++slot) {
        int lights = 0;
        for (int i = 0; i < PowerUpPips::kPips; ++i) {
            const auto* pip =
                scene()
                    .findObject("Canvas/LowerPanel/powerUpButton" + std::to_string(slot) + "/Pip" + std::to_string(i))
                    ->getComponent<Image>();
            lights += pip->sprite == lit;
            if (pip->sprite == lit) {
                EXPECT_LT(i, data().playerUnitTypesOnScenePowerUpLevel[slot]) << "lit from the left";
            }
        }
        EXPECT_EQ(lights, data().playerUnitTypesOnScenePowerUpLevel[slot]) << "slot " << slot;
    }
    EXPECT_EQ(data().playerUnitTypesOnScenePowerUpLevel[1], 3);
}

TEST_F(Counters, TheMegaAttackExplainsItselfOnTheFirstPressAndOnALongOne) {
    const Vec2 at = screenOf("Canvas/MegaAttack/bonusHitButton");
    ASSERT_FALSE(bubble()->activeSelf());
    // The first press of the run, on a button with nothing charged yet.
    session->tap(at, false);
    session->run(3);
    ASSERT_TRUE(bubble()->activeSelf());
    const std::string body = bubble()->find("Body")->getComponent<TextLabel>()->text;
    EXPECT_NE(body.find(codexText::heroName(gc().indexOfNextMegaHitUnit)), std::string::npos) << body;
    session->run(60 * 5);
    EXPECT_FALSE(bubble()->activeSelf()) << "it goes by itself";
    // A second short press says nothing; holding the finger there does.
    session->tap(at, false);
    session->run(3);
    EXPECT_FALSE(bubble()->activeSelf());
    lab::FingerPath hold;
    hold.points = {{session->frame() + 1, at}, {session->frame() + 60, at}};
    session->scheduleFinger(hold);
    session->run(40);
    EXPECT_TRUE(bubble()->activeSelf());
    session->run(30);
    // A press elsewhere puts it away.
    session->tap({540, 1170}, false);
    session->run(2);
    EXPECT_FALSE(bubble()->activeSelf());
}

// The bubble of a press that fired explains the attack just seen, not the type drawn for the
// next one (which the button shows by the time the finger is lifted).
TEST_F(Counters, TheFirstPressThatFiresExplainsTheTypeThatFired) {
    gc().incrementEnergy(3000);
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(session->press("addUnitButton"));
    session->step();
    const Vec2 at = screenOf("Canvas/MegaAttack/bonusHitButton");
    // Every type in turn, so the next draw differs from the one fired for most of them.
    int differed = 0;
    for (int slot = 0; slot < 5; ++slot) {
        MegaAttackHint::shownThisRun = false;
        gc().bounsHitsAvailable = 1;
        gc().updateBonusHitButton();
        const int fired = data().playerUnitTypesOnScene[static_cast<size_t>(slot)];
        gc().indexOfNextMegaHitUnit = fired;
        session->tap(at, false);
        session->run(3);
        ASSERT_TRUE(bubble()->activeSelf());
        ASSERT_EQ(gc().bounsHitsAvailable, 0) << "the press fired";
        const std::string body = bubble()->find("Body")->getComponent<TextLabel>()->text;
        EXPECT_EQ(body, countersText::megaBody(fired)) << "slot " << slot;
        differed += gc().indexOfNextMegaHitUnit != fired;
        session->tap({540, 1170}, false);
        session->run(2);
    }
    EXPECT_GT(differed, 0) << "the test shows nothing if every next draw repeats the type";
}

// Nothing of it covers a button of the battle: the wave plate, the two preview strips of a boss
// pause and the mega attack's bubble keep clear of every button shown.
TEST_F(Counters, NothingOfItCoversAButtonOfTheBattle) {
    // The first village's first boss pause: both alerts and both strips lit.
    for (int i = 0; i < 3; ++i) {
        killAll();
        session->step();
        if (i < 2) {
            ASSERT_TRUE(session->press("interruptAttackWavePause"));
        }
        session->step();
    }
    ASSERT_TRUE(aw()->wavePause);
    const Vec2 mega = screenOf("Canvas/MegaAttack/bonusHitButton");
    lab::FingerPath hold;
    hold.points = {{session->frame() + 1, mega}, {session->frame() + 40, mega}};
    session->scheduleFinger(hold);
    session->run(45);
    std::vector<const GameObject*> ours{
        scene().findObject("Canvas/WaveOfAll"), bubble(),
        scene().findObject("Canvas/PauseAlerts/attackPauseAlertButtonUp/WavePreview"),
        scene().findObject("Canvas/PauseAlerts/attackPauseAlertButtonDown/WavePreview")};
    std::vector<Button*> buttons;
    scene().findObject("Canvas")->getComponentsInChildren(buttons);
    auto overlap = [](Rect a, Rect b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    for (const GameObject* o : ours) {
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->activeInHierarchy()) << o->name;
        const Rect r = o->getComponent<UIRect>()->rect();
        for (const Button* b : buttons) {
            if (!b->gameObject()->activeInHierarchy()) continue;
            const Rect br = b->gameObject()->getComponent<UIRect>()->rect();
            EXPECT_FALSE(overlap(r, br)) << o->name << " covers " << b->gameObject()->name;
        }
    }
}

}  // namespace
