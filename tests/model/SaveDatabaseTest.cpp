/*
 * Checks the save file through its life: creation, write-back of marked objects, loading in a
 * later run, and refusal to touch a save that can't be read. Earlier runs happen in a forked
 * child, whose only trace is the file in the shared folder; the parent may then damage that file
 * before it starts the game. Results are read over a separate read-only connection, so they show
 * what was committed and not what the model holds in memory.
 */
#include <SQLiteCpp/Database.h>

#include <fstream>
#include <iterator>

#include "ModelStory.h"
#include "model/save/MyDatabaseUpdateInterface.h"

namespace {

using modeltest::ModelStory;

// Compared element by element, so the order counts as well as the names. The game_manager table
// stands sixth, which the test of a failed creation relies on: five tables exist by the time it
// fails.
const std::vector<std::string> kTables = {
    "cookware_container", "earnings_bank",           "farm_container",
    "floor_container",    "foodstuff_container",     "game_manager",
    "menu_container",     "notification_container",  "recipe_container",
    "showcase_container", "showcase_item_container", "time_object",
    "visitors",           "visitor_container",
};

// A saved object of the test's own: writes a marker row into the bank's table, or fails.
class Marker : public MyDatabaseUpdateInterface {
public:
    long long row = 0;
    bool failing = false;
    bool saved = true;

    bool updateData(MyDatabaseManager&, SQLite::Database& db) override {
        // Returning false makes the whole pass fail, not just this object's part.
        if (failing) return false;
        // REPLACE overwrites a row with the same id, so saving twice leaves one row. One changed
        // row gives 1, which counts as success.
        return db.exec("REPLACE INTO earnings_bank VALUES(" + std::to_string(row) + ", 1)") > 0;
    }
    // While this is false the manager passes the object by without calling updateData.
    bool hasRow() const override { return saved; }
};

class SaveDatabase : public ModelStory {
protected:
    // Raw bytes, for a file that SQLite itself would refuse to read.
    std::string fileBytes() const {
        std::ifstream in(savePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeFile(const std::string& bytes) const {
        std::ofstream(savePath(), std::ios::binary) << bytes;
    }
    // An earlier run that made a new game, earned 1,500 and played a little.
    bool earlierRunSaved() {
        return inEarlierRun([this] {
            ASSERT_TRUE(startGame());
            game().startTime(true);
            game().addMoney(1500);
            play(3);
        });
    }
};

TEST_F(SaveDatabase, NewGameMakesTheFourteenTablesInAWriteAheadJournal) {
    ASSERT_TRUE(startGame());
    EXPECT_EQ(database().getStatus(), MyDatabaseManager::Status::kReady);
    EXPECT_EQ(save().tables(), kTables);
    // The journal mode is kept in the file, so another connection sees it too.
    EXPECT_EQ(save().one("PRAGMA journal_mode"), "wal");
    // The virtual clock hasn't moved since the start, so this is the second written into the new
    // rows.
    const std::string now = std::to_string(eng::Clock::now());
    EXPECT_EQ(save().rows("SELECT * FROM game_manager"),
              std::vector<std::string>{"1|0|0|" + now + "|0|0|0|0|0|9223372036854775807|0|0"});
    EXPECT_EQ(save().rows("SELECT * FROM time_object"),
              std::vector<std::string>{"1|" + now + "|" + now + "|0"});
}

TEST_F(SaveDatabase, LazyRowsAreWrittenAtTheEndOfFramesWhileTheClockRuns) {
    ASSERT_TRUE(startGame());
    game().addMoney(500);
    // Frames run, but the game's clock isn't started yet, so the money stays in memory.
    advance(2);
    EXPECT_EQ(save().one("SELECT game_manager_money FROM game_manager"), "0");
    game().startTime(false);
    advance(1);
    EXPECT_EQ(save().one("SELECT game_manager_money FROM game_manager"), "500");
    // The elapsed time is 3: the two seconds before startTime(false) count as well as the one
    // after it.
    EXPECT_EQ(save().one("SELECT time_object_time,time_object_elapsed_time FROM time_object"),
              std::to_string(eng::Clock::now()) + "|3");
}

TEST_F(SaveDatabase, ARolledBackPassKeepsEveryMarkForTheNextOne) {
    ASSERT_TRUE(startGame());
    Marker markers[2];  // written in address order: the first succeeds, the second fails
    markers[0].row = 7;
    markers[1].failing = true;
    for (Marker& marker : markers) {
        database().addUpdateInterface(&marker);
        marker.markChanged();
    }
    // The first marker writes row 7, then the second fails and the transaction rolls back. Had the
    // first lost its mark on writing, its row would be gone from the file with nothing left to
    // write it again.
    EXPECT_FALSE(database().updateDatas());
    EXPECT_TRUE(markers[0].isChanged());
    EXPECT_EQ(save().count("earnings_bank WHERE earnings_bank_id=7"), 0);

    markers[1].failing = false;
    markers[1].row = 8;
    EXPECT_TRUE(database().updateDatas());
    EXPECT_FALSE(markers[0].isChanged());
    EXPECT_EQ(save().count("earnings_bank WHERE earnings_bank_id IN (7, 8)"), 2);
    // The manager holds pointers to these locals and outlives them, so they must be taken out
    // before the test returns.
    for (Marker& marker : markers) database().removeUpdateInterface(&marker);
}

TEST_F(SaveDatabase, AnObjectWithoutARowIsPassedByAndBlocksNobody) {
    ASSERT_TRUE(startGame());
    Marker lost;
    lost.saved = false;
    // If updateData were called after all, it would fail the pass, so the success below proves
    // that it wasn't.
    lost.failing = true;
    database().addUpdateInterface(&lost);
    lost.markChanged();
    game().addMoney(20);
    EXPECT_TRUE(database().updateDatas());
    // The mark stays, since nothing was written for the object.
    EXPECT_TRUE(lost.isChanged());
    EXPECT_EQ(save().one("SELECT game_manager_money FROM game_manager"), "20");
    database().removeUpdateInterface(&lost);
}

// The write-back passes over frames that marked nothing; a mark made after one, or an object
// added already marked, is still written by the next.
TEST_F(SaveDatabase, AMarkAfterAFrameThatWroteNothingIsWritten) {
    ASSERT_TRUE(startGame());
    // Nothing is marked after a start, and a pass with nothing to write still counts as a success.
    EXPECT_TRUE(database().updateDatas());
    Marker late;
    late.row = 7;
    late.markChanged();
    EXPECT_TRUE(database().updateDatas());  // before it is added
    // The mark was made while the manager didn't know the object, so adding it has to make the
    // next pass look again.
    database().addUpdateInterface(&late);
    EXPECT_TRUE(database().updateDatas());
    EXPECT_FALSE(late.isChanged());
    EXPECT_EQ(save().count("earnings_bank WHERE earnings_bank_id=7"), 1);

    EXPECT_TRUE(database().updateDatas());
    late.row = 8;
    late.markChanged();
    EXPECT_TRUE(database().updateDatas());
    EXPECT_FALSE(late.isChanged());
    EXPECT_EQ(save().count("earnings_bank WHERE earnings_bank_id=8"), 1);
    database().removeUpdateInterface(&late);
}

TEST_F(SaveDatabase, AGameSavedInOneRunLoadsInTheNext) {
    ASSERT_TRUE(inEarlierRun([this] {
        ASSERT_TRUE(startGame());
        game().startTime(true);
        game().addMoney(1500);
        game().decreaseMoeny(200);
        game().addNumberOfVisitors(42);
        game().addExperiencePoints(30);
        game().setFinishTutorial(true);
        game().initBonusTimeNext();
        play(5);
    }));
    // The five seconds passed on the child's copy of the clock; the parent's still stands at the
    // start.
    const long savedAt = static_cast<long>(eng::Clock::now()) + 5;
    clock.advance(100);
    ASSERT_TRUE(startGame());
    EXPECT_EQ(database().getStatus(), MyDatabaseManager::Status::kReady);
    // Spending 200 lowers the money to 1300, while the day's and the total profits count income
    // alone and stay at 1500.
    EXPECT_EQ(game().getMoney(), 1300);
    EXPECT_EQ(game().getMoneyAtToday(), 1500);
    EXPECT_EQ(game().getTotalProfits(), 1500);
    EXPECT_EQ(game().getNumberOfVisitors(), 42);
    EXPECT_EQ(game().getTotalExperiencePoints(), 30);
    EXPECT_EQ(game().getRank(), 3);
    EXPECT_TRUE(game().isFinishTutorial());
    EXPECT_EQ(game().getTimeNow(), savedAt);
    // The bonus time was set before the five seconds of play, hence the 5 taken off.
    EXPECT_EQ(game().getBonusTimeNext(), savedAt - 5 + MyGameManager::kBonusTimeAfterTutorial);
    EXPECT_EQ(game().getTotalPlayTime(), 5);
    // The first tick delivers the time since the saved second.
    game().startTime(false);
    frame();
    // The clock stands 100 seconds after the start and the save was made at 5, so the tick adds 95
    // to the 5 already played.
    EXPECT_EQ(game().getTotalPlayTime(), 100);
}

TEST_F(SaveDatabase, AGameStartedOnALaterDayReportsTheLastDayPlayed) {
    ASSERT_TRUE(inEarlierRun([this] {
        ASSERT_TRUE(startGame());
        game().setFinishTutorial(true);
        game().startTime(true);
        game().addMoney(4321);
        play(2);
    }));
    clock.advance(3 * 86400);
    ASSERT_TRUE(startGame());
    // Loading alone doesn't turn the day; the saved amount stands until the first tick, which
    // resets it and queues the report.
    EXPECT_EQ(game().getMoneyAtToday(), 4321);
    game().startTime(false);
    frame();
    EXPECT_EQ(game().getMoneyAtToday(), 0);
    auto profit = std::dynamic_pointer_cast<MyNotificationProfitYesterdayItem>(
        game().getNotificationContainer()->peekItem());
    ASSERT_TRUE(profit);
    EXPECT_EQ(profit->getMoney(), 4321);
}

TEST_F(SaveDatabase, RowsOfIdsTheCataloguesLackAreIgnored) {
    ASSERT_TRUE(inEarlierRun([this] { ASSERT_TRUE(startGame()); }));
    {
        SQLite::Database db(savePath(), SQLite::OPEN_READWRITE);
        // Dish 99 is in no catalogue, while dish 7 in the next row is. Good and bad rows are mixed
        // to show that a bad one doesn't stop the load.
        db.exec("INSERT INTO menu_container VALUES(99, 1, 1, 0, 900)");
        db.exec("INSERT INTO menu_container VALUES(7, 1, 0, 0, 40)");
        db.exec("INSERT INTO foodstuff_container VALUES(0, 1, 1, 50)");
        db.exec("INSERT INTO cookware_container VALUES(9, 1)");
        db.exec("INSERT INTO recipe_container VALUES(19, 1)");
        db.exec("INSERT INTO recipe_container VALUES(-1, 1)");
        db.exec("INSERT INTO recipe_container VALUES(4, 1)");
    }
    ASSERT_TRUE(startGame());
    EXPECT_EQ(database().getStatus(), MyDatabaseManager::Status::kReady);
    EXPECT_EQ(game().getMenu()->getFoundMenuSize(), 2);
    // The saved 40 sales are enough for rarity 2.
    EXPECT_EQ(game().getMenu()->getItem(7)->getRarity(), 2);
    EXPECT_EQ(game().getNotificationContainer()->getSize(), 0);  // loading rises silently
    EXPECT_TRUE(game().getReceipeContainer()->getRecipeItem(4)->isPurchased());
    EXPECT_FALSE(game().getCookwareContainer()->isPurchasedItem(9));
    // Filled beforehand to show that the call empties the list even when it returns false.
    std::vector<int> lowest{42};
    EXPECT_FALSE(database().getLowestFoodstuffItem(lowest, 0));
    EXPECT_TRUE(lowest.empty());
    EXPECT_FALSE(database().addEarningsBank(*game().getEarningsBank()));
}

TEST_F(SaveDatabase, AFileWithoutTablesIsANewGame) {
    // SQLite opens a file of zero bytes as an empty database.
    writeFile("");
    ASSERT_TRUE(startGame());
    EXPECT_TRUE(database().isNewGame());
    EXPECT_EQ(save().tables(), kTables);
}

TEST_F(SaveDatabase, AnInterruptedCreationLeavesNoHalfMadeSave) {
    ASSERT_TRUE(inEarlierRun([this] {
        ASSERT_TRUE(database().open());
        ASSERT_TRUE(database().isNewGame());
        // _exit runs no destructors or exit handlers, so the open transaction is simply abandoned.
        // Its status 0 tells the parent that both checks above passed, as a failed one would have
        // left the story earlier and ended with 1.
        _exit(0);  // the player quits while the new game is being made
    }));
    EXPECT_TRUE(save().tables().empty());
    ASSERT_TRUE(startGame());
    EXPECT_TRUE(database().isNewGame());
    EXPECT_EQ(save().count("game_manager"), 1);
}

TEST_F(SaveDatabase, AFailedCreationIsReportedAndLeavesNoTable) {
    {
        SQLite::Database db(savePath(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE VIEW game_manager AS SELECT 1");  // the sixth table can't be made
    }
    EXPECT_FALSE(startGame());
    EXPECT_EQ(database().getStatus(), MyDatabaseManager::Status::kFailed);
    // tables() lists real tables and not views, so the view doesn't count here; the five tables
    // made before the failure must be gone.
    EXPECT_TRUE(save().tables().empty());
}

TEST_F(SaveDatabase, AFailedStartingRowUndoesTheWholeCreation) {
    Marker broken;
    broken.failing = true;
    // Added before the start, so that the pass writing the starting rows meets it and fails.
    database().addUpdateInterface(&broken);
    broken.markChanged();
    EXPECT_FALSE(startGame());
    EXPECT_TRUE(save().tables().empty());
    // With the failing object gone, a later pass would have nothing to stumble over; the file
    // stays empty because the manager writes no more.
    database().removeUpdateInterface(&broken);
    // Nothing reaches the file afterwards either.
    game().startTime(true);
    game().addMoney(10);
    play(2);
    EXPECT_TRUE(save().tables().empty());
}

TEST_F(SaveDatabase, ASaveThatIsNoDatabaseIsReportedAndLeftAlone) {
    // These bytes lack the header that SQLite requires of a database file.
    const std::string bytes(4096, 'x');
    writeFile(bytes);
    EXPECT_FALSE(startGame());
    EXPECT_EQ(database().getStatus(), MyDatabaseManager::Status::kUnreadable);
    game().startTime(true);
    game().addMoney(10);
    play(3);
    EXPECT_EQ(fileBytes(), bytes);
}

TEST_F(SaveDatabase, ASaveMissingATableIsNeverWrittenTo) {
    ASSERT_TRUE(earlierRunSaved());
    {
        SQLite::Database db(savePath(), SQLite::OPEN_READWRITE);
        db.exec("DROP TABLE time_object");
    }
    // Taken after the damage. The dump also names the tables, so making time_object again would
    // show up as a difference.
    const std::string before = save().dump();
    EXPECT_FALSE(startGame());
    EXPECT_EQ(database().getStatus(), MyDatabaseManager::Status::kUnreadable);
    EXPECT_EQ(game().getMoney(), 1500);  // what could be read is there to show
    game().startTime(true);
    game().addMoney(10);
    play(3);
    EXPECT_EQ(save().dump(), before);
}

TEST_F(SaveDatabase, ASaveThatLostItsManagerRowIsNeverWrittenTo) {
    ASSERT_TRUE(earlierRunSaved());
    {
        SQLite::Database db(savePath(), SQLite::OPEN_READWRITE);
        db.exec("DELETE FROM game_manager");
    }
    const std::string before = save().dump();
    // A save without its manager row must not pass for a new game, or a fresh row would be written
    // over what is left.
    EXPECT_FALSE(startGame());
    game().startTime(true);
    game().addMoney(10);
    play(3);
    EXPECT_EQ(save().dump(), before);
    EXPECT_EQ(save().count("game_manager"), 0);
}

TEST_F(SaveDatabase, ARowLeftUnderAnInvalidIdDoesNotHideTheRealSave) {
    ASSERT_TRUE(earlierRunSaved());
    {
        SQLite::Database db(savePath(), SQLite::OPEN_READWRITE);
        // Twelve zeros fill the twelve columns. Id 0 sorts before the real row's 1, so simply
        // taking the lowest id would load a game without money.
        db.exec("INSERT INTO game_manager SELECT 0,0,0,0,0,0,0,0,0,0,0,0");
    }
    ASSERT_TRUE(startGame());
    EXPECT_EQ(game().getId(), 1);
    EXPECT_EQ(game().getMoney(), 1500);
}

}  // namespace
