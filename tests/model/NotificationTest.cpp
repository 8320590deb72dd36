/*
 * Checks the notification queue in memory against its table in the save. The first test adds items
 * through the queue and reads the rows over a separate connection; the second writes rows by hand
 * between two runs and looks at what the new queue holds. Popping an item must also delete its
 * row, so both tests look at the table again after draining.
 */
#include "ModelStory.h"

namespace {

using modeltest::ModelStory;

class Notifications : public ModelStory {
protected:
    static MyNotificationContainer& queue() { return *game().getNotificationContainer(); }
    static long now() { return static_cast<long>(eng::Clock::now()); }
    // The queue's kinds and data, oldest first, emptying it.
    static std::vector<std::string> drain() {
        // Each entry reads kind:data, so a rank-up from 1 to 2 becomes "0:1 2". The loop ends when
        // peekItem returns null on an empty queue.
        std::vector<std::string> out;
        while (auto item = queue().peekItem()) {
            out.push_back(std::to_string(item->getNotificationId()) + ":" + item->getData());
            queue().popItem();
        }
        return out;
    }
};

TEST_F(Notifications, OnlyTheNewestProfitAndMilestoneWait) {
    ASSERT_TRUE(startGame());
    queue().addItem(MyNotificationRankUpItem(now(), 1, 2));
    queue().addItem(MyNotificationProfitYesterdayItem(now(), 500));
    queue().addItem(MyNotificationTotalVisitorsItem(now(), 100));
    queue().addItem(MyNotificationProfitYesterdayItem(now(), 800));
    // The second profit removes the row of 500 and goes in at the end, so 800 comes after 100
    // instead of taking the old place.
    EXPECT_EQ(save().rows("SELECT notification_container_data FROM notification_container"),
              (std::vector<std::string>{"1 2", "100", "800"}));
    EXPECT_EQ(drain(), (std::vector<std::string>{"0:1 2", "2:100", "1:800"}));
    EXPECT_EQ(save().count("notification_container"), 0);
    // The popped profit is forgotten: a new one deletes nothing.
    queue().addItem(MyNotificationProfitYesterdayItem(now(), 300));
    EXPECT_EQ(save().count("notification_container"), 1);
    // No row carries id 0, so the removal reports false.
    EXPECT_FALSE(database().removeNotificationItem(0));
    while (queue().popItem()) {
    }
    EXPECT_EQ(queue().peekItem(), nullptr);
    EXPECT_FALSE(queue().popItem());
}

TEST_F(Notifications, TheQueueComesBackAfterARestart) {
    ASSERT_TRUE(inEarlierRun([this] { ASSERT_TRUE(startGame()); }));
    const long t = now();
    {
        // The earlier run has made the tables. This connection closes with its block, before the
        // game opens the file.
        SQLite::Database db(savePath(), SQLite::OPEN_READWRITE);
        const std::string at = std::to_string(t);
        db.exec("INSERT INTO notification_container VALUES(NULL, 0, " + at + ", '2 3')");
        db.exec("INSERT INTO notification_container VALUES(NULL, 3, " + at + ", '45')");
        db.exec("INSERT INTO notification_container VALUES(NULL, 1, " + at + ", '700')");
        db.exec("INSERT INTO notification_container VALUES(NULL, 1, " + at + ", '900')");
        db.exec("INSERT INTO notification_container VALUES(NULL, 2, " + at + ", '100')");
        db.exec("INSERT INTO notification_container VALUES(NULL, 2, " + std::to_string(t + 5) +
                ", '200')");
        // Kind 7 is unknown to the queue: the row isn't loaded, and it is still in the table after
        // the rest was popped.
        db.exec("INSERT INTO notification_container VALUES(NULL, 7, " + at + ", 'x')");
    }
    ASSERT_TRUE(startGame());
    auto rankUp = std::dynamic_pointer_cast<MyNotificationRankUpItem>(queue().peekItem());
    ASSERT_TRUE(rankUp);
    EXPECT_EQ(rankUp->getOldRank(), 2);
    EXPECT_EQ(rankUp->getNewRank(), 3);
    queue().popItem();
    auto rarity = std::dynamic_pointer_cast<MyNotificationMenuItemRarityUpItem>(queue().peekItem());
    ASSERT_TRUE(rarity);
    // The saved data "45" holds a single number. It is taken as the rarity, and the dish id
    // becomes -1.
    EXPECT_EQ(rarity->getMenuId(), -1);
    EXPECT_EQ(rarity->getRarity(), 45);
    queue().popItem();
    // Profits of the same moment both wait; of the milestones only the later one.
    EXPECT_EQ(drain(), (std::vector<std::string>{"1:700", "1:900", "2:200"}));
    EXPECT_EQ(save().rows("SELECT notification_container_notification_id FROM "
                          "notification_container"),
              std::vector<std::string>{"7"});
}

}  // namespace
