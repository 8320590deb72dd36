/*
 * Checks the scene node's draw order, transforms, colour cascade, stage life and removal during an
 * update. No scene is run: a test calls visit() on a root itself, or calls onEnter() by hand to
 * make a root count as staged, and then steps the shared scheduler. Probe nodes write what happens
 * to them into a vector, and the tests compare it with the expected order. Children count as on
 * stage only once their root has entered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace {

using eng::Affine;
using eng::Node;
using eng::Rect;
using eng::Ref;
using eng::Vec2;

// A node that writes its name into a shared log when drawn, entered or left.
struct Probe : Node {
    // Must be set before the node is drawn, entered or left, as those methods use it unchecked.
    // The vector has to outlive the node, so the tests declare it first.
    std::vector<std::string>* out = nullptr;
    static Probe* make(const std::string& name, std::vector<std::string>& out) {
        Probe* probe = eng::create<Probe>();
        probe->setName(name);
        probe->out = &out;
        return probe;
    }
    void draw(eng::DrawList&, const Affine&) override { out->push_back(name()); }
    void onEnter() override {
        // Written before the base call, which passes the event on to the children, so a parent's
        // line comes ahead of theirs.
        out->push_back("enter " + name());
        Node::onEnter();
    }
    void onExit() override {
        out->push_back("exit " + name());
        Node::onExit();
    }
};

void drawOrder(Node* root) {
    // The list is thrown away: the names that draw() logs are the result.
    eng::DrawList list;
    root->visit(list, Affine::identity(), true);
}

TEST(Node, DrawsByZThenArrivalWithNegativeZBehindTheParent) {
    std::vector<std::string> drawn;
    Ref<Probe> root = Probe::make("root", drawn);
    root->addChild(Probe::make("a", drawn), 0);
    root->addChild(Probe::make("b", drawn), -1);
    root->addChild(Probe::make("c", drawn), 0);
    Probe* d = Probe::make("d", drawn);
    root->addChild(d, 2);
    root->addChild(Probe::make("e", drawn), -1);
    drawOrder(root);
    // The two children at -1 come first in arrival order, then the root itself, then a and c at 0,
    // and d at 2.
    EXPECT_EQ(drawn, (std::vector<std::string>{"b", "e", "root", "a", "c", "d"}));

    // z may change every frame; equal z keeps the order the children arrived in.
    drawn.clear();
    d->setZOrder(0);
    // Visiting has sorted the children, so index 0 is b, the earlier of the two at -1. Although it
    // joins z 0 last, it lands between a and c because it arrived between them.
    root->reorderChild(root->children()[0], 0);  // b joins z 0 behind a, which came first
    drawOrder(root);
    EXPECT_EQ(drawn, (std::vector<std::string>{"e", "root", "a", "b", "c", "d"}));

    drawn.clear();
    // The last child in draw order is d; hiding it leaves five of the six names.
    root->children().back()->setVisible(false);
    drawOrder(root);
    EXPECT_EQ(drawn.size(), 5u);
}

// One row of the table below: the properties to set and the bounding box, in the parent's space,
// that must come out.
struct Placement {
    Vec2 position, anchor;
    eng::Size size;
    bool byCorner;
    float scaleX, scaleY, rotation, skewX;
    Rect box;
};

TEST(Node, BoundingBoxFollowsEveryTransformProperty) {
    // In the third row the width of 40 doubles to 80 around x 100, giving 60 to 140, while the
    // height of 20 stays at 40 to 60. In the sixth the pivot is the corner plus half the size,
    // (120, 60), and half scale leaves 20 by 10 around it, starting at (110, 55).
    const Placement cases[] = {
        {{100, 50}, {0.5f, 0.5f}, {40, 20}, false, 1, 1, 0, 0, {80, 40, 40, 20}},
        {{100, 50}, {0, 0}, {40, 20}, false, 2, 3, 0, 0, {100, 50, 80, 60}},
        {{100, 50}, {0.5f, 0.5f}, {40, 20}, false, 2, 1, 0, 0, {60, 40, 80, 20}},
        {{100, 50}, {0.5f, 0.5f}, {40, 20}, false, 1, 1, 90, 0, {90, 30, 20, 40}},
        // Placed by its corner: the position is the unscaled lower left, the anchor the pivot.
        {{100, 50}, {0.5f, 0.5f}, {40, 20}, true, 1, 1, 0, 0, {100, 50, 40, 20}},
        {{100, 50}, {0.5f, 0.5f}, {40, 20}, true, 0.5f, 0.5f, 0, 0, {110, 55, 20, 10}},
        {{100, 50}, {0, 0}, {40, 20}, true, 0.5f, 0.5f, 0, 0, {100, 50, 20, 10}},
        // Skew along x by 45 degrees leans the top to the right by the height.
        {{0, 0}, {0, 0}, {40, 20}, false, 1, 1, 0, 45, {0, 0, 60, 20}},
    };
    for (const Placement& c : cases) {
        Ref<Node> node = Node::create();
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setContentSize(c.size);
        node->setPlacedByCorner(c.byCorner);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        node->setSkewX(c.skewX);
        const Rect box = node->boundingBox();
        SCOPED_TRACE(testing::Message() << "case at rotation " << c.rotation << " scale "
                                        << c.scaleX << " corner " << c.byCorner);
        EXPECT_NEAR(box.minX(), c.box.minX(), 1e-3);
        EXPECT_NEAR(box.minY(), c.box.minY(), 1e-3);
        EXPECT_NEAR(box.size.width, c.box.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.box.size.height, 1e-3);
    }
}

TEST(Node, RotatesClockwiseAndNestsTransforms) {
    Ref<Node> parent = Node::create();
    parent->setPosition(100, 100);
    parent->setRotation(90);
    Node* child = Node::create();
    child->setPosition(10, 0);
    parent->addChild(child);
    // The child's origin lies 10 to the right of the parent's; turned clockwise it points down.
    const Vec2 world = child->convertToWorldSpace({0, 0});
    EXPECT_NEAR(world.x, 100, 1e-4);
    // World y grows upwards, so pointing down takes 10 off the parent's 100.
    EXPECT_NEAR(world.y, 90, 1e-4);
    // Going back through the inverse transform must return the starting point.
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

TEST(Node, OpacityAndColourCascadeOnlyWhereSwitchedOn) {
    Ref<Node> root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    root->setOpacity(128);
    // Cascading is off until asked for, so the root's 128 stays with the root.
    EXPECT_EQ(mid->displayedOpacity(), 255);
    root->setCascadeOpacity(true);
    EXPECT_EQ(mid->displayedOpacity(), 128);
    EXPECT_EQ(leaf->displayedOpacity(), 255);  // mid doesn't pass it on
    mid->setCascadeOpacity(true);
    mid->setOpacity(128);
    // 128 from the root times 128 of its own over 255 is 64.
    EXPECT_EQ(leaf->displayedOpacity(), 64);
    root->setCascadeColor(true);
    root->setColor({255, 0, 128});
    EXPECT_EQ(mid->displayedColor(), (eng::Color3{255, 0, 128}));
    // Opacity and colour have separate switches: mid passes on its opacity but not its colour.
    EXPECT_EQ(leaf->displayedColor(), eng::Color3::white());
    Node* late = Node::create();
    mid->addChild(late);  // a child added later takes the cascade at once
    EXPECT_EQ(late->displayedOpacity(), 64);
}

TEST(Node, StageLifeRunsParentsFirstAndTimersWaitForTheStage) {
    std::vector<std::string> log;
    Ref<Probe> stage = Probe::make("stage", log);
    Probe* parent = Probe::make("parent", log);
    // The child joins while its parent is off stage, so it enters later, together with the parent.
    parent->addChild(Probe::make("child", log));
    int ticks = 0;
    parent->schedule("tick", [&](float) { ++ticks; });
    eng::Director::shared().scheduler().update(1);
    EXPECT_EQ(ticks, 0);  // off stage

    stage->onEnter();
    stage->addChild(parent);
    // A timer without an interval ticks once an update, however long that update is.
    eng::Director::shared().scheduler().update(1);
    EXPECT_EQ(ticks, 1);
    stage->removeChild(parent);
    eng::Director::shared().scheduler().update(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter stage", "enter parent", "enter child",
                                             "exit parent", "exit child"}));
}

TEST(Node, AnUpdateMayRemoveItsOwnNode) {
    struct SelfRemover : Node {
        // Points outside the node, so the count can still be read after the node is destroyed.
        int* updates = nullptr;
        void update(float) override {
            ++*updates;
            removeFromParent();
            setPosition(1, 1);  // still alive here
        }
    };
    static int destroyed = 0;
    struct Counted : SelfRemover {
        ~Counted() override { ++destroyed; }
    };
    int updates = 0;
    Ref<Node> stage = Node::create();
    stage->onEnter();
    Counted* node = eng::create<Counted>();
    node->updates = &updates;
    stage->addChild(node);
    node->scheduleUpdate();
    eng::ReleasePool::shared().drain();  // only the stage holds it now
    eng::Director::shared().scheduler().update(0.1f);
    // The second update shows that the scheduler has let go of the node: the count stays at 1.
    eng::Director::shared().scheduler().update(0.1f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(stage->childCount(), 0u);
}

}  // namespace
