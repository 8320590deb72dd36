// The cooks and the props run by themselves for as long as the floor is shown.
#include <set>
#include <string>

#include "screens/floor/FloorWorldTest.h"
#include "screens/floor/MyDisplayFloorCharacterReikaMaid.h"
#include "screens/floor/MyDisplayFloorCookingStove.h"
#include "screens/floor/MyDisplayFloorGasCookerFire.h"
#include "screens/floor/MyDisplayFloorGate.h"
#include "screens/floor/MyDisplayFloorGateMailbox.h"
#include "screens/floor/MyDisplayFloorRefrigerator.h"

namespace {

using floortest::FloorWorldTest;
using Cook = MyDisplayFloorCharacter;

std::string playing(const eng::SkeletonNode* skeleton) {
    const eng::TrackEntry* entry = skeleton ? skeleton->current(0) : nullptr;
    return entry ? entry->animationName() : "";
}

TEST_F(FloorWorldTest, TwoCooksWorkTheKitchenAndNeverShareASpot) {
    ASSERT_TRUE(buildFloor());
    const MyDisplayFloorCharacterManager& staff = floor->staff();
    Cook* emi = staff.emi();
    Cook* reika = staff.second();
    EXPECT_FALSE(dynamic_cast<MyDisplayFloorCharacterReikaMaid*>(reika));
    // Placed on her spot, she also sets off from there: her first walk starts where she stands.
    EXPECT_EQ(emi->lastWaypoint(), emi->position());
    EXPECT_NE(emi->position(), (eng::Vec2{0, 0}));

    std::set<int> spots;
    std::set<std::string> routines;
    bool fromNowhere = false;
    for (int frame = 0; frame < 60 * 240; ++frame) {
        frames(1);
        const int taken = static_cast<int>(staff.getEmptyPosition().size());
        ASSERT_EQ(taken, 11 - 2) << "at frame " << frame;
        for (Cook* cook : {emi, reika}) {
            if (cook->phase() != Cook::kPhaseWalk) {
                spots.insert(cook->getSpot());
                routines.insert(playing(cook->currentSkeleton()));
            }
            // A walk never crosses the floor from its corner.
            fromNowhere = fromNowhere || cook->position().x < 100;
        }
        ASSERT_NE(emi->getSpot(), reika->getSpot());
        // The flame burns only while a cook stands at the gas cooker.
        const bool atGas =
            (emi->getSpot() == Cook::kGasCooker && emi->phase() == Cook::kPhaseGasCooker) ||
            (reika->getSpot() == Cook::kGasCooker && reika->phase() == Cook::kPhaseGasCooker);
        ASSERT_EQ(floor->gasCookerFire()->isVisible(), atGas) << "at frame " << frame;
    }
    EXPECT_FALSE(fromNowhere);
    // In four minutes they have been all over the kitchen.
    EXPECT_GE(spots.size(), 6u);
    EXPECT_GE(routines.size(), 4u);
}

TEST_F(FloorWorldTest, FromTheFrontACookWalksStraightUpBeforeTurningSideways) {
    ASSERT_TRUE(buildFloor());
    Cook* emi = floor->staff().emi();
    emi->startAnimationFront(Cook::kFrontLast);
    floor->staff().emi()->moveTo(Cook::kRefrigerator);
    EXPECT_EQ(emi->currentSkeleton(), emi->backSkeleton());
    EXPECT_EQ(playing(emi->backSkeleton()), "walk");
    // 24 up at 62.5 a second, then 384.5 to the left, unmirrored.
    seconds(0.45f);
    EXPECT_EQ(emi->currentSkeleton(), emi->sideSkeleton());
    EXPECT_FALSE(emi->isWalkMirrored());
    seconds(6.2f);
    EXPECT_EQ(emi->getSpot(), Cook::kRefrigerator);
    EXPECT_EQ(emi->phase(), Cook::kPhaseRefrigeratorOpen);
    EXPECT_NE(floor->refrigerator()->state(), MyDisplayFloorRefrigerator::kClosed);
}

TEST_F(FloorWorldTest, FromRankFourReikaWearsHerMaidsOutfit) {
    reachRank(4);
    ASSERT_TRUE(buildFloor());
    EXPECT_TRUE(dynamic_cast<MyDisplayFloorCharacterReikaMaid*>(floor->staff().second()));
}

TEST_F(FloorWorldTest, BeforeTheTutorialReachesTheFloorTheCooksPoseAtTheFront) {
    eng::Settings::shared().setInt(MyTutorialStep::kKey, MyTutorialStep::kShowFarmButton);
    ASSERT_TRUE(buildFloor());
    Cook* emi = floor->staff().emi();
    Cook* reika = floor->staff().second();
    EXPECT_EQ(emi->getSpot(), 7);
    EXPECT_EQ(reika->getSpot(), 9);
    EXPECT_EQ(playing(reika->frontSkeleton()), "opening");
    seconds(30);
    EXPECT_EQ(emi->getSpot(), 7);
    EXPECT_EQ(reika->getSpot(), 9);
    EXPECT_EQ(emi->position(), emi->getPositionPoint(static_cast<Cook::Position>(7)));
}

TEST_F(FloorWorldTest, TheKitchenPropsFollowTheCooks) {
    ASSERT_TRUE(buildFloor());
    MyDisplayFloorRefrigerator* fridge = floor->refrigerator();
    fridge->close();
    EXPECT_EQ(fridge->close(), MyDisplayFloorRefrigerator::kClosed);
    EXPECT_EQ(playing(fridge->skeleton()), "");
    fridge->open(MyDisplayFloorRefrigerator::kRightDown);
    EXPECT_EQ(playing(fridge->skeleton()), "open_door_right_down");
    EXPECT_EQ(fridge->close(), MyDisplayFloorRefrigerator::kRightDown);
    EXPECT_EQ(playing(fridge->skeleton()), "close_door_right_down");

    // An opened cover goes back to idle by itself.
    MyDisplayFloorCookingStove* stove = floor->cookingStove();
    stove->openCover();
    EXPECT_EQ(playing(stove->skeleton()), "open");
    seconds(2.7f);
    EXPECT_EQ(stove->state(), MyDisplayFloorCookingStove::kIdle);
    EXPECT_EQ(playing(stove->skeleton()), "loop");

    MyDisplayFloorGasCookerFire* fire = floor->gasCookerFire();
    fire->fireOnHard();
    EXPECT_TRUE(fire->isVisible());
    EXPECT_EQ(playing(fire->skeleton()), "fire2");
    fire->fireOff();
    EXPECT_FALSE(fire->isVisible());
}

TEST_F(FloorWorldTest, TheEntranceStirsBetweenPausesAndTheBirdComesLate) {
    ASSERT_TRUE(buildFloor());
    MyDisplayFloorGate* gate = nullptr;
    MyDisplayFloorGateMailbox* mailbox = nullptr;
    for (eng::Node* object : floor->floorObjects()) {
        if (auto* g = dynamic_cast<MyDisplayFloorGate*>(object)) gate = g;
        if (auto* m = dynamic_cast<MyDisplayFloorGateMailbox*>(object)) mailbox = m;
    }
    ASSERT_TRUE(gate && mailbox);
    EXPECT_EQ(gate->position(), (eng::Vec2{(720 - 644) / 2.0f, 176}));
    EXPECT_EQ(playing(gate->skeleton()), "loop");
    // The gate's plays, with a pause of 1 to 3 seconds between them.
    int plays = 0;
    bool wasPlaying = true;
    bool landed = false;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        frames(1);
        const eng::TrackEntry* entry = gate->skeleton()->current(0);
        const bool now = entry && !entry->isComplete();
        if (now && !wasPlaying) ++plays;
        wasPlaying = now;
        if (frame < 60 * 20) {
            ASSERT_EQ(mailbox->birdState(), MyDisplayFloorGateMailbox::kAway);
        }
        landed = landed || mailbox->birdState() == MyDisplayFloorGateMailbox::kPerched;
    }
    EXPECT_GE(plays, 120 / (3.4 + 3) - 1);
    EXPECT_LE(plays, 120 / (2.6 + 1) + 1);
    EXPECT_TRUE(landed);
}

}  // namespace
