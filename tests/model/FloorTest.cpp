/*
 * Checks the dining floor's tables, the earnings bank and the visitor count, mostly through the
 * game manager's containers. Table tests compare the objects in memory with the rows in the save,
 * also after the save was altered by hand. Money goes from the bank to the wallet, and a listener
 * on both ends records what it was told. The counters are pushed to the limits of int to show that
 * they stop there.
 */
#include "ModelStory.h"

namespace {

using modeltest::ModelStory;

// Counts the bank's receipts and the wallet's additions.
class MoneyLog : public MyEaringsBankReceiptOfMoneyEventListener,
                 public MyGameManagerMoneyUpdateEventListener {
public:
    int receipts = 0;
    std::vector<int> added;
    void onReciptMoney(MyEaringsBank*) override { ++receipts; }
    // Keeps the amount added and drops the balance, which is the unnamed int before it.
    void onAddMoney(MyGameManager*, int, int n) override { added.push_back(n); }
};

class Floor : public ModelStory {
protected:
    static MyFloorContainer& floor() { return *game().getFloorContainer(); }
    static MyEaringsBank& bank() { return *game().getEarningsBank(); }
};

TEST_F(Floor, TablesAreTakenLowestNumberFirst) {
    ASSERT_TRUE(startGame());
    EXPECT_EQ(save().rows("SELECT * FROM floor_container"), std::vector<std::string>{"1|0|0"});
    floor().addTable();
    floor().addTable();
    ASSERT_TRUE(floor().getTable(0)->reserve());
    // Reserving a taken table and leaving a free one both return false, so neither changes the
    // reserved count.
    EXPECT_FALSE(floor().getTable(0)->reserve());
    EXPECT_EQ(floor().getVacantTable()->getNo(), 1);
    floor().getTable(1)->reserve();
    floor().getTable(2)->reserve();
    EXPECT_EQ(floor().getVacantTable(), nullptr);
    EXPECT_FALSE(floor().isVacantTable());
    EXPECT_EQ(floor().getReservedCount(), 3);
    EXPECT_TRUE(floor().getTable(1)->leave());
    EXPECT_FALSE(floor().getTable(1)->leave());
    EXPECT_EQ(floor().getReservedCount(), 2);
    while (floor().getTableSize() < 8) ASSERT_TRUE(floor().addTable());
    // Eight tables are the most the floor holds; the refused ninth leaves no row behind.
    EXPECT_FALSE(floor().addTable());
    EXPECT_EQ(save().count("floor_container"), 8);
}

TEST_F(Floor, AGapInTheSavedNumbersBlocksNoLaterTable) {
    ASSERT_TRUE(inEarlierRun([this] {
        ASSERT_TRUE(startGame());
        floor().addTable();
        floor().addTable();
    }));
    {
        // The inner scope closes this second connection before the game opens the same file.
        SQLite::Database db(savePath(), SQLite::OPEN_READWRITE);
        db.exec("DELETE FROM floor_container WHERE floor_container_table_no=1");
    }
    ASSERT_TRUE(startGame());
    EXPECT_EQ(floor().getTableSize(), 2);
    EXPECT_EQ(floor().getReservedCount(), 0);
    // Tables 0 and 2 are left, so the new one gets number 3. A number taken from the count would
    // be 2 and clash with the existing table.
    ASSERT_TRUE(floor().addTable());
    EXPECT_NE(floor().getTable(3), nullptr);
}

TEST_F(Floor, ATableWhoseRowWasNotWrittenIsReportedSo) {
    {
        SQLite::Database db(savePath(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // A view takes the name game_manager before the game can create its table, and SQLite
        // refuses to insert into a plain view, so the start reports failure. The create flag is
        // there because the game hasn't made the file yet.
        db.exec("CREATE VIEW game_manager AS SELECT 1");
    }
    EXPECT_FALSE(startGame());
    EXPECT_EQ(floor().getTableSize(), 1);  // the game still has its table this run
    EXPECT_FALSE(floor().addTable());
}

TEST_F(Floor, TheBankMovesEverythingIntoTheWallet) {
    ASSERT_TRUE(startGame());
    EXPECT_EQ(bank().getId(), 1);
    MoneyLog log;
    bank().addReceiptOfMoenyEventListener(&log);
    game().addMoenyUpdateEventListener(&log);
    bank().addMoney(0);
    bank().addMoney(-5);
    EXPECT_EQ(log.receipts, 0);
    // Emptying a bank that holds nothing still passes 0 on to the wallet, which tells its
    // listeners. That is the leading 0 in the list checked below.
    EXPECT_EQ(bank().takeMoneyOut(), 0);
    bank().addMoney(1200);
    EXPECT_EQ(log.receipts, 1);
    EXPECT_EQ(bank().takeMoneyOut(), 1200);
    EXPECT_EQ(bank().getMoney(), 0);
    EXPECT_EQ(game().getMoney(), 1200);
    EXPECT_EQ(game().getMoneyAtToday(), 1200);
    EXPECT_EQ(log.added, (std::vector<int>{0, 1200}));
    // The bank's sum stops at the largest int; the wallet's cap applies on the way out.
    bank().addMoney(2'000'000'000);
    bank().addMoney(2'000'000'000);
    EXPECT_EQ(bank().getMoney(), 2'147'483'647);
    bank().takeMoneyOut();
    EXPECT_EQ(game().getMoney(), 999'999'999);
}

TEST_F(Floor, VisitorsAreCountedWithoutOverflowAndMilestonesOnlyAfterTheTutorial) {
    ASSERT_TRUE(startGame());
    game().addNumberOfVisitors(99);
    game().addNumberOfVisitors(1);
    // The count passes 100 before the tutorial is finished, and that milestone isn't made up for
    // afterwards: visitor 101 brings no notification.
    EXPECT_EQ(game().getNotificationContainer()->getSize(), 0);
    game().setFinishTutorial(true);
    game().addNumberOfVisitors(1);
    EXPECT_EQ(game().getNotificationContainer()->getSize(), 0);
    // The count jumps from 101 to 250, and the notification names the milestone passed, 200, not
    // the count.
    game().addNumberOfVisitors(149);
    auto milestone = std::dynamic_pointer_cast<MyNotificationTotalVisitorsItem>(
        game().getNotificationContainer()->peekItem());
    ASSERT_TRUE(milestone);
    EXPECT_EQ(milestone->getVisitors(), 200);
    // 250 plus the largest int would overflow, so the count stops at the largest int. Adding
    // nothing afterwards returns false.
    game().addNumberOfVisitors(2'147'483'647);
    EXPECT_EQ(game().getNumberOfVisitors(), 2'147'483'647);
    EXPECT_FALSE(game().addNumberOfVisitors(0));
}

}  // namespace
