// The nine kinds of guest, what they do at the register, and the meal at the table.
#include <string>

#include "screens/floor/FloorWorldTest.h"
#include "screens/floor/MyDisplayTable.h"
#include "screens/floor/MyDisplayTableManager.h"
#include "screens/floor/MyDisplayVisitorBuilder.h"
#include "screens/floor/MyDisplayVisitorKinds.h"

namespace {

using floortest::FloorWorldTest;

std::string playing(const eng::SkeletonNode* skeleton) {
    const eng::TrackEntry* entry = skeleton ? skeleton->current(0) : nullptr;
    return entry ? entry->animationName() : "";
}

class MealTest : public FloorWorldTest {
protected:
    // A guest of the number seated at table 0 with its order, a second into the state.
    MyDisplayVisitor* seat(int no, MyVisitor::State state, float secondsInState, MenuId food,
                           MenuId drink) {
        toWholeSecond();
        const long now = static_cast<long>(eng::Clock::now());
        visitor = std::make_shared<MyVisitor>(&guests(), 900 + no, no, -1, 0,
                                              now - static_cast<long>(secondsInState), state, food,
                                              drink);
        figure = MyDisplayVisitorBuilder::create(floor, visitor, eng::Size{720, 960},
                                                 floor->visitorActionManager());
        if (figure) floor->addChild(figure);
        return figure;
    }
    MyDisplayTable* table() const { return floor->getTableManagerPtr()->getDisplayTable(0); }
    // Frames until the eat skeleton plays the animation; false after thirty seconds.
    bool until(const std::string& animation) {
        for (int i = 0; i < 60 * 30; ++i) {
            if (playing(figure->eatSkeleton()) == animation) return true;
            frames(1);
        }
        return false;
    }

    std::shared_ptr<MyVisitor> visitor;
    eng::Ref<MyDisplayVisitor> figure;
};

TEST_F(MealTest, TheGuestsNumberPicksItsKindAndBalloonHeights) {
    ASSERT_TRUE(buildFloor());
    struct Kind {
        int no;
        float standing, seated;
    };
    for (Kind kind : {Kind{1, 160, 180}, Kind{2, 130, 160}, Kind{4, 210, 200}, Kind{5, 180, 170},
                      Kind{9, 160, 165}, Kind{10, 160, 180}}) {
        ASSERT_TRUE(seat(kind.no, MyVisitor::kStateWait, 0, -1, -1));
        EXPECT_FLOAT_EQ(figure->standingBalloonHeight(), kind.standing) << kind.no;
        EXPECT_FLOAT_EQ(figure->seatedBalloonHeight(), kind.seated) << kind.no;
    }
    EXPECT_TRUE(dynamic_cast<MyDisplayVisitorMenGrandpa*>(figure.get()));
    // The short-haired student pays in profile; the others face the register.
    ASSERT_TRUE(seat(7, MyVisitor::kStateWaitToWalkTable, 0, 8, -1));
    EXPECT_EQ(figure->currentSkeleton(), figure->sideSkeleton());
    EXPECT_EQ(playing(figure->sideSkeleton()), "purchase_good");
    ASSERT_TRUE(seat(2, MyVisitor::kStateWaitToWalkTable, 0, 8, -1));
    EXPECT_EQ(figure->currentSkeleton(), figure->frontSkeleton());
}

TEST_F(MealTest, BowlsAndBalloonsFollowTheDishAndTheSeat) {
    EXPECT_EQ(MyDisplayVisitor::getSkinNameFromMenu(8), "donburi1");
    EXPECT_EQ(MyDisplayVisitor::getSkinNameFromMenu(3), "donburi2");
    EXPECT_EQ(MyDisplayVisitor::getSkinNameFromMenu(-1), "");
    EXPECT_EQ(MyDisplayVisitor::getSkinNameFromMenu(61), "");
    const float scales[] = {0.65f, 1, 1, 0.65f, 0.65f, 1, 1, 0.65f, 1};
    for (int t = 0; t < 9; ++t) EXPECT_FLOAT_EQ(MyDisplayVisitor::seatScale(t), scales[t]) << t;
}

TEST_F(MealTest, ASeatedGuestSaysSomethingLiftsItsBowlsEatsAndStandsUp) {
    ASSERT_TRUE(buildFloor());
    ASSERT_TRUE(seat(3, MyVisitor::kStateSitDown, 0, 8, 52));
    // The tray: the dish right of the middle, the soup left of it.
    ASSERT_TRUE(table()->food() && table()->drink());
    EXPECT_FLOAT_EQ(table()->food()->anchorPoint().x, 0);
    EXPECT_FLOAT_EQ(table()->drink()->anchorPoint().x, 1);
    EXPECT_FLOAT_EQ(table()->food()->boundingBox().size.width, 38);
    EXPECT_EQ(playing(figure->eatSkeleton()), "start");
    EXPECT_TRUE(figure->balloon()->isVisible());
    EXPECT_FLOAT_EQ(figure->balloon()->position().y, 170);

    ASSERT_TRUE(until("up_bowl"));
    EXPECT_EQ(visitor->getState(), MyVisitor::kStateEat);
    EXPECT_FALSE(figure->balloon()->isVisible());
    EXPECT_GE(figure->biteTarget(), 3);
    EXPECT_LE(figure->biteTarget(), 6);
    ASSERT_TRUE(until("eat"));
    // One bowl is in the guest's hands, the other still on the tray.
    EXPECT_NE(table()->food()->isVisible(), table()->drink()->isVisible());

    ASSERT_TRUE(until("end"));
    EXPECT_FALSE(table()->food()->isVisible());
    EXPECT_FALSE(table()->drink()->isVisible());
    EXPECT_TRUE(figure->balloon()->isVisible());
    frames(60 * 3);
    EXPECT_GE(visitor->getState(), MyVisitor::kStateComeBackFromTable);
    EXPECT_FALSE(table()->tray());
}

TEST_F(MealTest, InBonusTimeABalloonIsAsShortAsTheSpedUpAnimation) {
    ASSERT_TRUE(buildFloor());
    ASSERT_TRUE(seat(2, MyVisitor::kStateSitDown, 0, 8, -1));
    ASSERT_TRUE(figure->setTimeScale(3));
    EXPECT_FALSE(figure->setTimeScale(0));
    eng::TrackEntry* start = figure->eatSkeleton()->setAnimation(0, "start", false);
    ASSERT_TRUE(start);
    ASSERT_FLOAT_EQ(start->animationLength(), 2.0f);
    ASSERT_TRUE(figure->showBalloon(6, start, nullptr, 160, 1));
    EXPECT_FALSE(figure->showBalloon(6, nullptr, nullptr, 160, 1));
    frames(38);
    EXPECT_TRUE(figure->balloon()->isVisible());
    frames(4);
    EXPECT_FALSE(figure->balloon()->isVisible());
}

// The loop count of "eat" is tested with at least: a long frame that carries it past the number
// of loops wanted still puts the bowl down.
TEST_F(MealTest, ALongFramePastTheLoopsWantedStillEndsTheBowl) {
    ASSERT_TRUE(buildFloor());
    // Late in the meal: one loop a bowl.
    ASSERT_TRUE(seat(2, MyVisitor::kStateEat, 40, 3, -1));
    ASSERT_TRUE(until("eat"));
    ASSERT_EQ(figure->loopsWanted(), 1);
    const eng::TrackEntry* eat = figure->eatSkeleton()->current(0);
    eat->listeners().complete(0, 3);
    EXPECT_EQ(playing(figure->eatSkeleton()), "down_bowl");
}

}  // namespace
