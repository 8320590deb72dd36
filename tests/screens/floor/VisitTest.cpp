// A guest's whole visit on the floor, driven by its figure: every step is a walk or an
// animation that ends in the figure's report to the model.
#include <algorithm>
#include <string>

#include "screens/floor/FloorWorldTest.h"
#include "screens/floor/MyDisplayPaymentLayer.h"
#include "screens/floor/MyDisplayTable.h"
#include "screens/floor/MyDisplayTableManager.h"

namespace {

using floortest::FloorWorldTest;

struct Step {
    int state;
    float at;  // seconds since the guest set out
    eng::Vec2 position;
    int z;
};

class VisitTest : public FloorWorldTest {
protected:
    // Sends the first guest shopping and follows it home, frame by frame; a step is noted when
    // the guest's state changes.
    std::vector<Step> follow(float limit) {
        std::shared_ptr<MyVisitor> visitor = guest(0);
        figure = figureOf(visitor->getNo());
        std::vector<Step> steps;
        EXPECT_TRUE(visitor->goShop());
        float t = 0;
        int last = -1;
        while (t < limit) {
            if (visitor->getState() != last) {
                last = visitor->getState();
                steps.push_back({last, t, figure->position(), figure->zOrder()});
                if (last == MyVisitor::kStateWait) break;
            }
            frames(1);
            t += kFrame;
            if (visitor->getState() == MyVisitor::kStateEat) {
                sawBowl = sawBowl || figure->eatSkeleton()->isVisible();
                // Seated between its chair, behind, and its table, in front.
                const MyDisplayTable* table = floor->getTableManagerPtr()->getDisplayTable(0);
                const eng::Node* chair = nullptr;
                for (eng::Node* object : floor->floorObjects()) {
                    if (object->position() == eng::Vec2{720 - 144, 496}) chair = object;
                }
                seatedInOrder = seatedInOrder && table && chair &&
                                chair->zOrder() < figure->zOrder() &&
                                figure->zOrder() < table->zOrder();
            }
        }
        return steps;
    }
    static const Step* find(const std::vector<Step>& steps, int state) {
        for (const Step& step : steps) {
            if (step.state == state) return &step;
        }
        return nullptr;
    }

    MyDisplayVisitor* figure = nullptr;
    bool sawBowl = false;
    bool seatedInOrder = true;
};

TEST_F(VisitTest, InBonusTimeAGuestWalksInQueuesPaysEatsAndLeavesThreeTimesAsFast) {
    fillShowcases();
    ASSERT_TRUE(buildFloor());
    // Bonus time: every guest queues and buys.
    game().startBonusTime();
    toWholeSecond();
    ASSERT_TRUE(game().isBonusTime());
    const int money = game().getMoney();

    const std::vector<Step> steps = follow(60);
    std::vector<int> states;
    for (const Step& step : steps) states.push_back(step.state);
    const std::vector<int> visit = {MyVisitor::kStateWalkToEntrance,
                                    MyVisitor::kStateWalkToLine,
                                    MyVisitor::kStateWaitAtLine,
                                    MyVisitor::kStateWalkToRegister,
                                    MyVisitor::kStateWaitAtRegisiter,
                                    MyVisitor::kStateWaitToWalkTable,
                                    MyVisitor::kStateWalkToTableAtP1,
                                    MyVisitor::kStateWalkToTableAtP2,
                                    MyVisitor::kStateWalkToTable,
                                    MyVisitor::kStateSitDown,
                                    MyVisitor::kStateEat,
                                    MyVisitor::kStateComeBackFromTable,
                                    MyVisitor::kStateComeBackToLineAtP2,
                                    MyVisitor::kStateComeBackEntranceFromTable,
                                    MyVisitor::kStateGoHome,
                                    MyVisitor::kStateWait};
    EXPECT_EQ(states, visit);

    // 475 from the street to the door at 300 a second.
    const Step* line = find(steps, MyVisitor::kStateWalkToLine);
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->at, 475 / 300.0f, 2 * kFrame);
    EXPECT_EQ(line->position, (eng::Vec2{400, 112}));
    // It paid over the register, and the tag rose.
    EXPECT_GT(game().getMoney(), money);
    EXPECT_TRUE(seatedInOrder);
    const Step* seated = find(steps, MyVisitor::kStateSitDown);
    ASSERT_TRUE(seated);
    EXPECT_EQ(seated->position, (eng::Vec2{720 - 144, 485}));
    const MyDisplayTable* table = floor->getTableManagerPtr()->getDisplayTable(0);
    ASSERT_TRUE(table);
    EXPECT_TRUE(sawBowl);
    // Home again, by the other side of the street, and the table is cleared.
    EXPECT_FALSE(table->tray());
    EXPECT_TRUE(figure->position().x < 0 || figure->position().x > 720);
}

TEST_F(VisitTest, AtNormalSpeedTheWalkInTakesItsFullTime) {
    fillShowcases();
    ASSERT_TRUE(buildFloor());
    toWholeSecond();
    const std::vector<Step> steps = follow(10);
    ASSERT_GE(steps.size(), 2u);
    // At the door it joins the queue or turns for home, 4.75 s after setting out.
    EXPECT_NEAR(steps[1].at, 4.75f, 2 * kFrame);
    EXPECT_EQ(steps[1].position, (eng::Vec2{400, 112}));
}

}  // namespace
