// An hour of the fullest floor: no guest is ever left standing in a step.
#include <map>

#include "screens/floor/FloorWorldTest.h"

namespace {

using floortest::FloorWorldTest;

TEST_F(FloorWorldTest, AnHourOfAFullRankTenFloorLeavesNoGuestStuck) {
    reachRank(10);
    game().getShowcaseContainer()->addShowcase();
    for (auto& showcase : game().getShowcaseContainer()->showcases()) {
        while (showcase->updateNextGrade()) {
        }
    }
    while (game().getFloorContainer()->addTable()) {
    }
    fillShowcases();
    ASSERT_TRUE(buildFloor());
    ASSERT_EQ(guests().getSize(), 9);
    ASSERT_EQ(figures().size(), 9u);

    struct Watch {
        int state = -1;
        float since = 0;
        float longest = 0;
        int visits = 0;
    };
    std::map<int, Watch> watches;
    constexpr float kStep = 1.0f / 30;
    float t = 0;
    for (int frame = 0; t < 3600; ++frame, t += kStep) {
        // The player cooks again every minute, and starts a bonus time every ten.
        if (frame % (30 * 60) == 0) fillShowcases();
        if (frame % (30 * 600) == 0) game().startBonusTime();
        frames(1, kStep);
        guests().iterate([&](const std::shared_ptr<MyVisitor>& visitor, int) {
            Watch& watch = watches[visitor->getNo()];
            if (visitor->getState() != watch.state) {
                if (watch.state == MyVisitor::kStateGoHome) ++watch.visits;
                watch.state = visitor->getState();
                watch.since = t;
            }
            // Waiting at home lasts until the guest is sent out again.
            if (watch.state != MyVisitor::kStateWait) {
                watch.longest = std::max(watch.longest, t - watch.since);
            }
            return true;
        });
    }
    for (const auto& [no, watch] : watches) {
        EXPECT_LT(watch.longest, 120) << "guest " << no << " in state " << watch.state;
        EXPECT_GE(watch.visits, 5) << "guest " << no;
    }
}

}  // namespace
