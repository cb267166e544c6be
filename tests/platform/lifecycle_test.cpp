// The engine's own contracts: the order of the moments, activation, copies, delayed calls,
// routines and scene loads, driven through the real loop (headless App).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Graphics.h"
#include "platform/Runtime.h"
#include "support/HeadlessApp.h"

namespace {

// Drives the headless App frame by frame and checks what the engine does by comparing text notes
// and component state with exact expectations. Components write their moments through note() into
// the vector the fixture owns, which this pointer makes reachable from all of them. A case builds
// its scene with load(), steps it with frames(n), then compares; many clear the log first, so that
// only the action under test is left in it. The pointer is set before the app is made and dropped
// after the app is gone. The last two tests need no app and exercise Random and Transform
// directly.
std::vector<std::string>* g_log = nullptr;

void note(const std::string& s) {
    if (g_log) g_log->push_back(s);
}

class Recorder : public ComponentT<Recorder> {
public:
    // Read anew at each moment, so a note carries whatever the tag holds when that moment runs.
    std::string tag;
    int updates = 0;
    void onCreated() override { note(tag + ".created"); }
    void onEnabled() override { note(tag + ".enabled"); }
    void onDisabled() override { note(tag + ".disabled"); }
    void onStarted() override { note(tag + ".started"); }
    void frameUpdate() override {
        // Only the first update is noted, while the count goes on, so the expected logs stay the
        // same length however many frames run.
        if (updates++ == 0) note(tag + ".update");
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log = &log;
        app = support::headlessApp();
    }
    void TearDown() override {
        // The app goes while g_log still points at the log, so a moment run during teardown would
        // still write to a live vector.
        app.reset();
        g_log = nullptr;
    }
    // Registers scene 0 built by `build` and makes it the active scene.
    void load(std::function<void(Scene&)> build) { support::openScene(*app, "test", std::move(build)); }
    // Looked up on each call, because a scene load replaces the active scene; don't hold the
    // reference across one.
    Scene& scene() { return *app->scenes().activeScene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app->runFrame();
    }

    std::vector<std::string> log;
    std::unique_ptr<App> app;
};

// For use inside a scene builder: the tag is set after addComponent, yet shows up in "a.created",
// because the moments wait until the builder is done. On a live object they would run inside
// addComponent, with an empty tag.
Recorder* addRecorder(Scene& s, const std::string& tag, bool active = true) {
    GameObject* o = s.createObject(tag);
    // Switched before the component is added, so an inactive recorder has had no moment at all.
    o->setActive(active);
    auto* r = o->addComponent<Recorder>();
    r->tag = tag;
    return r;
}

TEST_F(LifecycleTest, StartUpRunsCreatedAndEnabledPairsThenEveryStartedBeforeTheFirstFrame) {
    load([](Scene& s) {
        addRecorder(s, "a");
        addRecorder(s, "b");
        addRecorder(s, "c");
    });
    // No frame has run yet: load() alone brings the created and enabled pairs, object by object,
    // and after them every started.
    const std::vector<std::string> startUp = {"a.created", "a.enabled", "b.created", "b.enabled", "c.created",
                                              "c.enabled", "a.started", "b.started", "c.started"};
    EXPECT_EQ(log, startUp);
    frames(1);
    // 9 start-up notes plus one first update from each of the 3 recorders.
    ASSERT_EQ(log.size(), 12u);
    EXPECT_EQ(log[9], "a.update");
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndIsStartedOnce) {
    Recorder* late = nullptr;
    load([&](Scene& s) { late = addRecorder(s, "late", false); });
    EXPECT_TRUE(log.empty());
    frames(1);
    late->gameObject()->setActive(true);
    // setActive runs created and enabled before it returns; started waits for the next frame, just
    // ahead of the first update.
    EXPECT_EQ(log, (std::vector<std::string>{"late.created", "late.enabled"}));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"late.created", "late.enabled", "late.started", "late.update"}));
    log.clear();
    late->gameObject()->setActive(false);
    late->gameObject()->setActive(true);
    frames(2);
    // Reactivation: enabled again, never created or started again.
    EXPECT_EQ(log, (std::vector<std::string>{"late.disabled", "late.enabled"}));
}

TEST_F(LifecycleTest, ChildrenFollowTheirParentsActivation) {
    Recorder* child = nullptr;
    GameObject* parent = nullptr;
    load([&](Scene& s) {
        parent = s.createObject("parent");
        GameObject* c = parent->addChild("child");
        child = c->addComponent<Recorder>();
        child->tag = "child";
    });
    log.clear();
    parent->setActive(false);
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    // The child's own switch is untouched by the parent's; only the state combined with its
    // ancestors changes.
    EXPECT_TRUE(child->gameObject()->activeSelf());
    parent->setActive(true);
    EXPECT_TRUE(child->gameObject()->activeInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"child.disabled", "child.enabled"}));
}

class Holder : public ComponentT<Holder> {
public:
    int value = 0;
    Ref<GameObject> inside;   // points into the same hierarchy
    Ref<GameObject> outside;  // points elsewhere
    Ref<Recorder> insideComponent;
};

TEST_F(LifecycleTest, InstantiateCopiesComponentsChildrenAndRetargetsRefsInsideTheCopy) {
    GameObject* tmpl = nullptr;
    GameObject* other = nullptr;
    load([&](Scene& s) {
        other = s.createObject("other");
        tmpl = s.createTemplate("enemy");
        tmpl->transform.setPosition({3, 4});
        GameObject* bar = tmpl->addChild("bar");
        bar->transform.setLocalPosition({0, 1});
        auto* rec = bar->addComponent<Recorder>();
        rec->tag = "bar";
        auto* h = tmpl->addComponent<Holder>();
        h->value = 7;
        h->inside = bar;
        // Lies outside the template's hierarchy, so a copy must keep pointing at this same object,
        // while the other two refs must move to the copy's own bar.
        h->outside = other;
        h->insideComponent = rec;
    });
    log.clear();
    GameObject* copy = scene().instantiate(*tmpl);
    auto* h = copy->getComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->value, 7);
    ASSERT_NE(copy->find("bar"), nullptr);
    EXPECT_EQ(h->inside.get(), copy->find("bar"));
    EXPECT_EQ(h->insideComponent.get(), copy->find("bar")->getComponent<Recorder>());
    EXPECT_EQ(h->outside.get(), other);
    // The template's (3, 4) plus bar's local (0, 1).
    EXPECT_EQ(copy->find("bar")->transform.position(), Vec2(3, 5));
    // The template itself stays out of the scene: it was never created or enabled.
    EXPECT_EQ(log, (std::vector<std::string>{"bar.created", "bar.enabled"}));
    // A copy of a copy is a third independent object.
    GameObject* second = scene().instantiate(*copy);
    // Were the refs not retargeted again, the second copy would still point at the first copy's
    // bar.
    EXPECT_NE(second->getComponent<Holder>()->inside.get(), h->inside.get());
}

class Timed : public ComponentT<Timed> {
public:
    int calls = 0;
    std::vector<float> resumedAt;
    void ping() { ++calls; }
    // Each entry marks one wait that ended, so the size of resumedAt tells how far the routine
    // got: 1 after half a second, 2 a frame later, 3 only if it lives through the long wait.
    Routine waits() {
        co_await WaitSeconds{0.5f};
        resumedAt.push_back(Time::time());
        co_await WaitFrame{};
        resumedAt.push_back(Time::time());
        co_await WaitSeconds{10.0f};
        resumedAt.push_back(Time::time());
    }
    Routine selfStopping() {
        co_await WaitFrame{};
        // Stopping from inside doesn't cut the running code short: it goes on to the next
        // co_await, so -1 is still recorded, and is not resumed from there.
        stopAllRoutines();
        resumedAt.push_back(-1.0f);
        co_await WaitFrame{};
        resumedAt.push_back(-2.0f);  // never reached
    }
};

TEST_F(LifecycleTest, DelayedCallRunsAfterItsGameTimeEvenWhenTheObjectIsInactive) {
    Timed* t = nullptr;
    load([&](Scene& s) { t = s.createObject("t")->addComponent<Timed>(); });
    t->invoke(&Timed::ping, 1.0f);
    // At 60 frames a second, 59 frames are 0.983 s, just short of the delay; the two after the
    // switch-off make 1.017 s.
    frames(59);
    EXPECT_EQ(t->calls, 0);
    t->gameObject()->setActive(false);
    frames(2);
    EXPECT_EQ(t->calls, 1);
    // Two more seconds, to show that the call is made once and doesn't repeat.
    frames(120);
    EXPECT_EQ(t->calls, 1);
}

TEST_F(LifecycleTest, RoutinesWaitResumeAndStopWithDeactivationOrFromInside) {
    Timed* t = nullptr;
    load([&](Scene& s) { t = s.createObject("t")->addComponent<Timed>(); });
    const float start = Time::time();
    t->startRoutine(t->waits());
    // 0.5 s is 30 frames, and the one-frame wait takes the 31st.
    frames(31);
    ASSERT_EQ(t->resumedAt.size(), 2u);
    EXPECT_NEAR(t->resumedAt[0] - start, 0.5f, 1.0f / 60.0f + 1e-4f);
    EXPECT_NEAR(t->resumedAt[1] - t->resumedAt[0], 1.0f / 60.0f, 1e-4f);
    t->gameObject()->setActive(false);
    t->gameObject()->setActive(true);
    // About 11.7 s, longer than the 10 s wait, so a routine that had survived the switch-off would
    // have added a third entry.
    frames(700);
    EXPECT_EQ(t->resumedAt.size(), 2u) << "deactivation stops the routine";

    t->resumedAt.clear();
    t->startRoutine(t->selfStopping());
    frames(5);
    EXPECT_EQ(t->resumedAt, std::vector<float>{-1.0f});
    // Stopped routines are also removed from the scene, not just left unresumed.
    EXPECT_EQ(scene().routineCount(), 0u);
}

TEST_F(LifecycleTest, DelayedCallsAndRoutinesEndWithTheirScene) {
    Timed* t = nullptr;
    app->scenes().registerScene(1, "next", [](Scene& s) { s.createObject("empty"); });
    load([&](Scene& s) { t = s.createObject("t")->addComponent<Timed>(); });
    // Expires with the component, which lets the test see its end without touching t, a dangling
    // pointer once the old scene is gone.
    auto alive = std::weak_ptr<bool>(t->aliveToken());
    t->invoke(&Timed::ping, 0.5f);
    t->startRoutine(t->waits());
    app->scenes().loadScene(1);
    frames(1);
    EXPECT_EQ(app->scenes().activeSceneIndex(), 1);
    EXPECT_TRUE(alive.expired());
    // Two seconds, well past the 0.5 s at which both the delayed call and the routine's first wait
    // were due.
    frames(120);  // nothing of the old scene runs (ASan would catch a call into freed memory)
    EXPECT_EQ(scene().pendingCallCount(), 0u);
}

TEST_F(LifecycleTest, AComponentAddedToALiveObjectIsTheOnlyOneToStartItsMoments) {
    Recorder* first = nullptr;
    load([&](Scene& s) { first = addRecorder(s, "first"); });
    frames(1);
    log.clear();
    // On a live object the moments run inside addComponent itself, before the next line can set
    // the tag.
    auto* second = first->gameObject()->addComponent<Recorder>();
    second->tag = "second";
    // Set after the moments ran: the tag is empty in the log lines of the second one.
    EXPECT_EQ(log, (std::vector<std::string>{".created", ".enabled"}));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{".created", ".enabled", "second.started", "second.update"}));
}

// Switches its object off from its first moment, as a duplicate singleton does.
class SwitchesItselfOff : public ComponentT<SwitchesItselfOff, Recorder> {
public:
    void onCreated() override {
        // Noted before the switch-off, so the log shows that created did run.
        Recorder::onCreated();
        gameObject()->setActive(false);
    }
};

TEST_F(LifecycleTest, AnObjectSwitchedOffWhileBeingCreatedIsNotDisabledBeforeItWasEnabled) {
    Recorder* later = nullptr;
    load([&](Scene& s) {
        GameObject* o = s.createObject("o");
        o->addComponent<SwitchesItselfOff>()->tag = "self";
        later = o->addComponent<Recorder>();
        later->tag = "later";
    });
    // No enabled and so no disabled either; the second component, whose turn had not come, isn't
    // even created.
    EXPECT_EQ(log, std::vector<std::string>{"self.created"});
    log.clear();
    later->gameObject()->setActive(true);
    frames(1);
    // "self" was created already, so its onCreated doesn't run again to switch the object off, and
    // it goes straight to enabled. "later" gets its full pair now.
    EXPECT_EQ(log, (std::vector<std::string>{"self.enabled", "later.created", "later.enabled", "self.started",
                                             "later.started", "self.update", "later.update"}));
}

TEST_F(LifecycleTest, KeptObjectsOutliveALoadAndAsyncLoadsReportDone) {
    Recorder* kept = nullptr;
    app->scenes().registerScene(1, "next", [](Scene& s) { addRecorder(s, "fresh"); });
    load([&](Scene& s) {
        kept = addRecorder(s, "kept");
        kept->gameObject()->keepAcrossLoads = true;
    });
    // The switch takes two frames: after the first the old scene is still active and the handle
    // not done, after the second both have changed.
    auto handle = app->scenes().loadSceneAsync(1);
    frames(1);
    EXPECT_FALSE(handle->isDone);
    EXPECT_EQ(app->scenes().activeSceneIndex(), 0);
    frames(1);
    EXPECT_TRUE(handle->isDone);
    EXPECT_EQ(app->scenes().activeSceneIndex(), 1);
    EXPECT_EQ(scene().findObject("kept"), kept->gameObject());
    // Counted from after the switch, so the check is exactly one update per frame in the new
    // scene.
    const int before = kept->updates;
    frames(3);
    EXPECT_EQ(kept->updates, before + 3) << "a kept object keeps getting frames in the new scene";
    // Created, enabled and started once, in the first scene; the load changes nothing of that.
    EXPECT_EQ(std::count(log.begin(), log.end(), "kept.enabled"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "kept.started"), 1);
}

TEST_F(LifecycleTest, DestroyedObjectsLeaveAtTheEndOfTheFrame) {
    Timed* t = nullptr;
    load([&](Scene& s) { t = s.createObject("t")->addComponent<Timed>(); });
    t->invoke(&Timed::ping, 0.1f);
    scene().destroy(t->gameObject());
    // destroy() only schedules the removal: until the frame ends the object can still be found.
    EXPECT_NE(scene().findObject("t"), nullptr);
    frames(1);
    EXPECT_EQ(scene().findObject("t"), nullptr);
    // Half a second, past the 0.1 s delay. The pointer t is no longer valid here.
    frames(30);  // the delayed call of the destroyed component is dropped
}

TEST_F(LifecycleTest, AnObjectAndItsChildDestroyedInOneFrameLeaveTogether) {
    for (bool parentFirst : {true, false}) {
        SCOPED_TRACE(parentFirst ? "parent first" : "child first");
        GameObject* child = nullptr;
        load([&](Scene& s) {
            child = s.createObject("p")->addChild("c");
            addRecorder(s, "after");
        });
        GameObject* parent = child->parent();
        // The object is live, so created and enabled are noted with an empty tag and cleared
        // below; the tag is in place by the time disabled runs.
        child->addComponent<Recorder>()->tag = "child";
        frames(1);
        log.clear();
        scene().destroy(parentFirst ? parent : child);
        scene().destroy(parentFirst ? child : parent);
        // Disabled comes at once from the first destroy that reaches the child, and the other
        // destroy must not bring a second one.
        EXPECT_EQ(log, std::vector<std::string>{"child.disabled"});
        frames(2);
        EXPECT_EQ(scene().findObject("p"), nullptr);
        EXPECT_NE(scene().findObject("after"), nullptr);
    }
}

// Notes its frames and fixed steps by number; Quiet has neither, so the loops leave it out.
class Ticks : public ComponentT<Ticks> {
public:
    int id = 0;
    void frameUpdate() override { note("u" + std::to_string(id)); }
    void physicsStep() override { note("p" + std::to_string(id)); }
};
class Quiet : public ComponentT<Quiet> {};

TEST_F(LifecycleTest, UpdatesKeepTheirOrderAmongComponentsThatHaveNone) {
    load([](Scene& s) {
        for (int id : {1, 2, 3}) {
            GameObject* o = s.createObject("o" + std::to_string(id));
            // Components without updates stand on both sides of each Ticks, so leaving them out
            // must not disturb the order of the rest.
            o->addComponent<Quiet>();
            o->addComponent<Ticks>()->id = id;
            o->addComponent<Quiet>();
        }
    });
    frames(3);
    scene().createObject("o4")->addComponent<Ticks>()->id = 4;
    scene().findObject("o2")->setActive(false);
    auto oneFrame = [&] {
        log.clear();
        frames(1);
        // Drops the "p" notes, since the number of fixed steps differs from frame to frame.
        std::vector<std::string> updates;
        for (const std::string& l : log)
            if (l[0] == 'u') updates.push_back(l);
        return updates;
    };
    EXPECT_EQ(oneFrame(), (std::vector<std::string>{"u1", "u3", "u4"}));
    scene().findObject("o2")->setActive(true);
    scene().destroy(scene().findObject("o1"));
    // o2 returns to its old place rather than to the end, and o1 gets no update in the very frame
    // that removes it.
    EXPECT_EQ(oneFrame(), (std::vector<std::string>{"u2", "u3", "u4"}));
    scene().createObject("o5")->addComponent<Quiet>();
    // Added last, so it updates after o4's component although its object o3 comes earlier: u6
    // follows u4.
    scene().findObject("o3")->addComponent<Ticks>()->id = 6;
    frames(1);
    log.clear();
    frames(2);  // each: a fixed step or two (1/60 s against steps of 0.02 s), then the frame
    const std::vector<std::string> frame = {"u2", "u3", "u4", "u6"};
    const std::vector<std::string> step = {"p2", "p3", "p4", "p6"};
    std::vector<std::vector<std::string>> runs;
    for (const std::string& l : log) {
        // Cuts the log into runs of four, the length of both a full step and a full frame. A
        // missing, extra or swapped note would make some run differ from its expected list.
        if (runs.empty() || runs.back().size() == frame.size()) runs.emplace_back();
        runs.back().push_back(l);
    }
    // Two frames and at least one fixed step, as 2/60 s is more than 0.02 s.
    ASSERT_GE(runs.size(), 3u);
    for (const auto& run : runs) EXPECT_EQ(run, run[0][0] == 'p' ? step : frame);
}

TEST_F(LifecycleTest, AParticleEffectAtRestPlaysAgainAtOnce) {
    ParticleEffect* fx = nullptr;
    ParticleEffect* pooled = nullptr;
    load([&](Scene& s) {
        fx = s.createObject("sparks")->addComponent<ParticleEffect>();
        pooled = s.createObject("pooled")->addComponent<ParticleEffect>();
        pooled->settings.playOnEnable = true;
        for (ParticleEffect* e : {fx, pooled}) {
            e->settings.burstCount = 5;
            // Equal bounds take chance out of the lifetime, so the frame counts below are exact.
            e->settings.lifetimeMin = e->settings.lifetimeMax = 1.0f;
        }
    });
    frames(120);  // pooled's first burst dies out; both rest
    EXPECT_TRUE(fx->particles().empty());
    EXPECT_TRUE(pooled->particles().empty());
    fx->play();
    pooled->gameObject()->setActive(false);
    pooled->gameObject()->setActive(true);
    for (ParticleEffect* e : {fx, pooled}) {
        // The whole burst is there with no frame run in between, at age 0; ageing starts with the
        // next frame.
        ASSERT_EQ(e->particles().size(), 5u);
        EXPECT_EQ(e->particles()[0].age, 0.0f);
    }
    frames(1);
    for (ParticleEffect* e : {fx, pooled}) EXPECT_GT(e->particles()[0].age, 0.0f);
    // With the frame above, 59 frames or 0.983 s; three more make 1.033 s, past the lifetime.
    frames(58);
    EXPECT_FALSE(fx->particles().empty()) << "a particle lives its whole second";
    frames(3);
    EXPECT_TRUE(fx->particles().empty());
}

TEST(RandomTest, RangesAndRepeatability) {
    Random::seed(42);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::range(0, 5);
        ASSERT_GE(v, 0);
        // The upper bound is left out for integers, while the float check below allows it.
        ASSERT_LT(v, 5);
        first.push_back(v);
        const float f = Random::range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    // An empty range gives back its bound.
    EXPECT_EQ(Random::range(3, 3), 3);
    Random::seed(42);
    // Repeats the calls in the same order as the first pass, float draws included, so that each
    // integer is drawn at the same point of the sequence.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(Random::range(0, 5), first[static_cast<size_t>(i)]);
        (void)Random::range(1.0f, 2.0f);
    }
}

TEST(TransformTest, ChildFollowsParentRotationAndScale) {
    Scene s(0, "t");
    GameObject* p = s.createObject("p");
    GameObject* c = p->addChild("c");
    c->transform.setLocalPosition({1, 0});
    p->transform.setPosition({10, 0});
    p->transform.setRotation(90.0f);
    p->transform.setLocalScale({2, 2});
    // Local (1, 0) is scaled to (2, 0), turned a quarter to (0, 2), then moved by the parent to
    // (10, 2).
    EXPECT_NEAR(c->transform.position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(c->transform.position().y, 2.0f, 1e-5f);
    c->transform.setPosition({10, 4});
    // The same path backwards: (10, 4) less (10, 0) is (0, 4), turned back (4, 0), halved (2, 0).
    EXPECT_NEAR(c->transform.localPosition().x, 2.0f, 1e-5f);
    p->transform.setUp({1, 0});
    // Angles grow counterclockwise from up at (0, 1), so pointing up to the right is a quarter
    // turn clockwise.
    EXPECT_NEAR(p->transform.rotation(), -90.0f, 1e-4f);
}

}  // namespace
