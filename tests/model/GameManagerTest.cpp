/*
 * Watches the game manager from two sides: its listeners, written down as text by ManagerLog, and
 * the host app, recorded by RecordingHost behind the connector. The stories cover money,
 * experience and rank, bonus time, the change of day and a repeated start. Bonus time and the
 * change of day are driven by ticks, so those tests start the time first. Both logs are emptied
 * when read, and a test that wants a clean record takes them just before the step it checks.
 */
#include "ModelStory.h"
#include "framework/RecordingHost.h"
#include "framework/app/AppSetting.h"
#include "framework/connector/KConnector.h"

namespace {

using modeltest::ModelStory;

// Writes down what the manager tells its listeners.
class ManagerLog : public MyGameManagerMoneyUpdateEventListener,
                   public MyGameManagerUpdateEventListener,
                   public MyGameManagerUpdateExperiencePointsEventListener,
                   public MyGameManagerFullBonusTimeEventListener {
public:
    std::vector<std::string> events;

    void onAddMoney(MyGameManager*, int money, int added) override {
        add("money " + std::to_string(money) + " +" + std::to_string(added));
    }
    void onUpdateNumberOfVisitors(MyGameManager*, int milestone) override {
        add("visitors " + std::to_string(milestone));
    }
    void onUpdateProfitAtYesterday(MyGameManager*, int profit) override {
        add("yesterday " + std::to_string(profit));
    }
    void onBonusTimeStart(MyGameManager*, long duration) override {
        add("bonus start " + std::to_string(duration));
    }
    void onBonusTimeUpdate(MyGameManager*, long remaining) override {
        add("bonus " + std::to_string(remaining));
    }
    void onBonusTimeEnd(MyGameManager*) override { add("bonus end"); }
    void onUpdateExperiencePoints(MyGameManager*, int into, int span) override {
        add("experience " + std::to_string(into) + "/" + std::to_string(span));
    }
    void onFullBonusTime(MyGameManager*) override { add("bonus due"); }

    // Hands over the events and leaves the list empty, so the next expectation sees just what came
    // after.
    std::vector<std::string> take() { return std::exchange(events, {}); }

private:
    void add(std::string event) { events.push_back(std::move(event)); }
};

class GameManager : public ModelStory {
protected:
    GameManager() {
        KConnector::sharedConnector()->setMessageEventListener(&host);
        AppSetting::sharedSetting()->setEnableGameCenter(true);
        EXPECT_TRUE(startGame());
        // The log joins after the start, so it holds nothing of the start itself. The host is
        // connected before it and does receive those messages.
        game().addMoenyUpdateEventListener(&log);
        game().addUpdateEventListener(&log);
        game().addUpdateExperiencePointsEventListener(&log);
        game().addFullBonusTimeEventListener(&log);
    }
    // The shared connector outlives the fixture, so it must let go of the host before the member
    // is destroyed.
    ~GameManager() override { KConnector::sharedConnector()->setMessageEventListener(nullptr); }

    RecordingHost host;
    ManagerLog log;
};

TEST_F(GameManager, MoneyIsCappedOnTheWayInAndStopsAtZeroOnTheWayOut) {
    EXPECT_TRUE(game().addMoney(5000));
    // 5000 + 999999000 would be 1000004000, so the balance stops at 999999999. The event still
    // reports the full amount asked for.
    EXPECT_TRUE(game().addMoney(999'999'000));
    EXPECT_EQ(game().getMoney(), 999'999'999);
    EXPECT_EQ(game().getMoneyAtToday(), 999'999'999);
    EXPECT_TRUE(game().decreaseMoeny(999'999'000));
    // Adding 0 succeeds and is announced, while -1 is refused silently. Spending announces nothing
    // and leaves the total profits alone.
    EXPECT_TRUE(game().addMoney(0));
    EXPECT_EQ(game().getMoney(), 999);
    EXPECT_EQ(game().getTotalProfits(), 999'999'999);
    EXPECT_FALSE(game().addMoney(-1));
    EXPECT_FALSE(game().decreaseMoeny(0));
    // Taking 5000 from 999 succeeds and leaves 0, so a true result doesn't mean the full amount
    // was there.
    EXPECT_TRUE(game().decreaseMoeny(5000));
    EXPECT_EQ(game().getMoney(), 0);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"money 5000 +5000",
                                                    "money 999999999 +999999000", "money 999 +0"}));
}

TEST_F(GameManager, RankFollowsTheExperienceThresholds) {
    struct Case {
        int total;
        ShopRank rank;
        int into, span;
    };
    // Rank 2 begins at 5 points and rank 3 at 26, so 25 points are 20 into a span of 21. Rank 10
    // has no next threshold: its span is 0, and the progress is the whole total, 429.
    const Case cases[] = {{4, 1, 4, 5},   {5, 2, 0, 21},    {25, 2, 20, 21},
                          {26, 3, 0, 37}, {428, 9, 74, 75}, {429, 10, 429, 0}};
    int total = 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(game().addExperiencePoints(c.total - total));
        total = c.total;
        EXPECT_EQ(game().getRank(), c.rank) << c.total;
        EXPECT_EQ(game().getNextRankExperiencePointsNow(), c.into) << c.total;
        EXPECT_EQ(game().getNextRankExperiencePointsMax(), c.span) << c.total;
        EXPECT_EQ(log.take().back(),
                  "experience " + std::to_string(c.into) + "/" + std::to_string(c.span));
    }
    EXPECT_FALSE(game().addExperiencePoints(0));
}

TEST_F(GameManager, ExperienceSaturatesInsteadOfOverflowing) {
    ASSERT_TRUE(game().addExperiencePoints(2'147'483'000));
    // The sum would be 2147484000. It still returns true because 647 of the points fit; once the
    // total is full, another point returns false.
    ASSERT_TRUE(game().addExperiencePoints(1000));
    EXPECT_EQ(game().getTotalExperiencePoints(), 2'147'483'647);
    EXPECT_FALSE(game().addExperiencePoints(1));
    EXPECT_EQ(game().getRank(), 10);
}

TEST_F(GameManager, RankUpIsSentToAnalyticsWithThePlayTime) {
    game().startTime(true);
    play(7);
    host.take();
    // 30 points jump past rank 2, and the move goes out as a single message, 1->3, with the 7
    // seconds played.
    game().addExperiencePoints(30);
    EXPECT_EQ(host.take(),
              std::vector<std::string>{"sendGAEvent(\"RankUp\", \"RankUp\", \"1->3\", 7)"});
}

TEST_F(GameManager, BonusTimeRunsThirtySecondsAndComesBackAnHourLater) {
    game().setFinishTutorial(true);
    game().initBonusTimeNext();
    game().startTime(true);
    // The first bonus falls due 60 seconds after initBonusTimeNext.
    play(59);
    EXPECT_FALSE(game().canStartBonustTime());
    EXPECT_EQ(game().getRemainNextBonusTime(), 1);
    play(1);
    EXPECT_TRUE(game().canStartBonustTime());
    EXPECT_EQ(log.take(), std::vector<std::string>{"bonus due"});

    game().startBonusTime();
    EXPECT_FALSE(game().isBonusTime());  // the next tick starts it
    play(1);
    EXPECT_TRUE(game().isBonusTime());
    play(28);
    EXPECT_EQ(game().getBonusTimeRemain(), 1);
    EXPECT_EQ(game().getBonusTimeElapsed(), 29);
    play(3);
    EXPECT_FALSE(game().isBonusTime());
    std::vector<std::string> events = log.take();
    // The starting tick logs the start, the next 29 log 28 down to 0 seconds left, and one more
    // logs the end: 1 + 29 + 1 = 31. The last of the 32 seconds played logs nothing.
    ASSERT_EQ(events.size(), 31u);
    EXPECT_EQ(events[0], "bonus start 30");
    EXPECT_EQ(events[1], "bonus 28");
    EXPECT_EQ(events[29], "bonus 0");
    EXPECT_EQ(events[30], "bonus end");
    // The hour is counted from the call to startBonusTime, not from the bonus's end, so the 32
    // seconds played since are already off.
    EXPECT_EQ(game().getRemainNextBonusTime(), 3600 - 32);
    // This makes the bonus due at once, but listeners hear of it with the next tick.
    game().updateBonusTimeNextNow();
    EXPECT_TRUE(game().canStartBonustTime());
    play(1);
    EXPECT_EQ(log.take(), std::vector<std::string>{"bonus due"});
}

TEST_F(GameManager, TheFirstTickOfADayReportsYesterdaysTakings) {
    game().setFinishTutorial(true);
    game().startTime(true);
    clock.setWall(eng::VirtualClock::kDefaultWall + 86400 - 2);  // 23:59:58
    // Takes in the jump as one tick, so the two calls of play below each cover a single second:
    // 23:59:59, then midnight.
    frame();
    game().addMoney(1234);
    host.take();
    log.take();
    play(1);
    EXPECT_EQ(game().getMoneyAtToday(), 1234);
    play(1);  // midnight
    // Midnight clears the day's takings after they were reported; the balance stays.
    EXPECT_EQ(game().getMoneyAtToday(), 0);
    EXPECT_EQ(game().getMoney(), 1234);
    EXPECT_EQ(log.take(), std::vector<std::string>{"yesterday 1234"});
    EXPECT_EQ(host.take(),
              std::vector<std::string>{"onPostScore(\"invalid.example.pomeldy.takings\", 1234)"});
    // A day without takings still posts its score and tells nobody.
    advance(86399);
    play(1);
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(host.take(),
              std::vector<std::string>{"onPostScore(\"invalid.example.pomeldy.takings\", 0)"});
}

TEST_F(GameManager, ASecondStartChangesNothing) {
    game().addMoney(70);
    // The second start is refused before it can load anything over the running game, so the 70
    // just earned survive.
    EXPECT_FALSE(game().initialize(&loading));
    EXPECT_FALSE(game().initialize(nullptr));
    EXPECT_EQ(game().getMoney(), 70);
    EXPECT_TRUE(game().isInitialized());
}

}  // namespace
