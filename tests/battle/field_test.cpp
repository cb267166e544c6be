// The battle field as a player finds it: the layout at start, the build button and its prices,
// castle and fire tiles taking hits, the pools the battle takes its objects from, and the end of
// the battle. Driven through headless lab sessions of the real battle scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/GameParams.h"
#include "castle/CastleFire.h"
#include "castle/CastleTiles.h"
#include "flow/GameAnalitics.h"
#include "lab/Lab.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "pools/ObjectPuller.h"
#include "scenes/BattleLayers.h"

namespace {

// The caller owns the returned session; the tests hold it in a unique_ptr. The two steps run here
// let the scene set itself up before anything is read from it.
lab::Session* startBattle(int sub, uint64_t seed = 7) {
    lab::Options o;
    o.sub = sub;
    o.seed = seed;
    auto* s = new lab::Session(o);
    s->run(2);
    return s;
}

// Looks at root objects alone, not at their children. With `activeOnly` false, objects that are
// switched off count as well.
int countRoots(Scene& scene, const std::string& name, bool activeOnly) {
    int n = 0;
    for (const auto& r : scene.roots())
        if (r->name == name && (!activeOnly || r->activeInHierarchy())) ++n;
    return n;
}

// A set makes the comparison independent of build order. Two tiles on one position would fold into
// one entry, so this does not check the number of tiles.
std::set<std::pair<float, float>> builtPositions() {
    std::set<std::pair<float, float>> out;
    for (const CastleTiles* t : CommonData::instance->castleTiles) out.insert({t->_position.x, t->_position.y});
    return out;
}

// Each test gets its own battle in sub-location 0. `data()` and `gc()` read global instances that
// the running session provides, so they are of use only after SetUp.
class BattleField : public ::testing::Test {
protected:
    void SetUp() override { session.reset(startBattle(0)); }
    std::unique_ptr<lab::Session> session;
    CommonData& data() { return *CommonData::instance; }
    GameController& gc() { return *GameController::instance; }
};

TEST_F(BattleField, StartsWithTheLayoutOfTheSubLocation) {
    Scene& scene = *session->scene();
    EXPECT_EQ(countRoots(scene, "GroundTile", true), 25);
    for (const auto& r : scene.roots()) {
        if (r->name != "GroundTile") continue;
        EXPECT_EQ(r->getComponent<SpriteRenderer>()->sprite->name(), "00");
    }
    EXPECT_EQ(countRoots(scene, "PlatformTile", true), 20);

    // Three tiles stand on each side, at x -4, 0 and 4. No hero has been placed yet, so all six
    // also count as points without units.
    const std::set<std::pair<float, float>> expected{{0, 4}, {0, -4}, {-4, 4}, {-4, -4}, {4, 4}, {4, -4}};
    EXPECT_EQ(builtPositions(), expected);
    EXPECT_EQ(data().castlePointsWithNoUnits.size(), 6u);
    for (const CastleTiles* t : data().castleTiles) {
        EXPECT_EQ(t->HP, 5);
        EXPECT_EQ(t->gameObject()->getComponent<SpriteRenderer>()->sprite->name(), "0");
        EXPECT_EQ(t->gameObject()->getComponent<SpriteRenderer>()->sortingOrder, t->_position.y > 0 ? 4 : 6);
    }
    ASSERT_EQ(data().fireTiles.size(), 2u);
    for (const CastleFire* f : data().fireTiles) {
        EXPECT_EQ(f->HP, 5);
        EXPECT_EQ(f->lifeCountSprite->sprite->name(), "5");
    }
    const auto st = session->state();
    EXPECT_EQ(st["energy"], 500);
    EXPECT_EQ(st["energyText"], "500");
    EXPECT_EQ(st["energyToNextUnitAddTxt"], "11");
    EXPECT_EQ(st["energyToNextCastleTileAddTxt"], "11");
    EXPECT_EQ(st["energyToNextPowerUpList"], nlohmann::json::array({100, 100, 100, 100, 100}));
    EXPECT_TRUE(st["interactable"]["addCastleTileButton"]);
}

// Hero shots hit enemies, boss shots and walls; balls hit enemies and boss shots; spikes hit
// enemies; castle and fire tiles sense enemies and boss shots; fields sense enemies.
TEST_F(BattleField, OnlyTheFieldsLayerPairsTouch) {
    // Each pair is listed in one order only; the check below looks it up both ways round.
    const std::set<std::pair<int, int>> touching = {
        {Layer::HeroShot, Layer::Enemy}, {Layer::HeroShot, Layer::BossShot}, {Layer::HeroShot, Layer::Wall},
        {Layer::Ball, Layer::Enemy},     {Layer::Ball, Layer::BossShot},     {Layer::Spike, Layer::Enemy},
        {Layer::Castle, Layer::Enemy},   {Layer::Castle, Layer::BossShot},   {Layer::Field, Layer::Enemy},
    };
    const PhysicsWorld& world = session->scene()->physics();
    // Walks the full square of layers, a layer with itself included, so a pair missing from the
    // list must not collide: an Enemy and a BossShot, for instance, pass through each other. It
    // also proves that the order of the two layers makes no difference.
    for (int a = 0; a < kLayerCount; ++a)
        for (int b = 0; b < kLayerCount; ++b)
            EXPECT_EQ(world.layersCollide(a, b), touching.count({a, b}) + touching.count({b, a}) > 0)
                << a << " and " << b;
}

TEST_F(BattleField, EveryEnemyColumnEndsOnExactlyOneFireTile) {
    // Columns of the spawn lines, with the widest enemy (a boss, 1.4 each way) and a regular one.
    for (float x : {-9.f, -6.f, -3.f, 0.f, 3.f, 6.f, 9.f}) {
        // Only the middle column gets the boss's width: it covers -1.4 to 1.4, while a regular
        // enemy at x 3 covers 2.2 to 3.8.
        const float half = x == 0.f ? 1.4f : 0.8f;
        int hits = 0;
        for (const CastleFire* f : data().fireTiles) {
            const Rect r = f->gameObject()->getComponent<Collider2D>()->bounds();
            // Compares the horizontal spans alone, and edges that merely meet do not count. No hit
            // would mean a column that slips past the fire, two hits an enemy that touches both
            // tiles at once.
            hits += (x + half > r.x && x - half < r.x + r.w) ? 1 : 0;
        }
        EXPECT_EQ(hits, 1) << "column x=" << x;
    }
}

TEST_F(BattleField, BuildButtonChargesRisingPricesUntilEnergyRunsOut) {
    int expectedEnergy = 500;
    // Build k costs 11 * k, so nine builds cost 11 * 45 = 495 of the 500 energy. The tenth would
    // cost 110 with 5 left.
    for (int k = 1; k <= 9; ++k) {
        ASSERT_TRUE(session->press("addCastleTileButton")) << "build " << k;
        session->step();
        expectedEnergy -= 11 * k;
        EXPECT_EQ(data().energy, expectedEnergy);
        // The label already shows the price of the following build: 22 after the first.
        EXPECT_EQ(session->state()["energyToNextCastleTileAddTxt"], std::to_string(11 * (k + 1)));
    }
    // The six tiles of the starting layout plus the nine built here.
    EXPECT_EQ(data().castleTiles.size(), 15u);
    EXPECT_EQ(data().energy, 5);
    EXPECT_FALSE(gc().addCastleTileButton->interactable());
    EXPECT_FALSE(session->press("addCastleTileButton"));
    // The side with more free positions gets each tile.
    const int up = data().platformTilesUp.countOf(1), down = data().platformTilesDown.countOf(1);
    // In these maps 1 marks a built position and 0 a free one. With 15 tiles standing, only a
    // split of 8 and 7 passes.
    EXPECT_LE(std::abs(up - down), 1);
}

TEST_F(BattleField, BuildButtonGoesDullWhenEveryPositionIsBuilt) {
    // Writing the energy directly does not go through the game's own spending, so the buttons are
    // refreshed by hand. The 14 builds cost 11 * 105 = 1155 in all, so the button cannot go dull
    // for lack of energy, only for lack of room.
    data().energy = 100000;
    gc().updateUnitsAndCastleTileAddButtonsUI();
    for (int k = 0; k < 14; ++k) {
        ASSERT_TRUE(session->press("addCastleTileButton")) << "build " << k;
        session->step();
    }
    EXPECT_EQ(data().castleTiles.size(), 20u);
    EXPECT_EQ(data().platformTilesUp.countOf(0) + data().platformTilesDown.countOf(0), 0);
    EXPECT_FALSE(gc().addCastleTileButton->interactable());
}

TEST_F(BattleField, CastleTileDarkensWithHitsAndFallsAtTheFifth) {
    CastleTiles* tile = data().castleTiles.front();
    // Kept as a copy, since the position is looked up after the tile has fallen. The tile object
    // itself is only switched off, so the pointer can still be read further down.
    const Vec2 position = tile->_position;
    auto& map = tile->_tileSide == 0 ? data().platformTilesUp : data().platformTilesDown;
    // The hits leave 4, 3, 2 and 1 HP. The sprite follows the hits taken but stops at "3", so the
    // last two look alike.
    const char* sprites[] = {"1", "2", "3", "3"};
    for (const char* expected : sprites) {
        tile->reduceHP();
        EXPECT_EQ(tile->gameObject()->getComponent<SpriteRenderer>()->sprite->name(), expected);
    }
    tile->reduceHP();
    EXPECT_FALSE(tile->gameObject()->activeInHierarchy());
    // A fallen tile has to leave both lists and free its place in the map. If one of the three
    // kept it, a hero or a new tile could be placed by a record that no longer holds.
    EXPECT_EQ(std::count(data().castleTiles.begin(), data().castleTiles.end(), tile), 0);
    EXPECT_EQ(std::count(data().castlePointsWithNoUnits.begin(), data().castlePointsWithNoUnits.end(), position), 0);
    // The position stays in the map as a key; only its value goes back to 0.
    EXPECT_EQ(*map.find(position), 0);

    // The destroy effect stands where the tile was, and frees itself a second later.
    Pool& effects = *ObjectPuller::current->GetCastleDestroyPullList();
    auto active = [&] {
        return std::count_if(effects.begin(), effects.end(), [](GameObject* o) { return o->activeInHierarchy(); });
    };
    // Counted before the wait as well, so that the zero afterwards means the effect ended and not
    // that it never appeared.
    EXPECT_EQ(active(), 1);
    session->run(70);
    EXPECT_EQ(active(), 0);

    // The position is free again: the next build on that side takes the first free one in map order.
    Vec2 firstFree;
    for (const auto& [p, v] : map)
        if (v == 0) {
            // This need not be the place of the fallen tile: a position earlier in the map's order
            // may have been free all along.
            firstFree = p;
            break;
        }
    EXPECT_TRUE(gc().addCastleTileButton->interactable());
    const int otherFree = (tile->_tileSide == 0 ? data().platformTilesDown : data().platformTilesUp).countOf(0);
    // A build goes to the side with more free positions, so the next tile is sure to land here
    // only when this side has strictly more. Otherwise the check is skipped.
    if (map.countOf(0) > otherFree) {
        ASSERT_TRUE(session->press("addCastleTileButton"));
        EXPECT_EQ(data().castleTiles.back()->_position, firstFree);
    }
}

TEST_F(BattleField, FallenFireTileEndsTheBattleInDefeat) {
    CastleFire* fire = data().fireTiles.front();
    // Four hits leave 1 of 5 HP, the last value at which the battle still goes on.
    for (int i = 0; i < 4; ++i) fire->reduceHP();
    EXPECT_EQ(fire->lifeCountSprite->sprite->name(), "1");
    EXPECT_TRUE(gc().gameIsOn);
    fire->reduceHP();
    EXPECT_EQ(fire->lifeCountSprite->sprite->name(), "0");
    EXPECT_FALSE(gc().gameIsOn);
    EXPECT_FALSE(gc().victory);
    // One fallen fire tile is enough to lose; the other still stands.
    EXPECT_EQ(data().fireTiles.size(), 1u);
    EXPECT_FALSE(fire->gameObject()->activeInHierarchy());
    const auto st = session->state();
    EXPECT_TRUE(st["messagePanel"]["active"]);
    EXPECT_EQ(st["messagePanel"]["text"], "Defeat...");
    // The floats matter: 0.2f widened to a double is not equal to 0.2, while 1.0 is exact in both.
    EXPECT_EQ(st["messagePanel"]["color"], nlohmann::json::array({1.0, 0.2f, 0.2f, 1.0}));
    const auto events = session->events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "zero_SubLocation_Lose"), 1);
}

// The event name joins a prefix for the sub-location with a suffix for the result. EndGame is
// called directly, so no fire tile has to fall first.
TEST(BattleEnd, VictoryAndDefeatLogTheirEventPerSubLocation) {
    struct Case {
        int sub;
        bool win;
        const char* event;
    };
    const Case cases[] = {{0, true, "zero_SubLocation_Win"},
                          {1, true, "first_SubLocation_Win"},
                          {2, false, "second_SubLocation_Lose"},
                          {1, false, "first_SubLocation_Lose"}};
    for (const Case& c : cases) {
        std::unique_ptr<lab::Session> s(startBattle(c.sub));
        GameController::instance->EndGame(c.win);
        const auto st = s->state();
        EXPECT_EQ(st["messagePanel"]["text"], c.win ? "Victory!" : "Defeat...");
        EXPECT_EQ(GameController::instance->victory, c.win);
        // The whole list is compared, so the end of the battle must be the only event logged since
        // the start.
        EXPECT_EQ(s->events(), std::vector<std::string>{c.event}) << c.event;
    }
    // Any other sub-location reports nothing.
    std::unique_ptr<lab::Session> s(startBattle(0));
    // Changed only after the start, so the battle is still built for sub-location 0 and just its
    // end sees the unknown number.
    GameParams::subLocationStatic = 5;
    GameController::instance->EndGame(true);
    EXPECT_TRUE(s->events().empty());
}

// An entry counts as in use while its object is active. Taking one does not activate it; the
// caller does, and until then the entry still counts as free.
TEST(Pools, TakeGivesTheFirstFreeEntryAndGrowsWhenAllAreInUse) {
    std::unique_ptr<lab::Session> s(startBattle(0));
    ObjectPuller& puller = *ObjectPuller::current;
    Pool& pool = *puller.GetCastleDestroyPullList();
    ASSERT_EQ(pool.size(), 10u);
    GameObject* first = puller.GetGameObjectFromPull(pool);
    EXPECT_EQ(first, pool[0]);
    EXPECT_FALSE(first->activeInHierarchy());
    first->setActive(true);
    EXPECT_EQ(puller.GetGameObjectFromPull(pool), pool[1]);
    // With all ten active nothing is free, so the next take appends an eleventh, inactive and with
    // the same name as the others.
    for (GameObject* o : pool) o->setActive(true);
    GameObject* grown = puller.GetGameObjectFromPull(pool);
    ASSERT_EQ(pool.size(), 11u);
    EXPECT_EQ(grown, pool.back());
    EXPECT_FALSE(grown->activeInHierarchy());
    EXPECT_EQ(grown->name, pool[0]->name);
}

TEST(Pools, ShotSlotsFollowTheHeroType) {
    // Pairs of hero type and slot. Types 1 and 4 share a slot, as do 2 and 5; a type without shots
    // of its own kind gives -1.
    const std::pair<int, int> table[] = {{0, 0},  {1, 1},  {4, 1},  {2, 2}, {5, 2},  {10, 3},
                                         {15, 4}, {22, 5}, {27, 6}, {3, 7}, {6, -1}, {-1, -1}};
    for (auto [type, slot] : table) EXPECT_EQ(ObjectPuller::shotSlotOf(type), slot) << "type " << type;
    std::unique_ptr<lab::Session> s(startBattle(0));
    ObjectPuller& puller = *ObjectPuller::current;
    EXPECT_EQ(puller.GetPlayerShotPullList(1), puller.GetPlayerShotPullList(4));
    // A type without a pool gives a null pointer, so callers have to check before they use the
    // list.
    EXPECT_EQ(puller.GetPlayerUnitsPullList(7), nullptr);
    EXPECT_EQ(puller.GetPlayerShotPullList(9), nullptr);
}

TEST(Analytics, ASecondLoggerRemovesItselfAndTheFirstKeepsLogging) {
    std::unique_ptr<lab::Session> s(startBattle(0));
    GameAnalitics* first = GameAnalitics::instance;
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->canUseAnalitycs());
    GameObject* second = s->scene()->createObject("GameAnalitics");
    second->addComponent<GameAnalitics>();
    // The second logger removes itself only once the scene has run a step.
    s->step();
    EXPECT_EQ(GameAnalitics::instance, first);
    // Inactive objects are counted too, so the second one must be gone from the scene and not just
    // switched off.
    EXPECT_EQ(countRoots(*s->scene(), "GameAnalitics", false), 1);
    first->LogEvent("Merge");
    EXPECT_EQ(s->events(), std::vector<std::string>{"Merge"});
}

}  // namespace
