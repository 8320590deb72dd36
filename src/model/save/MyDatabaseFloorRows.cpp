/*
 * Ties the objects of the floor to their rows by id. An add method inserts a row and, on success,
 * gives the object its id; updates and deletes find the row by that id and pass over objects
 * without one. Showcases have to be loaded before their dishes, because loadShowcaseItem looks up
 * each dish's owner among the showcases it is given. A write that the disk refuses may be queued
 * and then still counts as successful.
 */
#include <SQLiteCpp/Database.h>

#include <algorithm>

#include "model/floor/MyEaringsBank.h"
#include "model/floor/MyFloorContainer.h"
#include "model/floor/MyNotificationContainer.h"
#include "model/save/MyDatabaseManager.h"
#include "model/save/MyDatabaseStatement.h"
#include "model/showcase/MyShowCaseContainer.h"

// The rows of the floor: the bank, the tables, the showcases and their dishes, and the
// notification queue.

namespace {

// insertLater turns "VALUES(NULL" into "VALUES(?" to supply an id itself, so the inserts here must
// all begin their values exactly like this.
constexpr const char* kInsertBank = "INSERT INTO earnings_bank VALUES(NULL, ?)";
constexpr const char* kReplaceBank = "REPLACE INTO earnings_bank VALUES(?, ?)";
constexpr const char* kSelectBank =
    "SELECT earnings_bank_id,earnings_bank_money FROM earnings_bank";
constexpr const char* kInsertTable = "INSERT INTO floor_container VALUES(NULL, ?, ?)";
constexpr const char* kSelectTables =
    "SELECT floor_container_table_id,floor_container_table_no,floor_container_table_set_id FROM "
    "floor_container";
constexpr const char* kInsertShowcase = "INSERT INTO showcase_container VALUES(NULL, ?, ?)";
constexpr const char* kReplaceShowcase = "REPLACE INTO showcase_container VALUES(?, ?, ?)";
constexpr const char* kSelectShowcases =
    "SELECT showcase_container_showcase_id,showcase_container_showcase_no,showcase_container_"
    "showcase_grade FROM showcase_container";
constexpr const char* kInsertShowcaseItem =
    "INSERT INTO showcase_item_container VALUES(NULL, ?, ?, ?, ?, ?)";
constexpr const char* kReplaceShowcaseItem =
    "REPLACE INTO showcase_item_container VALUES(?, ?, ?, ?, ?, ?)";
// The id is the only value and thus the key in the queue, so a queued delete takes the place of a
// queued insert or replace of the same row. If an insert with id 8 was still waiting, only the
// delete runs, and it finds nothing to remove.
constexpr const char* kDeleteShowcaseItem =
    "DELETE FROM showcase_item_container WHERE showcase_item_id=?";
constexpr const char* kSelectShowcaseItems =
    "SELECT showcase_item_id,showcase_item_showcase_id,showcase_item_menu_id,showcase_item_index,"
    "showcase_item_start_time,showcase_item_size FROM showcase_item_container";
constexpr const char* kInsertNotification =
    "INSERT INTO notification_container VALUES(NULL, ?, ?, ?)";
constexpr const char* kDeleteNotification =
    "DELETE FROM notification_container WHERE notification_container_id=?";
constexpr const char* kSelectNotifications =
    "SELECT notification_container_id,notification_container_notification_id,notification_"
    "container_timestamp,notification_container_data FROM notification_container";

}  // namespace

bool MyDatabaseManager::addEarningsBank(MyEaringsBank& bank) {
    if (bank.isValidId()) return false;
    const long long id =
        insertAtOnce("earnings_bank", mysave::statement(kInsertBank, bank.getMoney()));
    // Without an id the bank has no row to replace, and updateEarningsBank returns 0 for it.
    if (id > 0) bank.setId(id);
    return id > 0;
}

int MyDatabaseManager::updateEarningsBank(const MyEaringsBank& bank, SQLite::Database& db) {
    if (!bank.isValidId()) return 0;
    return mysave::execute(prepared(db, kReplaceBank), bank.getId(), bank.getMoney());
}

bool MyDatabaseManager::loadEarningsBank(MyEaringsBank& bank) {
    return loadRows("earnings_bank", [&](SQLite::Database& db) {
        SQLite::Statement select(db, kSelectBank);
        while (select.executeStep()) {
            const long long id = select.getColumn(0).getInt64();
            // The first row with a positive id is used and ends the search: if ids 0, 4 and 7 come
            // in this order, 4 is loaded.
            if (id <= 0) continue;
            bank.setId(id);
            // A negative amount is raised to 0: -50 loads as 0, while 120 stays 120.
            bank.setMoney(std::max(0, select.getColumn(1).getInt()));
            return true;
        }
        // The bank can't do without its row, so an empty table is a failure here, unlike for the
        // tables and showcases. loadRows logs it and stops further writing to a ready save.
        return false;
    });
}

bool MyDatabaseManager::addTable(MyTable& table) {
    if (table.isValidId()) return false;
    const long long id = insertAtOnce(
        "floor_container", mysave::statement(kInsertTable, table.getNo(), table.getTableSetId()));
    if (id > 0) table.setId(id);
    return id > 0;
}

bool MyDatabaseManager::loadFloor(MyFloorContainer& container,
                                  std::map<int, std::shared_ptr<MyTable>>& tables) {
    return loadRows("floor_container", [&](SQLite::Database& db) {
        SQLite::Statement select(db, kSelectTables);
        while (select.executeStep()) {
            const int number = select.getColumn(1).getInt();
            if (number < 0) continue;
            // The first entry under a number wins: a second row for table 3 is dropped, as is a
            // row whose number was in the map before the load.
            tables.try_emplace(number,
                               std::make_shared<MyTable>(&container, select.getColumn(0).getInt64(),
                                                         number, select.getColumn(2).getInt()));
        }
        return true;
    });
}

bool MyDatabaseManager::addShowcase(MyShowCase& showcase) {
    if (showcase.isValidId()) return false;
    const long long id =
        insertAtOnce("showcase_container",
                     mysave::statement(kInsertShowcase, showcase.getNo(), showcase.getGrade()));
    if (id > 0) showcase.setId(id);
    return id > 0;
}

bool MyDatabaseManager::updateShowcase(MyShowCase& showcase) {
    // REPLACE needs the id to hit the existing row, so a showcase has to go through addShowcase
    // first.
    if (!showcase.isValidId()) return false;
    return writeAtOnce("showcase_container",
                       mysave::statement(kReplaceShowcase, showcase.getId(), showcase.getNo(),
                                         showcase.getGrade()));
}

bool MyDatabaseManager::loadShowcase(MyShowCaseContainer& container) {
    return loadRows("showcase_container", [&](SQLite::Database& db) {
        SQLite::Statement select(db, kSelectShowcases);
        while (select.executeStep()) {
            container.addShowcaseFromDB(select.getColumn(0).getInt64(),
                                        select.getColumn(1).getInt(), select.getColumn(2).getInt());
        }
        return true;
    });
}

bool MyDatabaseManager::addShowcaseItem(MyShowCaseItem& item) {
    // The showcase must have been added before its dish: its id goes into this row, and loading
    // skips a dish whose showcase id matches none.
    const long long id = insertAtOnce(
        "showcase_item_container",
        mysave::statement(kInsertShowcaseItem, item.getShowcaseId(), item.getMenuId(),
                          item.getIndex(), item.getStartTime(), static_cast<long>(item.getSize())));
    if (id > 0) item.setId(id);
    return id > 0;
}

bool MyDatabaseManager::updateShowcaseItem(const MyShowCaseItem& item) {
    // Both ids are needed: the dish's own finds the row, and the showcase's lets loadShowcaseItem
    // find the holder again.
    if (!item.isValidId() || !item.isValidShowcaseId()) return false;
    return writeAtOnce(
        "showcase_item_container",
        mysave::statement(kReplaceShowcaseItem, item.getId(), item.getShowcaseId(),
                          item.getMenuId(), item.getIndex(), item.getStartTime(), item.getSize()));
}

// The item keeps its id afterwards. Passing it to updateShowcaseItem later would bring the row
// back, since REPLACE also creates a row that is missing.
bool MyDatabaseManager::deleteShowcaseItem(const MyShowCaseItem& item) {
    if (!item.isValidId()) return false;
    return writeAtOnce("showcase_item_container",
                       mysave::statement(kDeleteShowcaseItem, item.getId()));
}

bool MyDatabaseManager::loadShowcaseItem(std::vector<std::shared_ptr<MyShowCase>>& showcases) {
    return loadRows("showcase_item_container", [&](SQLite::Database& db) {
        SQLite::Statement select(db, kSelectShowcaseItems);
        while (select.executeStep()) {
            const long long showcaseId = select.getColumn(1).getInt64();
            auto holder = std::find_if(showcases.begin(), showcases.end(),
                                       [&](const auto& s) { return s->getId() == showcaseId; });
            // A dish without a loaded showcase is left out of the game, but its row stays in the
            // file. For the others, mind the order of the arguments below: the size, column 5,
            // comes before the start time, column 4.
            if (holder == showcases.end()) continue;
            (*holder)->addItemFromDB(std::make_shared<MyShowCaseItem>(
                select.getColumn(0).getInt64(), showcaseId, select.getColumn(2).getInt(),
                select.getColumn(3).getInt(), select.getColumn(5).getInt(),
                static_cast<long>(select.getColumn(4).getInt64())));
        }
        return true;
    });
}

bool MyDatabaseManager::addNotificationItem(MyNotificationItem& item) {
    if (item.isValidId()) return false;
    const long long id = insertAtOnce(
        "notification_container",
        mysave::statement(kInsertNotification, static_cast<int>(item.getNotificationId()),
                          item.getTimestamp(), item.getData()));
    if (id > 0) item.setId(id);
    return id > 0;
}

bool MyDatabaseManager::removeNotificationItem(long long id) {
    // Inserted rows get ids from 1 up and insertAtOnce returns 0 for a failure, so 0 or less names
    // no row added here.
    if (id <= 0) return false;
    return writeAtOnce("notification_container", mysave::statement(kDeleteNotification, id));
}

bool MyDatabaseManager::removeNotificationItems(
    std::vector<std::shared_ptr<MyNotificationItem>>& items) {
    // Collected into one call so that a single transaction removes all the rows or none. If the
    // disk refuses it, the deletes are queued one by one.
    std::vector<mysave::Statement> deletes;
    for (const auto& item : items) {
        // Null entries and notifications that were never stored have no row to delete.
        if (item && item->isValidId()) {
            deletes.push_back(mysave::statement(kDeleteNotification, item->getId()));
        }
    }
    // With an empty list no row changes, so once earlier queued writes are through the result is
    // false. The caller's vector keeps its entries either way.
    return writeAtOnce("notification_container", std::move(deletes));
}

bool MyDatabaseManager::loadNotificationItem(MyNotificationContainer& container) {
    return loadRows("notification_container", [&](SQLite::Database& db) {
        SQLite::Statement select(db, kSelectNotifications);
        while (select.executeStep()) {
            // getText's argument stands in for a NULL column, so the text pointer is never null.
            // The text belongs to the statement and is valid only until its next step.
            container.addItemFromDB(
                select.getColumn(0).getInt64(),
                static_cast<MyNotificationItem::NotificationId>(select.getColumn(1).getInt()),
                static_cast<long>(select.getColumn(2).getInt64()), select.getColumn(3).getText(""));
        }
        return true;
    });
}
