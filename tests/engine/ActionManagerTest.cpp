/*
 * Checks the rules by which the manager runs many actions side by side: their order, what wins
 * when they touch the same property, and what a callback may do to actions and nodes in the middle
 * of an update. Actions are started through run() or directly on a second node sharing the
 * manager, and step() performs the updates. Callbacks leave their words in said, which shows the
 * order they ran in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ActionFixture.h"

namespace {

using namespace eng;

// A node that says when it dies.
struct Watched : Node {
    bool init() override { return true; }
    // Writes through alive, so the pointer has to be set before the node can die, and its target
    // must outlive the node.
    ~Watched() override { *alive = false; }
    bool* alive = nullptr;
};

class Manager : public ActionFixture {
protected:
    Node* child(Node* parent) {
        Node* n = Node::create();
        n->setActionManager(manager);
        parent->addChild(n);
        return n;
    }
    std::vector<std::string> said;
    std::function<void()> say(std::string word) {
        // The word is moved into the function itself, so it is still there when the callback runs,
        // long after say() has returned.
        return [this, word = std::move(word)] { said.push_back(word); };
    }
};

TEST_F(Manager, OnOnePropertyTheLaterActionWinsWhileRelativeMovesAddUp) {
    run(moveTo(1, {100, 0}));
    run(moveTo(1, {0, 100}));
    run(fadeIn(1));
    run(fadeTo(1, 55));
    // Both moves start from (0, 0) and each sets the whole position, so the later one overwrites
    // the earlier: (0, 50). In the same way the fade from 255 to 55 stands at 155, and the fade in
    // leaves no trace.
    step(0.5f);
    EXPECT_EQ(node->position(), Vec2(0, 50));
    EXPECT_EQ(node->opacity(), 155);
    step(0.5f);
    EXPECT_EQ(node->position(), Vec2(0, 100));
    EXPECT_EQ(node->opacity(), 55);

    run(moveBy(1, {10, 0}));
    run(jumpBy(2, {0, 10}, 5, 1));
    run(sequence({delay(0.5f), moveBy(0.5f, {0, -20})}));
    // Starting from (0, 100), the moves add 10 to x and 10 - 20 to y, giving (10, 90). The jump's
    // height of 5 is gone once it lands.
    step(0.5f, 4);
    EXPECT_EQ(node->position(), Vec2(10, 90));
}

TEST_F(Manager, ActionsEndingInOneFrameFinishInTheOrderTheyWereStarted) {
    Ref<Node> other = Node::create();
    other->setActionManager(manager);
    other->onEnter();
    run(sequence({delay(1.5f), call(say("first"))}));
    other->runAction(sequence({delay(0.2f), call(say("second"))}));
    run(call(say("third")));
    other->runAction(sequence({delay(1), call(say("fourth"))}));
    // Taken by time, "third" would come first and "second" after it. All four end within this one
    // step, so the order they were started in decides, across both nodes.
    step(2);
    EXPECT_EQ(said, (std::vector<std::string>{"first", "second", "third", "fourth"}));
}

TEST_F(Manager, ACallbackMayStopItsActionAndRemoveItsNode) {
    bool alive = true;
    Watched* doomed = create<Watched>();
    doomed->alive = &alive;
    doomed->setActionManager(manager);
    node->addChild(doomed);  // now only its parent holds it
    auto captured = std::make_shared<int>(7);
    std::weak_ptr<int> watch = captured;
    Vec2 seen;
    // The callback removes the last owner of its own node while it is still running. The manager
    // therefore has to keep node, action and function alive until the callback returns, and free
    // them afterwards.
    doomed->runAction(sequence({call([&, captured] {
                                    doomed->stopAllActions();
                                    doomed->removeFromParent();
                                    // Node, action and function all still live.
                                    seen = doomed->position();
                                    said.push_back(std::to_string(*captured));
                                }),
                                call(say("never"))}));
    // Drops the test's own share, so only the callback's copy keeps the number alive. watch
    // expiring later proves that the function was freed.
    captured.reset();
    doomed->runAction(moveBy(1, {5, 5}));  // stopped before its turn
    // Releases what the pool still holds from creation; otherwise the node would outlive its
    // removal from the parent.
    ReleasePool::shared().drain();
    step(1);
    EXPECT_EQ(said, std::vector<std::string>{"7"});
    EXPECT_EQ(seen, Vec2(0, 0));
    EXPECT_FALSE(alive);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(node->childCount(), 0u);
}

TEST_F(Manager, ACallbackMayReplaceItsActionAndNewActionsStartNextUpdate) {
    run(sequence({call([&] {
                      node->stopAllActions();
                      node->runAction(moveBy(1, {10, 0}));
                  }),
                  moveBy(1, {0, 99})}));
    // The new move is started during this update and gets none of its time, so the node stays at
    // (0, 0) until the next step. The old sequence never reaches its move of 99.
    step(1);
    EXPECT_EQ(node->position(), Vec2(0, 0));
    EXPECT_EQ(node->runningActionCount(), 1u);
    step(1);
    EXPECT_EQ(node->position(), Vec2(10, 0));
}

TEST_F(Manager, ACallbackMayStopActionsAlreadySteppedOrStillToComeThisFrame) {
    Action* earlier = run(moveBy(1, {1, 0}));
    // Captured by reference below, because it gets its value only after the callback has been
    // made.
    Action* later = nullptr;
    run(call([&] {
        node->stopAction(earlier);
        node->stopAction(later);
    }));
    later = run(moveBy(1, {0, 1}));
    // The earlier action has already moved 0.5 when it is stopped, and that stays. The later one
    // is stopped before its turn, so y remains 0.
    step(0.5f);
    EXPECT_EQ(node->position(), Vec2(0.5f, 0));
    step(1);
    EXPECT_EQ(node->position(), Vec2(0.5f, 0));
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(Manager, ActionsStartedOffStageWaitForItAndHiddenNodesRun) {
    Ref<Node> offStage = Node::create();
    offStage->setActionManager(manager);
    offStage->setVisible(false);
    offStage->runAction(moveBy(1, {10, 0}));
    step(1);
    EXPECT_EQ(offStage->position(), Vec2(0, 0));
    // The second that passed off stage is not caught up: the move begins here, and half a second
    // later it is halfway at 5.
    offStage->onEnter();
    step(0.5f);
    EXPECT_EQ(offStage->position(), Vec2(5, 0));
    offStage->onExit();
    step(0.5f);
    EXPECT_EQ(offStage->position(), Vec2(5, 0));
    offStage->stopAllActions();
}

TEST_F(Manager, TagsFindAndStopActions) {
    Action* blink = run(repeatForever(sequence({fadeOut(0.6f), fadeIn(0.6f)})));
    blink->setTag(200);
    Action* slide = run(moveBy(1, {10, 0}));
    slide->setTag(200);
    run(rotateBy(1, 90))->setTag(7);
    EXPECT_EQ(node->getActionByTag(200), blink);
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    EXPECT_EQ(node->runningActionCount(), 3u);
    // Two actions carry tag 200. The lookup returned the one started first, but stopping by tag
    // removes both, so the count falls from 3 to 1.
    node->stopActionByTag(200);
    EXPECT_EQ(node->getActionByTag(200), nullptr);
    EXPECT_EQ(node->runningActionCount(), 1u);
    step(1);
    EXPECT_EQ(node->position(), Vec2(0, 0));
    EXPECT_EQ(node->rotation(), 90);
}

TEST_F(Manager, ARunningActionIsNotStartedTwice) {
    Action* move = run(moveBy(1, {10, 0}));
    // Running the same action again must neither add it twice nor restart it: half a second later
    // the node is at 5 with one action.
    run(move);
    step(0.5f);
    EXPECT_EQ(node->position(), Vec2(5, 0));
    EXPECT_EQ(node->runningActionCount(), 1u);
}

}  // namespace
