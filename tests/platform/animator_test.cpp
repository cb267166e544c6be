// The animator moves exactly the sprites of its own subtree, also after the subtree has changed
// while it ran: a sprite added later, a copy of the object, a child removed.
#include <gtest/gtest.h>

#include <memory>

#include "platform/App.h"
#include "support/HeadlessApp.h"
#include "platform/Graphics.h"
#include "platform/Runtime.h"

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = support::headlessApp();
        support::openScene(*app, "test", [](Scene&) {});
    }
    void TearDown() override { app.reset(); }
    Scene& scene() { return *app->scenes().activeScene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app->runFrame();
    }
    // A bobbing object with one sprite of its own, already animated for a few frames.
    GameObject* bobbing(bool alwaysOn) {
        GameObject* o = scene().createObject("Bobbing");
        o->addComponent<SpriteRenderer>();
        auto* a = o->addComponent<Animator>();
        a->motion = Animator::Motion::Bob;
        a->amplitude = 0.5f;
        a->frequency = 2.0f;
        a->alwaysOn = alwaysOn;
        a->setBool("Play", true);
        frames(5);
        return o;
    }
    static bool moved(const SpriteRenderer* r) { return r->visualOffset.sqrMagnitude() > 1e-8f; }

    std::unique_ptr<App> app;
};

TEST_F(AnimatorTest, ASpriteAddedUnderARunningAnimatorMovesToo) {
    GameObject* o = bobbing(true);
    ASSERT_TRUE(moved(o->getComponent<SpriteRenderer>()));
    auto* late = o->addChild("Late")->addComponent<SpriteRenderer>();
    frames(3);
    EXPECT_TRUE(moved(late));
    EXPECT_EQ(late->visualOffset.y, o->getComponent<SpriteRenderer>()->visualOffset.y);
}

TEST_F(AnimatorTest, ACopyMovesItsOwnSpritesAndLeavesTheSourcesAlone) {
    GameObject* source = bobbing(false);
    source->getComponent<Animator>()->setBool("Play", false);
    frames(1);  // the source comes to rest
    ASSERT_FALSE(moved(source->getComponent<SpriteRenderer>()));

    GameObject* copy = scene().instantiate(*source);
    copy->getComponent<Animator>()->setBool("Play", true);
    frames(5);
    EXPECT_TRUE(moved(copy->getComponent<SpriteRenderer>()));
    EXPECT_FALSE(moved(source->getComponent<SpriteRenderer>()));
}

TEST_F(AnimatorTest, ARemovedChildIsNoLongerTouched) {
    GameObject* o = scene().createObject("Bobbing");
    o->addComponent<SpriteRenderer>();
    GameObject* child = o->addChild("Child");
    auto* childSprite = child->addComponent<SpriteRenderer>();
    auto* a = o->addComponent<Animator>();
    a->motion = Animator::Motion::Bob;
    a->amplitude = 0.5f;
    a->frequency = 2.0f;
    a->alwaysOn = true;
    frames(3);
    ASSERT_TRUE(moved(childSprite));
    scene().destroy(child);
    frames(5);  // a kept pointer to the removed sprite would be used after it was freed here
    EXPECT_TRUE(moved(o->getComponent<SpriteRenderer>()));
    EXPECT_EQ(o->children().size(), 0u);
}

}  // namespace
