// Summoning, power-ups and the charging of the mega attack, through the battle's buttons and its
// energy gains, as the lower panel shows them.
#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include "battle/GameParams.h"
#include "castle/CastleTiles.h"
#include "support/BattleField.h"
#include "heroes/HeroTypes.h"
#include "platform/UI.h"

namespace {

using support::HeroField;

// A missing label reads as an empty string, so a lost text object shows up as a failed comparison
// instead of a crash.
std::string label(const TextLabel* t) { return t ? t->text : std::string(); }

// ---- Summoning --------------------------------------------------------------------------------

TEST_F(HeroField, SixSummonsFillTheSixTilesAtGrowingCostsThenTheButtonGoesDull) {
    // The battle's types are copied into a set here, so that each summoned hero can be checked
    // against them further down.
    const std::set<int> types(data().playerUnitTypesOnScene.begin(), data().playerUnitTypesOnScene.end());
    EXPECT_EQ(types, (std::set<int>{0, 2, 4, 15, 27}));
    EXPECT_EQ(label(gc().energyToNextUnitAddTxt), "11");
    const int puts = gc().unitPut->playCount();

    // The price starts at 11 and grows by 11 with each summon: 500 - 11 = 489, 489 - 22 = 467, and
    // so on down to 335 - 66 = 269. The labels run one step ahead, since after a purchase the
    // button shows the price of the next one.
    const int energies[] = {489, 467, 434, 390, 335, 269};
    const char* labels[] = {"22", "33", "44", "55", "66", "77"};
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(gc().addUnitButton->interactable()) << "summon " << i + 1;
        ASSERT_TRUE(session->press("addUnitButton"));
        EXPECT_EQ(data().energy, energies[i]);
        EXPECT_EQ(label(gc().energyText), std::to_string(energies[i]));
        EXPECT_EQ(label(gc().energyToNextUnitAddTxt), labels[i]);
        session->step();
    }
    EXPECT_FALSE(gc().addUnitButton->interactable());
    // 269 energy still covers the next price of 77, so the button is dull for want of a free tile
    // and not for want of energy.
    EXPECT_GE(data().energy, gc().energyToNextUnitAdd);
    EXPECT_TRUE(data().castlePointsWithNoUnits.empty());
    EXPECT_EQ(gc().unitPut->playCount(), puts + 6);

    // Every tile carries one hero, standing half a unit above its centre, with its picture and
    // the badge of merge level 0.
    ASSERT_EQ(data().playerUnits.size(), 6u);
    for (const CastleTiles* tile : data().castleTiles) {
        ASSERT_NE(tile->_playerUnit, nullptr);
        const PlayerUnit* hero = tile->_playerUnit;
        // The tile and the battle's list must point at the same object. A hero missing from the
        // list, or entered twice, fails here.
        EXPECT_EQ(std::count(data().playerUnits.begin(), data().playerUnits.end(), hero), 1);
        EXPECT_NEAR((hero->_unitStartPosition - (tile->_position + Vec2{0.0f, 0.5f})).magnitude(), 0.0f, 1e-5f);
        EXPECT_EQ(hero->unitSide, tile->_tileSide);
        EXPECT_TRUE(types.count(hero->_unitType));
        EXPECT_EQ(hero->_unitMergeLevel, 0);
        EXPECT_EQ(hero->gameObject()->getComponent<SpriteRenderer>()->sprite->name(), std::to_string(hero->_unitType));
        EXPECT_EQ(hero->_rangeSprite->sprite->name(), "0");
        // A step follows each summon, so the first hero's effect is already six steps old.
        // Particles still in the air count as proof that it was started, even if it no longer
        // plays.
        EXPECT_TRUE(hero->MergeAndSpawnEffect->isPlaying() || !hero->MergeAndSpawnEffect->particles().empty());
    }

    // The lab shows the same.
    const auto st = session->state();
    EXPECT_EQ(st["playerUnits"].size(), 6u);
    EXPECT_FALSE(st["interactable"]["addUnitButton"].get<bool>());
    for (const auto& u : st["playerUnits"]) {
        EXPECT_TRUE(u.contains("class"));
        EXPECT_EQ(u["_unitMergeLevel"], 0);
        EXPECT_FALSE(u["isBlocked"].get<bool>());
    }

    // A new castle tile makes room again.
    ASSERT_TRUE(session->press("addCastleTileButton"));
    // Room alone is not enough: the energy left after paying for the tile must also cover the 77
    // for the next hero.
    EXPECT_TRUE(gc().addUnitButton->interactable());
}

// Between the end message and the report the lower panel still stands: it must sell nothing,
// or mana would go that the report's "Mana spent" never shows; nor may a stored mega attack fire.
TEST_F(HeroField, OnceTheBattleHasEndedTheLowerPanelSellsNothing) {
    // A won and a lost battle must close the panel alike, so the whole check runs once for each
    // outcome on a battle started anew.
    for (const bool win : {false, true}) {
        start(0, 11);
        ASSERT_TRUE(session->press("addUnitButton"));
        gc().EndGame(win);
        gc().incrementEnergy(5000);  // a kill paid after the end
        session->step();
        // The counts are taken after the late gain, so the test holds however that gain was
        // booked. With 5000 more energy, a refusal below cannot be put down to an empty purse.
        const int megas = gc().bounsHitsAvailable;
        const int energy = data().energy;
        const size_t heroes = data().playerUnits.size();
        const size_t tiles = data().castleTiles.size();
        for (const char* name :
             {"addUnitButton", "addCastleTileButton", "poweUpUnits:0", "poweUpUnits:4", "bonusHitButton"}) {
            EXPECT_FALSE(session->findButton(name)->interactable()) << name << (win ? " won" : " lost");
            // The result of the press is ignored on purpose: what counts is that the numbers
            // compared below have not moved.
            session->press(name);
            session->step();
        }
        // A click bound to a button still finds nothing to buy.
        gc().addNewUnit();
        // These calls go round the buttons, so a dull button cannot be what stops them; the
        // methods themselves must refuse.
        gc().addNewCastleTile(false);
        gc().poweUpUnits(1);
        gc().bonusHit();
        EXPECT_EQ(gc().bounsHitsAvailable, megas);
        EXPECT_EQ(data().energy, energy);
        EXPECT_EQ(data().playerUnits.size(), heroes);
        EXPECT_EQ(data().castleTiles.size(), tiles);
        EXPECT_EQ(data().playerUnitTypesOnScenePowerUpLevel[1], 0);
        // Only the summon made before the end, at 11, is on record. The second round expects 11
        // again and not 22, so a new battle must begin with an empty record.
        EXPECT_EQ(session->state()["record"]["manaSpent"], 11);
    }
}

TEST_F(HeroField, TheLastEmptyTileIsAlwaysTheOneUsed) {
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(session->press("addUnitButton"));
    ASSERT_EQ(data().castlePointsWithNoUnits.size(), 1u);
    // The point is copied before the press, because the summon takes it off the list of free
    // points.
    const Vec2 last = data().castlePointsWithNoUnits[0];
    ASSERT_TRUE(session->press("addUnitButton"));
    // A new hero is appended to the list, so the last entry is the one just summoned.
    const PlayerUnit* hero = data().playerUnits.back();
    EXPECT_NEAR((hero->_unitStartPosition - (last + Vec2{0.0f, 0.5f})).magnitude(), 0.0f, 1e-5f);
}

TEST_F(HeroField, OverManySummonsEveryTypeOfTheBattleComesUp) {
    const std::set<int> types(data().playerUnitTypesOnScene.begin(), data().playerUnitTypesOnScene.end());
    // The set drops duplicates, so a size of five proves that the battle's types are all
    // different.
    ASSERT_EQ(types.size(), 5u);
    // If the price goes on growing by 11, a hundred summons cost 11 x 5050 = 55550, well within
    // this sum. The energy is written directly, so the buttons have to be refreshed by hand on the
    // next line.
    data().energy = 1000000;
    gc().updateUnitsAndCastleTileAddButtonsUI();
    std::set<int> summoned;
    // Were the five types drawn evenly, the chance that one of them stays away for a hundred draws
    // would be about one in a billion, so a failure here points at the draw and not at bad luck.
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(session->press("addUnitButton")) << "summon " << i + 1;
        PlayerUnit* hero = data().playerUnits.back();
        EXPECT_TRUE(types.count(hero->_unitType)) << hero->_unitType;
        summoned.insert(hero->_unitType);
        // Off the field again, its tile free for the next summon.
        for (CastleTiles* tile : data().castleTiles)
            if (tile->_playerUnit == hero) {
                // Occupancy is kept in two places, the tile's hero and the list of free points.
                // Both must be put back together, or the next summon would work from a list that
                // disagrees with the tiles.
                tile->_playerUnit = nullptr;
                data().castlePointsWithNoUnits.push_back(tile->_position);
            }
        hero->disactivateUnit();
        gc().updateUnitsAndCastleTileAddButtonsUI();
    }
    EXPECT_EQ(summoned, types);
}

// ---- Power-ups --------------------------------------------------------------------------------

TEST_F(HeroField, PowerUpsCostDoublingAmountsUpToMaxAndStrengthenEveryHeroOfTheType) {
    // Slot 2 of sub-location 0 is hero type 4.
    ASSERT_EQ(data().playerUnitTypesOnScene[2], 4);
    // Two heroes of one type at merge levels 0 and 1 show that a purchase reaches both, each by
    // its own factor. The hero of type 0 is the control that must stay as it was.
    PlayerUnit* elfA = heroAt(4, {0.0f, 4.5f});
    PlayerUnit* elfB = heroAt(4, {4.0f, -3.5f}, /*mergeLevel=*/1);
    PlayerUnit* other = heroAt(0, {-4.0f, 4.5f});
    gc().incrementEnergy(5000);

    // Rows are merge levels and columns are power-up levels, column 0 being the state before any
    // purchase. The second row is 1.24 times the first, up to rounding. Only these two rows are
    // filled and used.
    const float P[5][5] = {{1.0f, 1.24f, 1.5075f, 1.7967f, 2.0994f}, {1.24f, 1.5376f, 1.8692f, 2.2279f, 2.6032f}};
    const int costs[] = {100, 200, 400, 800};
    const char* nextLabels[] = {"200", "400", "800", "Max"};
    for (int n = 0; n < 4; ++n) {
        const int energy = data().energy;
        const int sounds = gc().powerUp->playCount();
        ASSERT_TRUE(gc().powerUpButtonsList[2]->interactable()) << "purchase " << n + 1;
        ASSERT_TRUE(session->press("poweUpUnits:2"));
        EXPECT_EQ(data().energy, energy - costs[n]);
        EXPECT_EQ(label(gc().powerUpButtonTextsList[2]), nextLabels[n]);
        EXPECT_EQ(data().playerUnitTypesOnScenePowerUpLevel[2], n + 1);
        EXPECT_EQ(gc().powerUp->playCount(), sounds + 1);
        // Harm is the base of 15 times the factor, cut to a whole number: after the first purchase
        // 1.24 x 15 = 18.6 gives 18, and 1.5376 x 15 = 23.06 gives 23. Attack speed and accuracy
        // are divided by the factor, so they shrink as the hero grows stronger.
        EXPECT_EQ(elfA->_harm, static_cast<int>(P[0][n + 1] * 15.0f));
        EXPECT_EQ(elfB->_harm, static_cast<int>(P[1][n + 1] * 15.0f));
        EXPECT_NEAR(elfA->_attackSpeed, 1.2f / P[0][n + 1], 1e-3f);
        EXPECT_NEAR(elfB->_accuracy, 0.18f / P[1][n + 1], 1e-3f);
        EXPECT_TRUE(elfA->PowerUpEffect->isPlaying());
        EXPECT_EQ(other->_harm, 17);
        EXPECT_FALSE(other->PowerUpEffect->isPlaying());
        // Without this wait, an effect still playing from one purchase could pass for the effect
        // of the next.
        session->run(70);  // the effects run out
    }
    EXPECT_FALSE(gc().powerUpButtonsList[2]->interactable());
    // The stored price doubles once more after the fourth purchase, though the label says Max and
    // nothing can be bought for it.
    EXPECT_EQ(gc().energyToNextPowerUpList[2], 1600);
    // With this much energy the button of slot 2 stays dull because of its level alone, while slot
    // 0, still at its first price, is live.
    gc().incrementEnergy(10000);
    EXPECT_FALSE(gc().powerUpButtonsList[2]->interactable());
    EXPECT_TRUE(gc().powerUpButtonsList[0]->interactable());
    const auto events = session->events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "PowerUp"), 4);

    const auto st = session->state();
    EXPECT_EQ(st["powerUpButtonTextsList"][2], "Max");
    EXPECT_EQ(st["playerUnitTypesOnScenePowerUpLevel"][2], 4);
    EXPECT_FALSE(st["interactable"]["powerUpButtonsList"][2].get<bool>());

    // A hero of the type that enters later arrives with every power-up.
    elfA->disactivateUnit();
    PlayerUnit* late = heroAt(4, {8.0f, 4.5f});
    // The newcomer has merge level 0 and four power-ups, so its harm is 2.0994 x 15 = 31.49, cut
    // to 31.
    EXPECT_EQ(late->_harm, static_cast<int>(2.0994f * 15.0f));
    EXPECT_TRUE(late->MergeAndSpawnEffect->isPlaying());
}

TEST_F(HeroField, PowerUpButtonsFollowTheEnergy) {
    data().energy = 0;
    // 99 and then 1 test both sides of the first price: one short keeps the buttons dull, exactly
    // 100 makes them live.
    gc().incrementEnergy(99);
    for (const Button* b : gc().powerUpButtonsList) EXPECT_FALSE(b->interactable());
    gc().incrementEnergy(1);
    for (const Button* b : gc().powerUpButtonsList) EXPECT_TRUE(b->interactable());
    ASSERT_TRUE(session->press("poweUpUnits:0"));
    EXPECT_EQ(data().energy, 0);
    for (const Button* b : gc().powerUpButtonsList) EXPECT_FALSE(b->interactable());
    EXPECT_FALSE(session->press("poweUpUnits:1"));  // a dull button does nothing
    EXPECT_EQ(data().playerUnitTypesOnScenePowerUpLevel[1], 0);
}

// ---- Charging the mega attack -----------------------------------------------------------------

struct ChargeCase {
    // The name becomes part of the test's name, so it must be unique and made of characters that
    // GoogleTest accepts there.
    std::string name;
    // The gains are paid one after the other in this order. Their grouping matters, because one
    // gain can ready at most one attack.
    std::vector<int> gains;
    int ready;
    float value;
    float maxValue;
};
// GoogleTest prints a failing parameter through this operator, so the report shows the case's name
// instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const ChargeCase& c) { return os << c.name; }

class Charging : public HeroField, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(Charging, EachFullSliderReadiesOneAttackAndTheNextNeedsAHundredMore) {
    const ChargeCase c = GetParam();
    EXPECT_EQ(gc().bonusFillSlider->value(), 0.0f);  // the start energy charges nothing
    EXPECT_EQ(gc().bonusFillSlider->maxValue(), 100.0f);
    EXPECT_FALSE(gc().bonusHitButton->interactable());
    // A gain that reaches the maximum readies one attack, empties the slider, drops the excess and
    // raises the maximum by 100.
    for (int g : c.gains) gc().incrementEnergy(g);
    EXPECT_EQ(gc().bounsHitsAvailable, c.ready);
    EXPECT_EQ(label(gc().bonusHitsAvailableTMP), std::to_string(c.ready));
    EXPECT_FLOAT_EQ(gc().bonusFillSlider->value(), c.value);
    EXPECT_FLOAT_EQ(gc().bonusFillSlider->maxValue(), c.maxValue);
    EXPECT_EQ(gc().bonusHitButton->interactable(), c.ready > 0);
    const auto st = session->state();
    EXPECT_EQ(st["bounsHitsAvailable"], c.ready);
    EXPECT_FLOAT_EQ(st["bonusFillSlider"]["value"].get<float>(), c.value);
    EXPECT_FLOAT_EQ(st["bonusFillSlider"]["maxValue"].get<float>(), c.maxValue);
}

// With gains of 150, 150 and 150, the first fills the 100 and the spare 50 is lost; the second
// brings the slider to 150 of 200; the third fills it, which leaves two attacks ready and 0 of
// 300.
INSTANTIATE_TEST_SUITE_P(Gains, Charging,
                         ::testing::Values(ChargeCase{"OneBigGainReadiesOnlyOne", {250}, 1, 0.0f, 200.0f},
                                           ChargeCase{"JustShort", {99}, 0, 99.0f, 100.0f},
                                           ChargeCase{"Exactly", {100}, 1, 0.0f, 200.0f},
                                           ChargeCase{"ExcessIsDropped", {60, 60}, 1, 0.0f, 200.0f},
                                           ChargeCase{"SecondNeedsTwoHundred", {100, 199}, 1, 199.0f, 200.0f},
                                           ChargeCase{"ThreeCharges", {100, 200, 300}, 3, 0.0f, 400.0f},
                                           ChargeCase{"AHugeGainStillOne", {5000}, 1, 0.0f, 200.0f},
                                           ChargeCase{"SliderStopsAtItsMaximum", {150, 150, 150}, 2, 0.0f, 300.0f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HeroField, AnEnemyKilledByAHeroPaysItsEnergyAndCharges) {
    PlayerUnit* hero = heroAt(27, {0.0f, 4.5f});
    // With no spread the shot flies straight up the column in which the enemy stands.
    hero->_accuracy = 0.0f;
    RegularEnemy* weak = enemyAt({0.0f, 12.0f}, 0, 5);
    weak->_energyOnDestroy = 19;
    const int energy = data().energy;
    attackNow(hero);
    // The wait ends after 60 frames at the latest, so the line below must still check that the
    // enemy is really gone.
    runUntil([&] { return !weak->gameObject()->activeInHierarchy(); }, 60);
    EXPECT_FALSE(weak->gameObject()->activeInHierarchy());
    EXPECT_EQ(data().energy, energy + 19);
    // The slider holds exactly the 19 of this kill, since the start energy does not count towards
    // it.
    EXPECT_FLOAT_EQ(gc().bonusFillSlider->value(), 19.0f);
    EXPECT_TRUE(data().enemyUnits[0].empty());
}

TEST_F(HeroField, FiringUsesAChargeAndDrawsTheNextTypeWhoseHeroesMayBeAbsent) {
    // Two separate gains are needed: a single one of 300 would ready only one attack. The second
    // must be 200, because the maximum has grown by then.
    gc().incrementEnergy(100);
    gc().incrementEnergy(200);
    ASSERT_EQ(gc().bounsHitsAvailable, 2);
    std::set<int> drawn;
    for (int i = 0; i < 2; ++i) {
        // The type must be read before the press, since firing already draws the next one.
        const int type = gc().indexOfNextMegaHitUnit;
        EXPECT_EQ(gc().bonusHitButtonImage->sprite->name(), std::to_string(type));
        ASSERT_TRUE(session->press("bonusHitButton"));
        drawn.insert(gc().indexOfNextMegaHitUnit);
    }
    EXPECT_EQ(gc().bounsHitsAvailable, 0);
    EXPECT_FALSE(gc().bonusHitButton->interactable());
    // The third press finds no charge left. It must also leave no event, which the count of two
    // below confirms.
    EXPECT_FALSE(session->press("bonusHitButton"));
    const auto events = session->events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "SuperHit"), 2);
    // Every draw is one of the battle's five types.
    const std::set<int> types(data().playerUnitTypesOnScene.begin(), data().playerUnitTypesOnScene.end());
    for (int t : drawn) EXPECT_TRUE(types.count(t));
    // Over many draws all five come up.
    for (int i = 0; i < 200; ++i) {
        // Drawing directly costs no charge, so the draw can be repeated as often as needed.
        gc().setNextSuperHit();
        drawn.insert(gc().indexOfNextMegaHitUnit);
    }
    EXPECT_EQ(drawn, types);
}

TEST_F(HeroField, ThePowerUpButtonsShowTheBattlesFiveHeroes) {
    for (size_t i = 0; i < 5; ++i) {
        // The picture, the label and the type of a hero share one slot number, so the lists must
        // keep the same order.
        EXPECT_EQ(gc().powerUpButtonsListImg[i]->sprite->name(), std::to_string(data().playerUnitTypesOnScene[i]));
        EXPECT_EQ(label(gc().powerUpButtonTextsList[i]), "100");
    }
}

}  // namespace
