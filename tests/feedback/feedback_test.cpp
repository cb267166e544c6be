// Hits the player can see, in a real battle scene: the flash and the floating number of a hit,
// merged when hits come together, the "Damage numbers" setting, the shaking fire tile and the
// screen shake of a fallen one; and none of it changes the battle.
#include <gtest/gtest.h>

#include "castle/CastleFire.h"
#include "support/BattleField.h"
#include "feedback/HitFeedback.h"
#include "heroes/PlayerShot.h"
#include "settings/Settings.h"

namespace {

// Tests on this fixture deal harm by a direct call between frames, step the session so the
// feedback takes it in, and only then read the numbers, the flash, the tile's animator or the
// camera.
class Feedback : public support::EnemyField {
protected:
    void SetUp() override {
        start(0, 5);
        quietField();
        session->step();
    }
    // Fetched through the static pointer on each call, with no null check, so a battle must
    // already be running; SetUp sees to that.
    HitFeedback& feedback() { return *HitFeedback::current; }
    SpriteRenderer& bodyOf(EnemyUnit* e) { return *e->gameObject()->getComponent<SpriteRenderer>(); }
};

TEST_F(Feedback, AShotMakesItsEnemyFlashAndItsHarmFloatUpInWhite) {
    EnemyUnit* e = regularAt({0, 10}, 0, 3);
    session->step();
    e->reduceHP(17, hits::shotOf(0));
    session->step();
    ASSERT_EQ(feedback().numbers().size(), 1u);
    const auto& n = feedback().numbers()[0];
    EXPECT_EQ(n.value, 17);
    EXPECT_EQ(n.label->text, "17");
    EXPECT_EQ(n.kind, hits::Kind::Shot);
    // Red and blue both at full rule out the orange of fire and the pale blue of frost.
    EXPECT_EQ(n.label->color.r, 1.0f);
    EXPECT_EQ(n.label->color.b, 1.0f);
    EXPECT_TRUE(n.label->gameObject()->activeInHierarchy());
    EXPECT_GT(bodyOf(e).flash.a, 0.0f);
    // It rises, fades and goes; the flash is over sooner.
    const float y0 = n.world.y;
    // Thirteen frames after the hit the flash is spent while the number still rises; 60 frames
    // later the number must be gone too. y0 is a plain copy because the list changes as the frames
    // run.
    session->run(12);
    ASSERT_EQ(feedback().numbers().size(), 1u);
    EXPECT_GT(feedback().numbers()[0].world.y, y0);
    EXPECT_EQ(bodyOf(e).flash.a, 0.0f);
    session->run(60);
    EXPECT_TRUE(feedback().numbers().empty());
}

TEST_F(Feedback, HitsOfOneFrameOnOneEnemyMakeOneNumberAndEachKindHasItsColour) {
    EnemyUnit* a = regularAt({0, 10}, 0, 3);
    EnemyUnit* b = regularAt({6, 10}, 0, 3);
    session->step();
    // The kind follows from the type given to shotOf: 27 counts as Shot and 2 as Frost, while the
    // fire hit names its kind itself. Five shots of 10 must merge into 50, with the 7 of fire kept
    // apart.
    for (int i = 0; i < 5; ++i) a->reduceHP(10, hits::shotOf(27));
    a->reduceHP(7, {1, hits::Kind::Fire});
    b->reduceHP(11, hits::shotOf(2));
    session->step();
    // A second number with the same enemy and kind would overwrite the first, so five unmerged
    // shots would leave 10 here, not 50.
    std::map<std::pair<const EnemyUnit*, hits::Kind>, int> shown;
    for (const auto& n : feedback().numbers()) shown[{n.enemy, n.kind}] = n.value;
    const std::map<std::pair<const EnemyUnit*, hits::Kind>, int> expected{
        {{a, hits::Kind::Shot}, 50}, {{a, hits::Kind::Fire}, 7}, {{b, hits::Kind::Frost}, 11}};
    EXPECT_EQ(shown, expected);
    // A number still rising takes the next hit of its enemy and kind.
    a->reduceHP(10, hits::shotOf(27));
    session->step();
    // Still three: the late shot joined the old number, 50 + 10 = 60, and opened no fourth.
    EXPECT_EQ(feedback().numbers().size(), 3u);
    for (const auto& n : feedback().numbers()) {
        if (n.enemy == a && n.kind == hits::Kind::Shot) {
            EXPECT_EQ(n.value, 60);
        }
    }
    // Colours are compared channel by channel, so a shade may be retuned as long as its hue still
    // tells the kinds apart.
    EXPECT_EQ(HitFeedback::colorOf(hits::Kind::Fire).b < 0.5f, true) << "orange";
    EXPECT_GT(HitFeedback::colorOf(hits::Kind::Frost).b, HitFeedback::colorOf(hits::Kind::Frost).r) << "pale blue";
    EXPECT_GT(HitFeedback::colorOf(hits::Kind::Tower).r, HitFeedback::colorOf(hits::Kind::Tower).g) << "red";
}

TEST_F(Feedback, ABallOrFieldFlashesItsEnemyAtOnceAndTheFireItLitFloatsUpInOrange) {
    EnemyUnit* burning = regularAt({0, 10}, 0, 3);
    EnemyUnit* frozen = regularAt({6, 10}, 0, 3);
    session->step();
    // Only the burning enemy is given harm, 5 at a time; the frozen one gets 0 and so must flash
    // without ever showing a number.
    burning->lastingInjure(1.0f, 5, 0, hits::Source{4});
    frozen->lastingInjure(2.0f, 0, 1, hits::Source{5});
    session->step();
    EXPECT_TRUE(feedback().numbers().empty()) << "no harm yet";
    EXPECT_GT(bodyOf(burning).flash.a, 0.0f);
    EXPECT_GT(bodyOf(frozen).flash.a, 0.0f);
    EXPECT_GT(bodyOf(burning).flash.r, bodyOf(burning).flash.b) << "orange";
    EXPECT_GT(bodyOf(frozen).flash.b, bodyOf(frozen).flash.r) << "pale blue";
    session->run(20);
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(feedback().numbers().empty());
    for (const auto& n : feedback().numbers()) {
        EXPECT_EQ(n.enemy, burning);
        EXPECT_EQ(n.kind, hits::Kind::Fire);
        // Burns merge like other hits, so a number may read 5, 10 or more, but stays a multiple of
        // 5.
        EXPECT_EQ(n.value % 5, 0);
    }
}

TEST_F(Feedback, TwoHundredEnemiesHitAtOnceShowNoMoreNumbersThanThereAreLabels) {
    std::vector<EnemyUnit*> many;
    // Ten columns two apart and twenty rows one apart: i = 37 stands at x = -9 + 14 = 5 and y = 5
    // + 3 = 8, the row coming from integer division.
    for (int i = 0; i < 200; ++i)
        many.push_back(regularAt({-9.0f + static_cast<float>(i % 10) * 2.0f, 5.0f + (i / 10)}, 0, 3));
    session->step();
    long long dealt = 0;
    for (EnemyUnit* e : many) {
        e->reduceHP(13, hits::shotOf(0));
        dealt += 13;
    }
    session->step();
    const auto& numbers = feedback().numbers();
    // 200 hits are more than the labels can take, so every label must be in use.
    EXPECT_EQ(numbers.size(), feedback().numberLabels.size());
    long long shown = 0;
    for (const auto& n : numbers) shown += n.value;
    // Past the cap, hits join the nearest number or push out the oldest: never more figures.
    EXPECT_LE(shown, dealt);
    // One hit per number would total exactly size * 13; anything above proves that some hits were
    // merged.
    EXPECT_GT(shown, static_cast<long long>(numbers.size()) * 13);
}

TEST_F(Feedback, WithDamageNumbersOffTheHitStillFlashesButNoNumberShows) {
    // The settings are static and outlive this test, so the flag is put back at the end; a failed
    // EXPECT does not return early and still reaches that line.
    Settings::values.damageNumbers = false;
    EnemyUnit* e = regularAt({0, 10}, 0, 3);
    session->step();
    e->reduceHP(17, hits::shotOf(0));
    session->step();
    EXPECT_TRUE(feedback().numbers().empty());
    EXPECT_GT(bodyOf(e).flash.a, 0.0f);
    Settings::values.damageNumbers = true;
}

TEST_F(Feedback, AFireTileShakesWhenHitAndItsFallShakesTheScreen) {
    CastleFire* fire = data().fireTiles.front();
    Animator* shake = fire->gameObject()->getComponent<Animator>();
    ASSERT_NE(shake, nullptr);
    fire->reduceHP();
    session->step();
    EXPECT_TRUE(shake->getBool("Play"));
    session->run(30);
    EXPECT_FALSE(shake->getBool("Play")) << "a moment, not for good";

    Transform& cam = session->scene()->mainCamera->gameObject()->transform;
    // Copied while the camera is still, before the tile's last hit points go, to measure the shake
    // against.
    const Vec2 rest = cam.position();
    while (fire->HP > 0) fire->reduceHP();
    session->step();
    EXPECT_GT(feedback().screenShakeLeft(), 0.0f);
    EXPECT_GT((cam.position() - rest).magnitude(), 0.0f);
    session->run(60);
    EXPECT_EQ(feedback().screenShakeLeft(), 0.0f);
    // An offset left behind would add up from one shake to the next.
    EXPECT_EQ(cam.position(), rest);
}

// The feedback reads the battle and never writes it: the same seed plays the same battle with
// the numbers on and off.
TEST(FeedbackLeavesTheBattleAlone, TheSameSeedPlaysTheSameBattleWithNumbersOnAndOff) {
    // Each call builds its own session and destroys it on return, so the two battles never
    // overlap.
    auto play = [](const std::string& numbers) {
        lab::Options o;
        o.sub = 1;
        o.seed = 9;
        o.damageNumbers = numbers;
        lab::Session s(o);
        // Presses fall on frames 5, 10 and so on to 30, the same in both runs.
        for (int i = 1; i <= 6; ++i) s.schedulePress("addUnitButton", i * 5);
        s.run(60 * 40);
        nlohmann::json st = s.state();
        // These two parts may differ because the runs differ in that very setting; everything left
        // must match.
        st.erase("hitFeedback");
        st.erase("settings");
        st.erase("saveFiles");  // a temporary folder of its own
        st.erase("replay");     // so is the recording
        return st;
    };
    const nlohmann::json on = play("on"), off = play("off");
    // Two battles without a hit would match trivially, so the heroes must have done some harm.
    EXPECT_GT(on["record"]["heroHarm"].get<long long>(), 0);
    EXPECT_EQ(on, off);
}

}  // namespace
