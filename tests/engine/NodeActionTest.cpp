/*
 * Checks that a node's actions and timers advance only while it is on stage, and that nodes are
 * freed properly when a callback removes them or their parent fails to start. Tests step the
 * engine with frames() and read counters that the callbacks or destructors raise. Where a node
 * must outlive its time on stage, a Ref holds it; where its destruction is the point, a raw
 * pointer leaves the ownership to the scene and the pool.
 */
#include "EngineTestSupport.h"
#include "engine/action/Action.h"

namespace {

using namespace enginetest;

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
    node->runAction(eng::sequence({eng::delay(0.05f), eng::call([&] { ++fired; })}));
    frames(10);
    EXPECT_EQ(fired, 0);  // off stage
    // Hiding must not hold the action back: only being off stage does.
    node->setVisible(false);
    scene->addChild(node);
    frames(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(NodeActions, ACallbackMayRemoveItsOwnNode) {
    // Static because a local class can't use the automatic variables of the function around it.
    static int destroyed = 0;
    struct Counted : eng::Node {
        ~Counted() override { ++destroyed; }
    };
    auto* node = eng::create<Counted>();
    scene->addChild(node);
    bool sawItAlive = false;
    node->runAction(eng::sequence({eng::delay(0.01f), eng::call([&] {
                                       node->removeFromParent();
                                       // Inside the callback the node has already lost its parent
                                       // but must not be destroyed yet, as its action is still
                                       // running.
                                       sawItAlive = destroyed == 0 && node->parent() == nullptr;
                                   })}));
    frames(3);
    EXPECT_TRUE(sawItAlive);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(NodeActions, AFailedInitLeavesNoChildRunning) {
    static int destroyed = 0;
    struct Counted : eng::Node {
        ~Counted() override { ++destroyed; }
    };
    struct Failing : eng::Node {
        bool init() override {
            auto* blinking = eng::create<Counted>();
            blinking->runAction(eng::repeatForever(eng::delay(0.1f)));
            addChild(blinking);
            // The false makes create return null. The endless action on the child must not keep
            // that child alive once its parent is dropped.
            return false;
        }
    };
    EXPECT_EQ(eng::create<Failing>(), nullptr);
    frames(3);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(NodeActions, LeavingTheStagePausesAndCleanupStops) {
    int fired = 0;
    eng::Ref<eng::Node> node = eng::Node::create();
    scene->addChild(node);
    node->runAction(eng::sequence({eng::delay(0.1f), eng::call([&] { ++fired; })}));
    node->schedule(
        "tick", [&](float) { fired += 10; }, 0.1f);
    node->removeFromParent(false);  // kept: resumes where it was when it comes back
    frames(20);
    EXPECT_EQ(fired, 0);
    scene->addChild(node);
    frames(7);
    // The action adds 1 and the timer 10, so 11 means each fired exactly once after the return.
    EXPECT_EQ(fired, 11);
    node->removeFromParent();  // with cleanup: nothing comes back
    scene->addChild(node);
    frames(20);
    EXPECT_EQ(fired, 11);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

}  // namespace
