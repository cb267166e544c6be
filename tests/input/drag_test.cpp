// Picking up, moving and merging heroes with a finger, and the aim marker, played through the
// lab's fingers on a real battle (the first wave is far away for the few seconds these take).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "battle/CommonData.h"
#include "castle/CastleTiles.h"
#include "heroes/PlayerUnit.h"
#include "input/AimController.h"
#include "lab/Lab.h"
#include "lab/Soak.h"
#include "platform/Scene.h"

namespace {

class Drag : public ::testing::Test {
protected:
    // The fixed seed gives every test the same summoning order, so the hero types met here do not
    // change from run to run. Two frames pass before a test touches the battle.
    void SetUp() override {
        lab::Options o;
        o.seed = 3;
        s = std::make_unique<lab::Session>(o);
        s->run(2);
    }
    CommonData& cd() { return *CommonData::instance; }
    // Each press gets a frame of its own. A failed ASSERT_TRUE inside a helper leaves only the
    // helper, so the tests check the heroes they get back.
    void summon(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(s->press("addUnitButton"));
            s->step();
        }
    }
    // A finger from `from` through `to`, lifted there; returns once it is up.
    void drag(Vec2 from, Vec2 to, int moveFrames = 6) {
        lab::FingerPath p;
        p.world = true;
        // The path starts on the next frame, and its last point comes moveFrames + 1 frames later.
        // Callers that check a drop run at least one more frame before looking at the result.
        const int f = s->frame() + 1;
        p.points = {{f, from}, {f + moveFrames, to}, {f + moveFrames + 1, to}};
        s->scheduleFinger(p);
        s->run(moveFrames + 1);
    }
    // Searches by the tile's own pointer to the hero, so a hero that no tile holds gives nullptr.
    CastleTiles* tileOf(const PlayerUnit* u) {
        for (CastleTiles* t : cd().castleTiles)
            if (t->_playerUnit == u) return t;
        return nullptr;
    }
    CastleTiles* emptyTile(int side) {
        for (CastleTiles* t : cd().castleTiles)
            if (!t->_playerUnit && t->_tileSide == side) return t;
        return nullptr;
    }
    // The first two heroes that share a type; six heroes of five types always hold such a pair.
    std::pair<PlayerUnit*, PlayerUnit*> twins() {
        std::map<int, std::vector<PlayerUnit*>> byType;
        for (PlayerUnit* u : cd().playerUnits) byType[u->_unitType].push_back(u);
        for (auto& [type, list] : byType)
            if (list.size() >= 2) return {list[0], list[1]};
        return {nullptr, nullptr};
    }
    // An empty string means no broken rule; otherwise the text itself shows up in the failure.
    void expectConsistent() { EXPECT_EQ(lab::checkInvariants(s->scene()), ""); }
    std::unique_ptr<lab::Session> s;
};

TEST_F(Drag, IdenticalHeroesMergeIntoOneOfTheNextLevel) {
    summon(6);
    const auto [a, b] = twins();
    ASSERT_TRUE(a && b);
    CastleTiles* from = tileOf(a);
    CastleTiles* onto = tileOf(b);
    drag(a->_unitStartPosition, onto->_position);
    s->step();
    EXPECT_EQ(cd().playerUnits.size(), 5u);
    // The merged hero is read from the target tile, not through a or b, so the test does not
    // depend on which object survives.
    EXPECT_EQ(from->_playerUnit, nullptr);
    ASSERT_NE(onto->_playerUnit, nullptr);
    EXPECT_EQ(onto->_playerUnit->_unitMergeLevel, 1);
    EXPECT_EQ(onto->_playerUnit->_unitStartPosition, onto->_playerPosition);
    // The tile and the battle's hero list must agree: a hero standing on a tile but absent from
    // the list would fail here.
    EXPECT_NE(std::find(cd().playerUnits.begin(), cd().playerUnits.end(), onto->_playerUnit), cd().playerUnits.end());
    // Exactly one entry: zero would leave the vacated place unusable for summoning, and two would
    // offer it twice.
    EXPECT_EQ(std::count(cd().castlePointsWithNoUnits.begin(), cd().castlePointsWithNoUnits.end(), from->_position), 1);
    EXPECT_EQ(s->events(), std::vector<std::string>{"Merge"});
    expectConsistent();
}

TEST_F(Drag, DifferentOrFrozenHeroesDoNotMergeAndTheHeroGlidesBack) {
    summon(6);
    const auto [a, twin] = twins();
    ASSERT_TRUE(a && twin);
    PlayerUnit* other = nullptr;
    // The `!other` guard keeps the first hero of a different type.
    for (PlayerUnit* u : cd().playerUnits)
        if (u->_unitType != a->_unitType && !other) other = u;
    ASSERT_NE(other, nullptr);
    const Vec2 start = a->_unitStartPosition;
    drag(start, tileOf(other)->_position);
    // Leaves time for the glide home before the position is compared exactly.
    s->run(20);
    EXPECT_EQ(a->transform().position(), start);
    EXPECT_EQ(cd().playerUnits.size(), 6u);
    // A frozen twin takes no merge, and a frozen hero cannot be picked up.
    twin->blockTheUnit(2.0f);
    drag(start, tileOf(twin)->_position);
    s->run(20);
    EXPECT_EQ(cd().playerUnits.size(), 6u);
    ASSERT_NE(tileOf(twin), nullptr);
    EXPECT_TRUE(twin->isBlocked) << "still frozen when the finger was lifted";
    EXPECT_EQ(a->transform().position(), start);
    a->blockTheUnit(2.0f);
    drag(start, start + Vec2{0, 3});
    // No glide time is given here on purpose: a hero that had been picked up would now be away
    // from its start, so equality shows it never left.
    EXPECT_EQ(a->transform().position(), start);
    EXPECT_TRUE(s->events().empty());
    expectConsistent();
    // Thawed, the same pair merges.
    s->run(120);
    // Checked first so that a freeze lasting too long is not mistaken for a failed merge.
    ASSERT_FALSE(twin->isBlocked);
    ASSERT_FALSE(a->isBlocked);
    CastleTiles* onto = tileOf(twin);
    drag(start, onto->_position);
    s->step();
    EXPECT_EQ(cd().playerUnits.size(), 5u);
    ASSERT_NE(onto->_playerUnit, nullptr);
    EXPECT_EQ(onto->_playerUnit->_unitMergeLevel, 1);
    EXPECT_EQ(s->events(), std::vector<std::string>{"Merge"});
    expectConsistent();
}

// Two heroes of one type and one merge level, raised to `level` as merges would have made them.
struct CeilingCase {
    std::string name;
    int level;
    bool merges;
};
// Lets a failing case print its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const CeilingCase& c) { return os << c.name; }

// Drag already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MergeCeiling : public Drag, public ::testing::WithParamInterface<CeilingCase> {};

TEST_P(MergeCeiling, TwinsMergeOnlyBelowTheHighestLevel) {
    const CeilingCase c = GetParam();
    summon(6);
    const auto [a, b] = twins();
    ASSERT_TRUE(a && b);
    // The level is written directly, so sprite and properties must be refreshed afterwards. Both
    // heroes get the same level, leaving the ceiling as the only reason to refuse.
    for (PlayerUnit* u : {a, b}) {
        u->_unitMergeLevel = c.level;
        u->setSpriteOfUnit();
        u->updatePropertiesToLevel(false);
    }
    CastleTiles* from = tileOf(a);
    CastleTiles* onto = tileOf(b);
    const Vec2 start = a->_unitStartPosition;
    drag(start, onto->_position);
    s->run(20);
    if (c.merges) {
        EXPECT_EQ(cd().playerUnits.size(), 5u);
        EXPECT_EQ(from->_playerUnit, nullptr);
        ASSERT_NE(onto->_playerUnit, nullptr);
        EXPECT_EQ(onto->_playerUnit->_unitMergeLevel, c.level + 1);
        EXPECT_EQ(s->events(), std::vector<std::string>{"Merge"});
    } else {
        // A refusal must change nothing: both tiles keep their heroes, the target keeps its level
        // and the dragged hero is back at its start.
        EXPECT_EQ(cd().playerUnits.size(), 6u);
        EXPECT_EQ(from->_playerUnit, a);
        EXPECT_EQ(onto->_playerUnit, b);
        EXPECT_EQ(b->_unitMergeLevel, c.level);
        EXPECT_EQ(a->transform().position(), start);
        EXPECT_TRUE(s->events().empty());
    }
    expectConsistent();
}

// The two cases sit on either side of the limit: two heroes at 4 become one at 5, while two at 5
// stay as they are.
INSTANTIATE_TEST_SUITE_P(Levels, MergeCeiling,
                         ::testing::Values(CeilingCase{"OneBelowTheTopMerges", 4, true},
                                           CeilingCase{"AtTheTopStaysApart", 5, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Drag, AHeroMovedToAnEmptyTileFightsForThatHalf) {
    summon(1);
    PlayerUnit* hero = cd().playerUnits[0];
    CastleTiles* from = tileOf(hero);
    // Sides are 0 and 1, so 1 - side is the other half and the hero's unitSide has to change with
    // the move.
    CastleTiles* to = emptyTile(1 - from->_tileSide);
    ASSERT_NE(to, nullptr);
    drag(hero->_unitStartPosition, to->_position);
    s->step();
    EXPECT_EQ(to->_playerUnit, hero);
    EXPECT_EQ(from->_playerUnit, nullptr);
    EXPECT_EQ(hero->unitSide, to->_tileSide);
    EXPECT_EQ(hero->_unitStartPosition, to->_playerPosition);
    EXPECT_EQ(std::count(cd().castlePointsWithNoUnits.begin(), cd().castlePointsWithNoUnits.end(), to->_position), 0);
    EXPECT_EQ(std::count(cd().castlePointsWithNoUnits.begin(), cd().castlePointsWithNoUnits.end(), from->_position), 1);
    expectConsistent();
}

TEST_F(Drag, ReleasedFourUnitsAwayTheHeroSnapsBackAfterEightPhysicsSteps) {
    summon(1);
    PlayerUnit* hero = cd().playerUnits[0];
    const Vec2 start = hero->_unitStartPosition;
    // Straight out from the castle: over an unbuilt row, so over nothing.
    const Vec2 away = start + Vec2{0, start.y > 0 ? 4.0f : -4.0f};
    lab::FingerPath p;
    p.world = true;
    const int f = s->frame() + 1;
    p.points = {{f, start}, {f + 3, away}, {f + 4, away}};
    s->scheduleFinger(p);
    // Covers the frames f to f + 3, so the hero is at the far point with the finger still down.
    // The path is written out here because drag() gives no chance to check this moment.
    s->run(4);
    EXPECT_NEAR(Vec2::distance(hero->transform().position(), start), 4.0f, 1e-3f);
    s->run(1);  // the finger is lifted in this frame's update, after its physics steps
    for (int step = 1; step <= 8; ++step) {
        s->scene()->fixedStep();
        // Fails both for an early and for a late arrival: steps 1 to 7 must not be at the start,
        // and step 8 must be there exactly.
        EXPECT_EQ(hero->transform().position() == start, step == 8) << "step " << step;
    }
    expectConsistent();
}

TEST_F(Drag, ASecondFingerCancelsTheDrag) {
    summon(1);
    PlayerUnit* hero = cd().playerUnits[0];
    CastleTiles* from = tileOf(hero);
    // A free tile on the same side would accept the hero, so only the second finger can explain
    // its return.
    CastleTiles* to = emptyTile(from->_tileSide);
    ASSERT_NE(to, nullptr);
    const Vec2 start = hero->_unitStartPosition;
    lab::FingerPath one;
    one.world = true;
    const int f = s->frame() + 1;
    one.points = {{f, start}, {f + 10, to->_position}, {f + 30, to->_position}};
    lab::FingerPath two;
    two.finger = 2;
    two.world = true;
    // The second finger comes down at f + 5 and is gone after f + 8, before the first reaches the
    // tile at f + 10. The first then rests there until f + 30, so the drag must stay cancelled
    // rather than resume.
    two.points = {{f + 5, {0, -20}}, {f + 8, {0, -20}}};
    s->scheduleFinger(one);
    s->scheduleFinger(two);
    s->run(40);
    EXPECT_EQ(from->_playerUnit, hero);
    EXPECT_EQ(to->_playerUnit, nullptr);
    EXPECT_EQ(hero->transform().position(), start);
    expectConsistent();
}

TEST_F(Drag, ATileDestroyedUnderAHeldHeroTakesTheHeroAndTheDragEnds) {
    summon(1);
    PlayerUnit* hero = cd().playerUnits[0];
    CastleTiles* from = tileOf(hero);
    CastleTiles* to = emptyTile(from->_tileSide);
    lab::FingerPath p;
    p.world = true;
    const int f = s->frame() + 1;
    p.points = {{f, hero->_unitStartPosition}, {f + 4, {0, 0}}, {f + 12, to->_position}, {f + 13, to->_position}};
    s->scheduleFinger(p);
    // Stops after frame f + 5, with the hero in the air between its tile and the free one.
    s->run(6);
    while (from->gameObject()->activeInHierarchy()) from->reduceHP();
    EXPECT_TRUE(cd().playerUnits.empty());
    // Runs past the lift at f + 13 over the free tile, where a drag still alive would drop the
    // removed hero.
    s->run(12);
    EXPECT_EQ(to->_playerUnit, nullptr);
    // The old pointer is still read here, so losing the tile must deactivate the hero and not free
    // it at once.
    EXPECT_FALSE(hero->gameObject()->activeInHierarchy());
    expectConsistent();
    // The next hero can be picked up as usual.
    summon(1);
    ASSERT_EQ(cd().playerUnits.size(), 1u);
    EXPECT_EQ(tileOf(cd().playerUnits[0])->_playerUnit, cd().playerUnits[0]);
}

TEST(Aim, CirclesTheFieldAndFollowsAFingerInsideTheVisibleArea) {
    lab::Options o;
    lab::Session s(o);
    s.run(2);
    AimController* aim = nullptr;
    for (const auto& r : s.scene()->roots())
        if (auto* a = r->getComponent<AimController>()) aim = a;
    ASSERT_NE(aim, nullptr);
    const float radius = aim->RotateRadiusX;
    // The circle is drawn in by the sprite's width from the field's half width of 12.
    EXPECT_NEAR(radius, 12.0f - aim->widthOfAimSprite, 1e-4f);
    for (int i = 0; i < 60; ++i) {
        s.step();
        const Vec2 p = aim->transform().position();
        // With no finger down the marker keeps one distance from the origin, and the shot
        // direction is its position, not a unit vector.
        ASSERT_NEAR(p.magnitude(), radius, 1e-3f);
        EXPECT_EQ(CommonData::instance->shotDirection, p);
    }
    // A finger moving beyond the upper right corner: the marker follows and stays on the field's edge.
    lab::FingerPath p;
    p.world = true;
    const int f = s.frame() + 1;
    p.points = {{f, {0, 20}}, {f + 10, {30, 40}}, {f + 12, {30, 40}}};
    s.scheduleFinger(p);
    // Reaches frame f + 10, when the finger is at (30, 40) and not yet lifted.
    s.run(11);
    // Followed in the frame, held inside by the next physics step.
    s.scene()->fixedStep();
    const Vec2 held = aim->transform().position();
    // Each axis is held on its own: x goes from 30 to 12 and y from 40 to 26. Unlike the circle,
    // this limit does not subtract the sprite's width.
    EXPECT_NEAR(held.x, 12.0f, 1e-3f);
    EXPECT_NEAR(held.y, 26.0f, 1e-3f);
}

}  // namespace
