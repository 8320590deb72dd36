#include <functional>

#include "EngineTestSupport.h"
#include "engine/action/Action.h"

namespace {

using namespace enginetest;

// Calls a function once its time has passed: enough of an action to test how nodes run them.
struct After : eng::Action {
    float left = 0;
    std::function<void()> fn;
    bool done = false;
    static After* make(float seconds, std::function<void()> fn) {
        auto* a = new After();
        a->autorelease();
        a->left = seconds, a->fn = std::move(fn);
        return a;
    }
    Action* clone() const override { return make(left, fn); }
    void step(float dt) override {
        left -= dt;
        if (left > 0 || done) return;
        done = true;
        auto call = fn;
        call();
    }
    bool isDone() const override { return done; }
    float duration() const override { return left; }
};

struct NodeActions : EngineTest {
    eng::Scene* scene = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        scene = stage();
    }
};

TEST_F(NodeActions, ActionsWaitForTheStageAndRunWhileHidden) {
    int fired = 0;
    eng::Ref<eng::Node> node = eng::Node::create();
    node->runAction(After::make(0.05f, [&] { ++fired; }));
    frames(10);
    EXPECT_EQ(fired, 0);  // off stage
    node->setVisible(false);
    scene->addChild(node);
    frames(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(NodeActions, ACallbackMayRemoveItsOwnNode) {
    static int destroyed = 0;
    struct Counted : eng::Node {
        ~Counted() override { ++destroyed; }
    };
    auto* node = eng::create<Counted>();
    scene->addChild(node);
    bool sawItAlive = false;
    node->runAction(After::make(0.01f, [&] {
        node->removeFromParent();
        sawItAlive = destroyed == 0 && node->parent() == nullptr;
        node->runAction(After::make(0, [] {}));  // off stage now: waits, then goes with it
    }));
    frames(3);
    EXPECT_TRUE(sawItAlive);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(NodeActions, LeavingTheStagePausesAndCleanupStops) {
    int fired = 0;
    eng::Ref<eng::Node> node = eng::Node::create();
    scene->addChild(node);
    node->runAction(After::make(0.1f, [&] { ++fired; }));
    node->schedule(
        "tick", [&](float) { fired += 10; }, 0.1f);
    node->removeFromParent(false);  // kept: resumes where it was when it comes back
    frames(20);
    EXPECT_EQ(fired, 0);
    scene->addChild(node);
    frames(7);
    EXPECT_EQ(fired, 11);
    node->removeFromParent();  // with cleanup: nothing comes back
    scene->addChild(node);
    frames(20);
    EXPECT_EQ(fired, 11);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

}  // namespace
