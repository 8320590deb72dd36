/*
 * Keeps the game manager and the clock in step with their rows. Each is inserted once, takes the
 * id of its row and is written under that id from then on; an object without an id is passed over
 * by the updates. Loading needs a row with a positive id: without one loadRows marks a ready save
 * as unreadable, and later writes are refused.
 */
#include <SQLiteCpp/Database.h>

#include "model/game/MyGameManager.h"
#include "model/game/MyTimeObject.h"
#include "model/save/MyDatabaseManager.h"
#include "model/save/MyDatabaseStatement.h"

// The rows of the game manager and the clock.

namespace {

// The eleven parameters after the id take the values in the order gameManagerRow lists them, so a
// new column means changing this text, the replace, the select and that list together.
constexpr const char* kInsertGameManager =
    "INSERT INTO game_manager VALUES(NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char* kReplaceGameManager =
    "REPLACE INTO game_manager VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
// The columns are named here, so the indexes 0 to 11 in loadGameManager follow this list.
constexpr const char* kSelectGameManager =
    "SELECT game_manager_id,game_manager_money,game_manager_money_of_today,game_manager_time_of_"
    "today,game_manager_total_profits,game_manager_number_of_visitors,game_manager_bonus_time,"
    "game_manager_bonus_time_start,game_manager_bonus_time_end,game_manager_bonus_time_next,game_"
    "manager_is_finish_tutorial,game_manager_total_experience_points FROM game_manager";
constexpr const char* kInsertTimeObject = "INSERT INTO time_object VALUES(NULL, ?, ?, ?)";
// The id is the last parameter, not the first as in the replaces. This must not go through
// writeAtOnce: when queueing, it would take the counted time for the row's key. An UPDATE also
// doesn't create a missing row; it then changes nothing.
constexpr const char* kUpdateTimeObject =
    "UPDATE time_object SET time_object_time=?,time_object_start_time=?,time_object_elapsed_time=?"
    "  WHERE time_object_id=?";
constexpr const char* kSelectTimeObject =
    "SELECT time_object_id,time_object_time,time_object_start_time,time_object_elapsed_time FROM "
    "time_object";

// The manager's values in the table's order, after its id when it has one.
template <class... Id>
mysave::Statement gameManagerRow(const char* sql, MyGameManager& m, const Id&... id) {
    // With no id passed the pack is empty and eleven values remain for the insert; with one, the
    // id comes first and makes the twelve that the replace expects.
    return mysave::statement(sql, id..., m.getMoney(), m.getMoneyAtToday(), m.getTimeNow(),
                             m.getTotalProfits(), m.getNumberOfVisitors(), m.isBonusTime(),
                             m.getBonusTimeStart(), m.getBonusTimeEnd(), m.getBonusTimeNext(),
                             m.isFinishTutorial(), m.getTotalExperiencePoints());
}

}  // namespace

bool MyDatabaseManager::addGameManager(MyGameManager& manager) {
    if (manager.isValidId()) return false;
    // During creation this runs inside the new game's open transaction, otherwise in one of its
    // own.
    const long long id = insertAtOnce("game_manager", gameManagerRow(kInsertGameManager, manager));
    if (id > 0) manager.setId(id);
    return id > 0;
}

int MyDatabaseManager::updateGameManager(MyGameManager& manager, SQLite::Database& db) {
    if (!manager.isValidId()) return 0;
    // Runs on the caller's database and leaves the commit to the caller, whereas the overload
    // below stores the row right away.
    return mysave::execute(db, gameManagerRow(kReplaceGameManager, manager, manager.getId()));
}

bool MyDatabaseManager::updateGameManager(MyGameManager& manager) {
    if (!manager.isValidId()) return false;
    // True can also mean that the row was queued because the disk refused it.
    return writeAtOnce("game_manager",
                       gameManagerRow(kReplaceGameManager, manager, manager.getId()));
}

bool MyDatabaseManager::loadGameManager(MyGameManager& manager) {
    return loadRows("game_manager", [&](SQLite::Database& db) {
        SQLite::Statement rows(db, kSelectGameManager);
        while (rows.executeStep()) {
            // A row under an invalid id is no save of ours: the real one follows it.
            const long long id = rows.getColumn(0).getInt64();
            if (id <= 0) continue;
            manager.setId(id);
            manager.setMoney(rows.getColumn(1).getInt());
            manager.setMoneyAtToday(rows.getColumn(2).getInt());
            manager.setTimeNow(static_cast<long>(rows.getColumn(3).getInt64()));
            manager.setTotalProfits(rows.getColumn(4).getInt());
            manager.setNumberOfVisitors(rows.getColumn(5).getInt());
            manager.setBonusTimeFromDB(rows.getColumn(6).getInt() != 0,
                                       static_cast<long>(rows.getColumn(7).getInt64()),
                                       static_cast<long>(rows.getColumn(8).getInt64()),
                                       static_cast<long>(rows.getColumn(9).getInt64()));
            manager.setFinishTutorialFromDb(rows.getColumn(10).getInt() != 0);
            manager.setTotalExperiencePointsFromDB(rows.getColumn(11).getInt());
            // The first usable row settles it: of ids 0, 3 and 5 in this order, 3 is loaded and 5
            // is never read.
            return true;
        }
        return false;
    });
}

bool MyDatabaseManager::addTimeObject(MyTimeObject& clock) {
    if (clock.isValidId()) return false;
    const long long id = insertAtOnce(
        "time_object", mysave::statement(kInsertTimeObject, clock.getCountedTime(),
                                         clock.getStartTime(), clock.getElapsedTime()));
    if (id > 0) clock.setId(id);
    return id > 0;
}

int MyDatabaseManager::updateTimeObject(const MyTimeObject& clock, SQLite::Database& db) {
    // Without an id the WHERE clause would have no row to match, so 0 is returned before a
    // statement is fetched.
    if (!clock.isValidId()) return 0;
    return mysave::execute(prepared(db, kUpdateTimeObject), clock.getCountedTime(),
                           clock.getStartTime(), clock.getElapsedTime(), clock.getId());
}

bool MyDatabaseManager::loadTimeObject(MyTimeObject& clock) {
    return loadRows("time_object", [&](SQLite::Database& db) {
        SQLite::Statement rows(db, kSelectTimeObject);
        bool found = false;
        while (rows.executeStep()) {
            const long long id = rows.getColumn(0).getInt64();
            if (id <= 0) continue;
            // The loop goes on after a hit, so each usable row overwrites the one before: with ids
            // 2 and 6 in this order, the clock ends up with the id and times of 6.
            found = true;
            clock.setId(id);
            clock.setCountedTime(static_cast<long>(rows.getColumn(1).getInt64()));
            clock.setStartTime(static_cast<long>(rows.getColumn(2).getInt64()));
            clock.setElapsedTime(static_cast<long>(rows.getColumn(3).getInt64()));
        }
        // False when no row had a positive id, even if the table wasn't empty.
        return found;
    });
}
