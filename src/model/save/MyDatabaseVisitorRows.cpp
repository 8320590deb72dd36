/*
 * Stores visitors and their container as rows and reads them back. A new object goes in through
 * insertAtOnce and takes the row id it returns; from then on the update methods rewrite its whole
 * row under that id, inside the write-back's transaction. The load methods pass their reading loop
 * to loadRows, which turns a false result or an error into an unreadable save.
 */
#include <SQLiteCpp/Database.h>

#include "model/save/MyDatabaseManager.h"
#include "model/save/MyDatabaseStatement.h"
#include "model/visitor/MyVisitorContainer.h"

// The rows of the visitors and of their container.

namespace {

// NULL lets SQLite pick the row id; the seven values follow in the table's column order.
constexpr const char* kInsertVisitor = "INSERT INTO visitors VALUES(NULL, ?, ?, ?, ?, ?, ?, ?)";
// REPLACE drops the row with the same id and inserts a new one, so every column must be given, and
// a missing row is made again.
constexpr const char* kReplaceVisitor = "REPLACE INTO visitors VALUES(?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char* kSelectVisitors =
    "SELECT visitor_id,visitor_no,visitor_line_no,visitor_reserve_table_no,visitor_start_time,"
    "visitor_state,visitor_food_menu_id,visitor_drink_menu_id FROM visitors";
constexpr const char* kInsertContainer = "INSERT INTO visitor_container VALUES(NULL, ?, ?)";
constexpr const char* kReplaceContainer = "REPLACE INTO visitor_container VALUES(?, ?, ?)";
constexpr const char* kSelectContainer =
    "SELECT visitor_container_id,visitor_container_now_time,visitor_container_purchase_visitor_"
    "id FROM visitor_container";

}  // namespace

bool MyDatabaseManager::addVisitor(MyVisitor& visitor) {
    // An object that already has a row would otherwise get a second one under another id.
    if (visitor.isValidId()) return false;
    const long long id = insertAtOnce(
        "visitors", mysave::statement(kInsertVisitor, visitor.getNo(), visitor.getLineNo(),
                                      visitor.getReserveTableNo(), visitor.getStartTimeT(),
                                      static_cast<int>(visitor.getState()), visitor.getFoodMenuId(),
                                      visitor.getDrinkMenuId()));
    // An id also comes back for an insert that is only kept for later, so the visitor can be
    // updated under it at once.
    if (id > 0) visitor.setId(id);
    return id > 0;
}

// Returns 1 for a rewritten row, since SQLite doesn't count the one REPLACE removes, and 0 for a
// visitor without a row id.
int MyDatabaseManager::updateVisitor(MyVisitor& visitor, SQLite::Database& db) {
    if (!visitor.isValidId()) return 0;
    return mysave::execute(prepared(db, kReplaceVisitor), visitor.getId(), visitor.getNo(),
                           visitor.getLineNo(), visitor.getReserveTableNo(),
                           visitor.getStartTimeT(), static_cast<int>(visitor.getState()),
                           visitor.getFoodMenuId(), visitor.getDrinkMenuId());
}

bool MyDatabaseManager::loadVisitor(MyVisitorContainer& container,
                                    std::map<long long, std::shared_ptr<MyVisitor>>& visitors) {
    return loadRows("visitors", [&](SQLite::Database& db) {
        SQLite::Statement select(db, kSelectVisitors);
        while (select.executeStep()) {
            const long long id = select.getColumn(0).getInt64();
            // A visitor already in the map stays as it is; its stored row doesn't overwrite it.
            if (visitors.count(id)) continue;
            visitors.emplace(id, std::make_shared<MyVisitor>(
                                     &container, id, select.getColumn(1).getInt(),
                                     select.getColumn(2).getInt(), select.getColumn(3).getInt(),
                                     static_cast<long>(select.getColumn(4).getInt64()),
                                     static_cast<MyVisitor::State>(select.getColumn(5).getInt()),
                                     select.getColumn(6).getInt(), select.getColumn(7).getInt()));
        }
        // No rows is a valid result: a save may have no visitors.
        return true;
    });
}

bool MyDatabaseManager::addVisitorContainer(MyVisitorContainer& container) {
    if (container.isValidId()) return false;
    const long long id = insertAtOnce("visitor_container",
                                      mysave::statement(kInsertContainer, container.getNowTime(),
                                                        container.getPurchaceVisitorId()));
    if (id > 0) container.setId(id);
    return id > 0;
}

int MyDatabaseManager::updateVisitorContainer(MyVisitorContainer& container, SQLite::Database& db) {
    if (!container.isValidId()) return 0;
    return mysave::execute(prepared(db, kReplaceContainer), container.getId(),
                           container.getNowTime(), container.getPurchaceVisitorId());
}

// Each row with a positive id overwrites the container, so the last one read wins.
bool MyDatabaseManager::loadVisitorContainer(MyVisitorContainer& container) {
    return loadRows("visitor_container", [&](SQLite::Database& db) {
        SQLite::Statement select(db, kSelectContainer);
        bool found = false;
        while (select.executeStep()) {
            const long long id = select.getColumn(0).getInt64();
            if (id <= 0) continue;
            found = true;
            container.setId(id);
            container.setNowTime(static_cast<long>(select.getColumn(1).getInt64()));
            container.setPurchaseVisitorId(select.getColumn(2).getInt64());
        }
        // Unlike the visitors, the container must have a row: with none, or only ids of 0 or less,
        // the load fails.
        return found;
    });
}
