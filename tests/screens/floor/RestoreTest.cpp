// A floor opened while a guest is mid-step finds it as far along as its seconds in the state
// have taken it, and lets it finish the step from there.
#include <ostream>
#include <string>

#include "screens/floor/FloorWorldTest.h"
#include "screens/floor/MyDisplayTable.h"
#include "screens/floor/MyDisplayTableManager.h"
#include "screens/floor/MyDisplayVisitorKinds.h"

namespace {

using floortest::FloorWorldTest;
using V = MyVisitor;

struct Case {
    const char* name;
    V::State state;
    int place;
    int table;
    MenuId food;
    float seconds;  // in the state when the floor opens; negative: the clock was set back
    eng::Vec2 at;   // where the figure stands
    const char* skeleton;
    const char* animation;
    float arrives;        // seconds until its report; negative: it waits for the model
    V::State afterwards;  // the state its report leads to
};

// Names the case in the test's listing.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

constexpr float kW = 720;

// Paths and their lengths: from the right end of the street to the door 395; the door to queue
// place 1 372; place 0 to the register 81; the register to table 4's turn 143; the register to
// the door 449.
const Case kCases[] = {
    {"WalkingInFromTheRight",
     V::kStateWalkToEntrance,
     -1,
     -1,
     -1,
     2,
     {kW + 75 - 200, 112},
     "side",
     "walk",
     1.95f,
     V::kStateGoHome},
    {"WalkingToTheQueue",
     V::kStateWalkToLine,
     1,
     -1,
     -1,
     2,
     {400, 312},
     "back",
     "walk",
     1.72f,
     V::kStateWaitAtLine},
    {"WalkingToNoPlace",
     V::kStateWalkToLine,
     -1,
     -1,
     -1,
     2,
     {400, 112},
     "back",
     "walk",
     -1,
     V::kStateWalkToLine},
    {"Queueing",
     V::kStateWaitAtLine,
     2,
     -1,
     -1,
     5,
     {400, 561 - 154},
     "back",
     "wait",
     -1,
     V::kStateWaitAtLine},
    {"JustSetOffToTheRegister",
     V::kStateWalkToRegister,
     -1,
     -1,
     -1,
     0,
     {400, 561},
     "side",
     "walk",
     0.81f,
     V::kStateWaitAtRegisiter},
    {"PastTheWalkToTheRegister",
     V::kStateWalkToRegister,
     -1,
     -1,
     -1,
     1,
     {319, 561},
     "side",
     "walk",
     0,
     V::kStateWaitAtRegisiter},
    {"AtTheRegister",
     V::kStateWaitAtRegisiter,
     -1,
     -1,
     -1,
     0,
     {319, 561},
     "back",
     "wait",
     -1,
     V::kStateWaitAtRegisiter},
    {"PayingForASeat",
     V::kStateWaitToWalkTable,
     -1,
     0,
     8,
     0,
     {319, 561},
     "front",
     "purchase_good",
     1.6f,
     V::kStateWalkToTableAtP1},
    {"TurningAwayEmptyHanded",
     V::kStateWaitToComeBackHome,
     -1,
     -1,
     -1,
     0,
     {319, 561},
     "front",
     "purchase_bad",
     2.2f,
     V::kStateComeBackEntranceFromRegister},
    {"CarryingTheTrayOut",
     V::kStateWalkToTableAtP1,
     -1,
     4,
     8,
     1,
     {319, 461},
     "front",
     "walk_tray",
     0.43f,
     V::kStateWalkToTableAtP2},
    {"TurningToTheLeftRow",
     V::kStateWalkToTableAtP2,
     -1,
     2,
     8,
     0,
     {319, 543},
     "side",
     "walk_tray",
     0.9f,
     V::kStateWalkToTable},
    {"AtTheSeatAlready",
     V::kStateWalkToTable,
     -1,
     0,
     8,
     1,
     {kW - 144, 485},
     "front",
     "walk_tray",
     0,
     V::kStateSitDown},
    {"SittingDown",
     V::kStateSitDown,
     -1,
     0,
     8,
     3,
     {kW - 144, 485},
     "eat",
     "start",
     2.0f,
     V::kStateEat},
    {"Eating", V::kStateEat, -1, 0, 8, 40, {kW - 144, 485}, "eat", "up_bowl", -1, V::kStateEat},
    {"StandingUp",
     V::kStateComeBackFromTable,
     -1,
     0,
     -1,
     0,
     {kW - 144, 485},
     "back",
     "walk",
     0.58f,
     V::kStateComeBackToLineAtP2},
    {"BackAlongTheRow",
     V::kStateComeBackToLineAtP2,
     -1,
     1,
     -1,
     1,
     {kW - 229 - 100, 543},
     "side",
     "walk",
     0.72f,
     V::kStateComeBackEntranceFromTable},
    {"CarryingABagOut",
     V::kStateComeBackEntranceFromRegister,
     -1,
     -1,
     3,
     2,
     {319, 361},
     "front",
     "walk_bag",
     2.49f,
     V::kStateGoHome},
    {"LeavingTheFrontRow",
     V::kStateComeBackEntranceFromTable,
     -1,
     4,
     -1,
     0,
     {319, 418},
     "front",
     "walk",
     3.06f,
     V::kStateGoHome},
    {"GoingHome", V::kStateGoHome, -1, -1, -1, 1, {419, 112}, "side", "walk", 3.76f, V::kStateWait},
    // A clock set back gives negative seconds in the state: the guest stands at the start.
    {"ClockSetBack",
     V::kStateComeBackEntranceFromRegister,
     -1,
     -1,
     -1,
     -5,
     {319, 561},
     "front",
     "walk",
     4.49f,
     V::kStateGoHome},
    {"AtHome", V::kStateWait, -1, -1, -1, 3, {-75, 112}, "", "", -1, V::kStateWait},
};

class RestoreTest : public FloorWorldTest, public ::testing::WithParamInterface<Case> {
protected:
    const char* skeletonName(MyDisplayVisitor* figure) const {
        const eng::SkeletonNode* current = figure->currentSkeleton();
        if (current == nullptr) return "";
        if (current == figure->eatSkeleton()) return "eat";
        if (current == figure->backSkeleton()) return "back";
        if (current == figure->frontSkeleton()) return "front";
        return "side";
    }
};

TEST_P(RestoreTest, StandsWhereTheStepHasGotToAndFinishesIt) {
    const Case& c = GetParam();
    // The tables 0 to 4 for the seated cases.
    while (game().getFloorContainer()->getTableSize() < 5) game().getFloorContainer()->addTable();
    ASSERT_TRUE(buildFloor());
    toWholeSecond();
    const long now = static_cast<long>(eng::Clock::now());
    auto visitor = std::make_shared<MyVisitor>(&guests(), 900, 2, c.place, c.table,
                                               now - static_cast<long>(c.seconds), c.state, c.food,
                                               MyMenuItem::kNone);
    ASSERT_NEAR(visitor->getElapsedTime(), c.seconds, 0.01f);
    eng::Ref<MyDisplayVisitor> figure = MyDisplayVisitorMenFat::create(
        floor, visitor, eng::Size{kW, 960}, floor->visitorActionManager());
    ASSERT_TRUE(figure);
    floor->addChild(figure);
    EXPECT_NEAR(figure->position().x, c.at.x, 0.5f);
    EXPECT_NEAR(figure->position().y, c.at.y, 0.5f);
    EXPECT_STREQ(skeletonName(figure), c.skeleton);
    if (figure->currentSkeleton()) {
        ASSERT_TRUE(figure->currentSkeleton()->current(0));
        EXPECT_EQ(figure->currentSkeleton()->current(0)->animationName(), c.animation);
    }
    if (c.state == V::kStateSitDown || c.state == V::kStateEat) {
        // The table shows the order again.
        EXPECT_TRUE(floor->getTableManagerPtr()->getDisplayTable(c.table)->food());
    }

    if (c.arrives < 0) {
        frames(30);
        EXPECT_EQ(visitor->getState(), c.afterwards);
        return;
    }
    // Just before its time it is still on its way; just after, it has reported.
    if (c.arrives > 0.1f) {
        frames(static_cast<int>(c.arrives / kFrame) - 3);
        EXPECT_EQ(visitor->getState(), c.state);
    }
    frames(c.arrives > 0.1f ? 6 : 1);
    EXPECT_EQ(visitor->getState(), c.afterwards);
}

INSTANTIATE_TEST_SUITE_P(EveryState, RestoreTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
