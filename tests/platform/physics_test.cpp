// The physics layer's contracts on Box2D: the layers of the table a world is given meet, no others, when contacts arrive, what an
// object switched off by a contact still receives, triggers entered by activation and by moves
// made in code, one-impulse pushes and bodies that follow their parents.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/App.h"
#include "support/HeadlessApp.h"
#include "platform/Physics.h"
#include "platform/Runtime.h"

namespace {

// Notes every contact it gets; `react` lets a case do what a game component would.
class ContactLog : public ComponentT<ContactLog> {
public:
    std::vector<GameObject*> collisions, triggers;
    std::vector<Vec2> otherPositionAtContact;
    std::function<void(ContactLog&, GameObject*)> react;
    void onCollisionContact(GameObject* other) override { got(collisions, other); }
    void onTriggerContact(GameObject* other) override { got(triggers, other); }
    size_t total() const { return collisions.size() + triggers.size(); }

private:
    void got(std::vector<GameObject*>& list, GameObject* other) {
        list.push_back(other);
        otherPositionAtContact.push_back(other->transform.position());
        if (react) react(*this, other);
    }
};

// Moves its object by a fixed step in every physics step, as enemies walk.
class Walker : public ComponentT<Walker> {
public:
    Vec2 perStep;
    void physicsStep() override { transform().setPosition(transform().position() + perStep); }
};

// Hit points that a shot takes away; at 0 the object switches off.
class Target : public ComponentT<Target> {
public:
    int HP = 1;
    int hits = 0;
    void harm() {
        ++hits;
        if (--HP <= 0) gameObject()->setActive(false);
    }
};

enum class Kind { Static, Dynamic, Kinematic };

// The test's own layer names, like a game's: numbers the engine only compares through its table.
struct Layer {
    enum : int { Default = 0, Hero, HeroShot, Enemy, BossShot, Wall, Ball, Spike, Castle, Field, Count };
};

// The pairs of layers that meet in these worlds; nothing else does.
const std::set<std::pair<int, int>> kMeeting = {
    {Layer::HeroShot, Layer::Enemy}, {Layer::HeroShot, Layer::BossShot}, {Layer::HeroShot, Layer::Wall},
    {Layer::Ball, Layer::Enemy},     {Layer::Ball, Layer::BossShot},     {Layer::Spike, Layer::Enemy},
    {Layer::Castle, Layer::Enemy},   {Layer::Castle, Layer::BossShot},   {Layer::Field, Layer::Enemy},
};

bool meet(int a, int b) { return kMeeting.count({a, b}) || kMeeting.count({b, a}); }

LayerMasks meetingMasks() {
    LayerMasks m{};
    for (int a = 0; a < kLayerCount; ++a)
        for (int b = 0; b < kLayerCount; ++b)
            if (meet(a, b)) m[static_cast<size_t>(a)] = static_cast<uint16_t>(m[static_cast<size_t>(a)] | 1u << b);
    return m;
}

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = support::headlessApp();
        support::openScene(*app, "physics", [](Scene& s) {
            s.physics().setLayerMasks(meetingMasks());
            s.createObject("empty");
        });
    }
    void TearDown() override { app.reset(); }

    Scene& scene() { return *app->scenes().activeScene(); }
    // The loop's fixed step: physicsStep of every component, the world step, then contacts.
    void steps(int n) {
        for (int i = 0; i < n; ++i) scene().fixedStep();
    }

    // A box (or circle, radius = size.x / 2) on a body of the given kind, with a contact log.
    GameObject* body(const std::string& name, int layer, Vec2 at, Kind kind, bool trigger, Vec2 size = {1, 1},
                     bool circle = false, bool active = true, GameObject* parent = nullptr) {
        GameObject* o = scene().createObject(name, parent);
        o->setActive(active);
        o->layer = layer;
        o->transform.setPosition(at);
        if (kind != Kind::Static) {
            auto* rb = o->addComponent<RigidBody2D>();
            rb->type = kind == Kind::Dynamic ? RigidBody2D::Type::Dynamic : RigidBody2D::Type::Kinematic;
        }
        Collider2D* c = nullptr;
        if (circle) {
            auto* cc = o->addComponent<CircleCollider2D>();
            cc->radius = size.x * 0.5f;
            c = cc;
        } else {
            auto* bc = o->addComponent<BoxCollider2D>();
            bc->size = size;
            c = bc;
        }
        c->isTrigger = trigger;
        o->addComponent<ContactLog>();
        return o;
    }
    static ContactLog& log(GameObject* o) { return *o->getComponent<ContactLog>(); }

    std::unique_ptr<App> app;
};

TEST_F(PhysicsTest, OnlyTheLayerPairsOfTheWorldsTableMeet) {
    constexpr int n = Layer::Count;
    struct Pair {
        int a, b;
        GameObject *mover, *still;
    };
    std::vector<Pair> pairs;
    // Every ordered pair once, each on a spot of its own: a moving body on a still one.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const Vec2 at{static_cast<float>(i) * 5.0f, static_cast<float>(j) * 5.0f};
            const int a = i, b = j;
            pairs.push_back(
                {a, b, body("mover", a, at, Kind::Dynamic, false), body("still", b, at, Kind::Static, false)});
        }
    steps(2);
    for (const Pair& p : pairs) {
        const size_t expected = meet(p.a, p.b) ? 1u : 0u;
        ASSERT_EQ(log(p.mover).collisions.size(), expected) << p.a << " on " << p.b;
        ASSERT_EQ(log(p.still).collisions.size(), expected) << p.b << " under " << p.a;
        if (expected) {
            EXPECT_EQ(log(p.mover).collisions[0], p.still);
            EXPECT_EQ(log(p.still).collisions[0], p.mover);
        }
    }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) EXPECT_EQ(scene().physics().layersCollide(i, j), meet(i, j));
    EXPECT_FALSE(scene().physics().layersCollide(-1, Layer::Enemy)) << "a layer outside the table touches nothing";
    EXPECT_FALSE(scene().physics().layersCollide(Layer::Enemy, kLayerCount));
}

TEST_F(PhysicsTest, TriggerContactArrivesAfterTheStepWhenTheWorldMayBeChanged) {
    GameObject* tile = body("tile", Layer::Castle, {0, 0}, Kind::Static, true, {4, 4});
    GameObject* enemy = body("enemy", Layer::Enemy, {0, 4}, Kind::Dynamic, false);
    enemy->addComponent<Walker>()->perStep = {0, -0.3f};
    // Stands by in its pool, inactive, already inside the tile.
    GameObject* spare = body("spare", Layer::Enemy, {1, 0}, Kind::Dynamic, false, {1, 1}, false, false);
    // What a castle tile does: the enemy goes back to its pool and another one comes out, so
    // bodies are destroyed and made while contacts are delivered.
    log(tile).react = [&](ContactLog&, GameObject* other) {
        other->setActive(false);
        if (other == enemy) spare->setActive(true);
    };
    int contactStep = 0;
    for (int i = 1; i <= 10 && log(tile).total() == 0; ++i) {
        steps(1);
        contactStep = i;
    }
    ASSERT_EQ(log(tile).triggers.size(), 1u);
    EXPECT_EQ(log(tile).triggers[0], enemy);
    // 4 - 0.3 k < 2.5 first at k = 5: the contact of that step, with the position after it.
    EXPECT_EQ(contactStep, 5);
    EXPECT_NEAR(log(tile).otherPositionAtContact[0].y, 2.5f, 1e-4f);
    EXPECT_FALSE(enemy->activeInHierarchy());
    steps(1);
    ASSERT_EQ(log(tile).triggers.size(), 2u) << "the spare, made inside the tile, enters it on the next step";
    EXPECT_EQ(log(tile).triggers[1], spare);
    steps(5);
    EXPECT_EQ(log(tile).triggers.size(), 2u);
}

TEST_F(PhysicsTest, AnObjectSwitchedOffByAContactGetsAndCausesNothingMoreInThatStep) {
    struct Case {
        const char* name;
        int shots, targets;
    };
    for (const Case& c : {Case{"one shot over two enemies", 1, 2}, Case{"two shots on one enemy", 2, 1}}) {
        SCOPED_TRACE(c.name);
        const float x = c.shots == 1 ? 0.0f : 20.0f;
        std::vector<GameObject*> shots, targets;
        for (int i = 0; i < c.targets; ++i) {
            targets.push_back(body("enemy", Layer::Enemy, {x + 0.2f * i, 0}, Kind::Dynamic, false));
            targets.back()->addComponent<Target>();
        }
        for (int i = 0; i < c.shots; ++i) {
            shots.push_back(body("shot", Layer::HeroShot, {x + 0.2f * i, 0.1f}, Kind::Dynamic, false, {0.4f, 0.4f}));
            // A shot harms what it hits and goes back to its pool.
            log(shots.back()).react = [](ContactLog& self, GameObject* other) {
                if (auto* t = other->getComponent<Target>()) t->harm();
                self.gameObject()->setActive(false);
            };
        }
        steps(1);
        int harmed = 0, shotsSpent = 0;
        for (GameObject* t : targets) harmed += t->getComponent<Target>()->hits;
        for (GameObject* s : shots) shotsSpent += s->activeSelf() ? 0 : 1;
        EXPECT_EQ(harmed, 1);
        EXPECT_EQ(shotsSpent, 1);
        if (c.shots == 2) {
            // The enemy that died takes no second shot; the other shot flies on untouched.
            for (GameObject* s : shots) {
                if (s->activeSelf()) {
                    EXPECT_EQ(log(s).total(), 0u);
                }
            }
        } else {
            int touched = 0;
            for (GameObject* t : targets) touched += log(t).total() > 0 ? 1 : 0;
            EXPECT_LE(touched, 1) << "the second enemy never hears of the spent shot";
        }
    }
}

TEST_F(PhysicsTest, AnObjectActivatedInsideATriggerReportsTheContactOnTheNextStep) {
    // An enemy that has stood still for two seconds, long enough for Box2D to put it to sleep.
    GameObject* enemy = body("enemy", Layer::Enemy, {0, 0}, Kind::Dynamic, false);
    steps(100);

    // A field appears over it.
    GameObject* field = body("field", Layer::Field, {0.5f, 0}, Kind::Static, true, {3, 3}, true, false);
    field->setActive(true);
    EXPECT_EQ(log(field).total(), 0u) << "nothing is delivered outside a step";
    steps(1);
    ASSERT_EQ(log(field).triggers.size(), 1u);
    EXPECT_EQ(log(field).triggers[0], enemy);
    steps(3);
    EXPECT_EQ(log(field).triggers.size(), 1u) << "staying inside is not entering again";

    // The pooled field comes back on the same spot: it reports again.
    field->setActive(false);
    steps(1);
    field->setActive(true);
    steps(1);
    EXPECT_EQ(log(field).triggers.size(), 2u);

    // An enemy that comes out of its pool inside a castle tile.
    GameObject* tile = body("tile", Layer::Castle, {10, 0}, Kind::Static, true, {4, 4});
    GameObject* late = body("late", Layer::Enemy, {10, 1}, Kind::Dynamic, false, {1, 1}, false, false);
    steps(2);
    EXPECT_EQ(log(tile).total(), 0u);
    late->setActive(true);
    steps(1);
    ASSERT_EQ(log(tile).triggers.size(), 1u);
    EXPECT_EQ(log(tile).triggers[0], late);
}

TEST_F(PhysicsTest, ColliderSettingsChangedOnALiveObjectApplyFromTheNextStep) {
    GameObject* field = body("field", Layer::Field, {0, 0}, Kind::Static, true, {1, 1});
    GameObject* enemy = body("enemy", Layer::Enemy, {2, 0}, Kind::Dynamic, false, {0.5f, 0.5f});
    steps(2);
    EXPECT_EQ(log(field).total(), 0u);
    // A field grown to the size of its effect reaches the enemy.
    field->transform.setLocalScale({4, 4});
    steps(1);
    ASSERT_EQ(log(field).triggers.size(), 1u);
    EXPECT_EQ(log(field).triggers[0], enemy);
    // No longer a trigger: the enemy now meets a solid body.
    field->getComponent<Collider2D>()->isTrigger = false;
    steps(1);
    EXPECT_EQ(log(field).collisions.size(), 1u);
    // Shrunk by its size, it lets the enemy go; grown back, it meets it again.
    field->getComponent<BoxCollider2D>()->size = {0.1f, 0.1f};
    steps(1);
    field->getComponent<BoxCollider2D>()->size = {1, 1};
    steps(1);
    EXPECT_EQ(log(field).collisions.size(), 2u);
}

TEST_F(PhysicsTest, ADynamicBodyMovedInCodeEntersAStaticSensorEveryTimeItGoesIn) {
    GameObject* tile = body("tile", Layer::Castle, {0, 0}, Kind::Static, true, {4, 4});
    GameObject* enemy = body("enemy", Layer::Enemy, {0, 6}, Kind::Dynamic, false);
    auto* walker = enemy->addComponent<Walker>();
    steps(100);  // asleep, were sleeping allowed
    walker->perStep = {0, -0.3f};
    int first = 0;
    for (int i = 1; i <= 30; ++i) {
        steps(1);
        if (!first && log(tile).total()) first = i;
    }
    // 6 - 0.3 k < 2.5 first at k = 12; it then stands inside (and walks through) once.
    EXPECT_EQ(first, 12);
    EXPECT_EQ(log(tile).triggers.size(), 1u);
    // Pushed back out beyond the tile, then walking in again.
    walker->perStep = {};
    enemy->transform.setPosition({0, 6});
    steps(2);
    walker->perStep = {0, -0.3f};
    steps(15);
    EXPECT_EQ(log(tile).triggers.size(), 2u);
}

TEST_F(PhysicsTest, AnImpulseChangesTheVelocityByImpulseOverMassWhateverTheColliderAndEveryReuse) {
    // A hero shot's mass: the impulse of 50 sends it at 25 units per second.
    constexpr float kShotMass = 2.0f;
    struct Case {
        const char* name;
        Vec2 size;
        bool circle;
    };
    const Case cases[] = {{"small box", {0.3f, 0.6f}, false}, {"ball", {0.8f, 0.8f}, true}, {"big box", {3, 3}, false}};
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* shot = body("shot", Layer::HeroShot, {x, 0}, Kind::Dynamic, false, c.size, c.circle, false);
        shot->getComponent<RigidBody2D>()->mass = kShotMass;
        for (int use = 0; use < 2; ++use) {
            SCOPED_TRACE(use == 0 ? "first flight" : "out of the pool again");
            shot->transform.setPosition({x, 0});
            shot->setActive(true);
            auto* rb = shot->getComponent<RigidBody2D>();
            rb->addImpulse(Vec2{3.0f, 4.0f} * 10.0f);  // 50 along (0.6, 0.8)
            steps(1);
            EXPECT_NEAR(rb->velocity().x, 15.0f, 1e-3f);
            EXPECT_NEAR(rb->velocity().y, 20.0f, 1e-3f);
            EXPECT_NEAR(shot->transform.position().x, x + 15.0f * Time::fixedDeltaTime, 1e-3f);
            EXPECT_NEAR(shot->transform.position().y, 20.0f * Time::fixedDeltaTime, 1e-3f);
            steps(9);
            EXPECT_NEAR(shot->transform.position().y, 20.0f * 10 * Time::fixedDeltaTime, 1e-3f)
                << "no drag, no gravity";
            shot->setActive(false);
        }
        x += 10.0f;
    }
}

TEST_F(PhysicsTest, BodiesFollowTheTransformsOfTheirMovingParents) {
    GameObject* castle = scene().createObject("castle");
    GameObject* tile = body("tile", Layer::Castle, {4, 0}, Kind::Static, true, {2, 2}, false, true, castle);
    GameObject* enemy = body("enemy", Layer::Enemy, {-3, 10}, Kind::Dynamic, false, {0.5f, 0.5f});
    steps(2);
    EXPECT_EQ(log(tile).total(), 0u);
    // Moved and turned a quarter: the tile's local (4, 0) is now at (0, 4) from the castle.
    castle->transform.setPosition({-3, 6});
    castle->transform.setRotation(90.0f);
    EXPECT_NEAR(tile->transform.position().x, -3.0f, 1e-4f);
    EXPECT_NEAR(tile->transform.position().y, 10.0f, 1e-4f);
    steps(1);
    ASSERT_EQ(log(tile).triggers.size(), 1u);
    EXPECT_EQ(log(tile).triggers[0], enemy);
    const auto here = scene().physics().collidersAt({-3, 10.9f});
    ASSERT_EQ(here.size(), 1u) << "the tile's new place, beside the enemy";
    EXPECT_EQ(here[0]->gameObject(), tile);
    EXPECT_TRUE(scene().physics().collidersAt({4, 0}).empty()) << "nothing is left where the tile was";

    // A dynamic body on a moving parent is carried along too.
    GameObject* cart = scene().createObject("cart");
    GameObject* rider = body("rider", Layer::Enemy, {20, 0}, Kind::Dynamic, false, {0.5f, 0.5f}, false, true, cart);
    GameObject* gate = body("gate", Layer::Castle, {20, 8}, Kind::Static, true, {2, 2});
    steps(2);
    cart->transform.setPosition({0, 8});
    steps(1);
    EXPECT_NEAR(rider->transform.position().y, 8.0f, 1e-4f);
    ASSERT_EQ(log(gate).triggers.size(), 1u);
    EXPECT_EQ(log(gate).triggers[0], rider);
}

TEST_F(PhysicsTest, AKeptObjectsBodyMovesIntoTheNextScenesWorld) {
    GameObject* gate = body("gate", Layer::Castle, {0, 0}, Kind::Static, true, {2, 2});
    gate->keepAcrossLoads = true;
    GameObject* enemy = nullptr;
    app->scenes().registerScene(1, "next", [&enemy](Scene& s) {
        s.physics().setLayerMasks(meetingMasks());  // each world is handed its table
        enemy = s.createObject("enemy");
        enemy->layer = Layer::Enemy;
        enemy->transform.setPosition({0, 0.5f});
        enemy->addComponent<RigidBody2D>();
        enemy->addComponent<BoxCollider2D>();
    });
    app->scenes().loadScene(1);
    app->runFrame();  // the load is applied at the end of this frame; the old world is gone
    ASSERT_EQ(app->scenes().activeSceneIndex(), 1);
    ASSERT_EQ(scene().findObject("gate"), gate);
    EXPECT_EQ(scene().physics().bodyCount(), 2);
    steps(1);
    ASSERT_EQ(log(gate).triggers.size(), 1u);
    EXPECT_EQ(log(gate).triggers[0], enemy);
    gate->setActive(false);
    EXPECT_EQ(scene().physics().bodyCount(), 1);
}

}  // namespace
