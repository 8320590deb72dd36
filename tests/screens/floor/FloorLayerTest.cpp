#include "screens/floor/FloorWorldTest.h"
#include "screens/floor/MyDisplayChair.h"
#include "screens/floor/MyDisplayFloorGate.h"
#include "screens/floor/MyDisplayObjectArray.h"
#include "screens/floor/MyDisplayShowcaseLayer.h"
#include "screens/floor/MyDisplayTable.h"

namespace {

using floortest::FloorWorldTest;

TEST_F(FloorWorldTest, BuildsTheEntranceTablesAndGuestsInDepthOrder) {
    reachRank(4);
    ASSERT_TRUE(buildFloor());
    const MyDisplayObjectArray& objects = floor->floorObjects();
    // Gate, two lamps, flowerpot, mailbox; one chair and table; a figure for each guest.
    const int tables = game().getFloorContainer()->getTableSize();
    EXPECT_EQ(static_cast<int>(objects.size()), 5 + 2 * tables + guests().getSize());
    EXPECT_EQ(floor->contentSize(), (eng::Size{720, 960}));

    // Every frame: what stands lower is drawn in front, from z 6 up.
    for (std::size_t i = 1; i < objects.size(); ++i) {
        const eng::Node* behind = objects[i - 1];
        const eng::Node* front = objects[i];
        EXPECT_GE(behind->position().y, front->position().y);
        EXPECT_EQ(front->zOrder(), behind->zOrder() + 1);
    }
    EXPECT_EQ(objects.front()->zOrder(), MyDisplayFloorLayer::kFloorObjectsZ);
    // A seated guest sits between its chair, behind, and its table, in front.
    MyDisplayChair* chair = nullptr;
    MyDisplayTable* table = nullptr;
    for (eng::Node* object : objects) {
        if (auto* c = dynamic_cast<MyDisplayChair*>(object)) chair = c;
        if (auto* t = dynamic_cast<MyDisplayTable*>(object)) table = t;
    }
    ASSERT_TRUE(chair && table);
    EXPECT_EQ(chair->position(), (eng::Vec2{720 - 144, 496}));
    EXPECT_EQ(table->position(), (eng::Vec2{720 - 144, 456}));
    // The cooks and the counter stay behind everything on the floor.
    EXPECT_LT(floor->staff().emi()->zOrder(), MyDisplayFloorLayer::kFloorObjectsZ);
    EXPECT_EQ(floor->showcaseLayer()->zOrder(), MyDisplayFloorLayer::kShowcaseZ);
}

TEST_F(FloorWorldTest, TheDepthKeyBreaksTiesByXThenByWhatCameFirst) {
    MyDisplayObjectArray objects;
    EXPECT_FALSE(objects.addSprite(nullptr));
    EXPECT_TRUE(objects.empty());
    eng::Node* left = eng::Node::create();
    eng::Node* right = eng::Node::create();
    eng::Node* earlier = eng::Node::create();
    eng::Node* later = eng::Node::create();
    left->setPosition(100, 300);
    right->setPosition(500, 300);
    earlier->setPosition(200, 200);
    later->setPosition(200, 200);
    int tag = 0;
    for (eng::Node* node : {later, left, right, earlier}) objects.addSprite(node);
    for (eng::Node* node : {left, right, earlier, later}) node->setTag(tag++);
    objects.reorder(6);
    // At the same height the one further left is in front; at one point the earlier one.
    EXPECT_GT(left->zOrder(), right->zOrder());
    EXPECT_GT(earlier->zOrder(), later->zOrder());
    EXPECT_GT(later->zOrder(), left->zOrder());
    EXPECT_EQ(right->zOrder(), 6);
}

TEST_F(FloorWorldTest, BonusTimeRunsTheGuestsThreeTimesAsFast) {
    ASSERT_TRUE(buildFloor());
    EXPECT_FLOAT_EQ(floor->visitorSpeed(), 1);
    game().startBonusTime();
    seconds(1.1f);
    ASSERT_TRUE(game().isBonusTime());
    EXPECT_FLOAT_EQ(floor->visitorSpeed(), 3);
    for (MyDisplayVisitor* figure : figures()) {
        EXPECT_FLOAT_EQ(figure->sideSkeleton()->timeScale(), 3);
    }
    seconds(31);
    EXPECT_FALSE(game().isBonusTime());
    EXPECT_FLOAT_EQ(floor->visitorSpeed(), 1);

    // A floor opened during bonus time starts fast.
    game().startBonusTime();
    seconds(1.1f);
    floor = nullptr;
    ASSERT_TRUE(buildFloor());
    EXPECT_FLOAT_EQ(floor->visitorSpeed(), 3);
}

// The scene switcher makes the next scene before it lets the last one go: a floor replacing a
// floor keeps its guests when the old one is destroyed.
TEST_F(FloorWorldTest, AFloorBuiltWhileTheLastOneGoesKeepsTheGuests) {
    ASSERT_TRUE(buildFloor());
    eng::Ref<MyDisplayFloorLayer> old = floor;
    ASSERT_TRUE(buildFloor());
    std::shared_ptr<MyVisitor> visitor = guest(0);
    MyDisplayVisitor* figure = figureOf(visitor->getNo());
    ASSERT_EQ(visitor->getEventListener(), figure);
    old = nullptr;
    frames(2);
    EXPECT_EQ(visitor->getEventListener(), figure);
}

TEST_F(FloorWorldTest, ATouchOnAShowcaseRaisesTheCounterAndTheNextLowersIt) {
    ASSERT_TRUE(buildFloor());
    MyDisplayShowcaseLayer* counter = floor->showcaseLayer();
    ASSERT_EQ(counter->showcases().size(), 1u);
    const MyDisplayShowcase* showcase = counter->showcases().front();
    EXPECT_EQ(showcase->position(), (eng::Vec2{360, 635}));
    const eng::Vec2 onIt = showcase->convertToWorldSpace(
        {showcase->contentSize().width / 2, showcase->contentSize().height / 2});
    director.touchesBegan({{1, onIt.x, 960 - onIt.y}});
    director.touchesEnded({{1, onIt.x, 960 - onIt.y}});
    EXPECT_EQ(counter->zOrder(), MyDisplayFloorLayer::kShowcaseRaisedZ);
    // A touch beside it changes nothing.
    director.touchesBegan({{1, 20, 960 - 900}});
    director.touchesEnded({{1, 20, 960 - 900}});
    EXPECT_EQ(counter->zOrder(), MyDisplayFloorLayer::kShowcaseRaisedZ);
    director.touchesBegan({{1, onIt.x, 960 - onIt.y}});
    director.touchesEnded({{1, onIt.x, 960 - onIt.y}});
    EXPECT_EQ(counter->zOrder(), MyDisplayFloorLayer::kShowcaseZ);
}

}  // namespace
