/*
 * Stores farm plots and restores them. A new plot is inserted once and takes the id that
 * insertAtOnce returns; later updates replace its whole row under that id, and loading hands the
 * rows one by one to the container.
 */
#include <SQLiteCpp/Database.h>

#include "model/farm/MyFarmContainer.h"
#include "model/save/MyDatabaseManager.h"
#include "model/save/MyDatabaseStatement.h"

// The rows of the farm plots.

namespace {

// NULL leaves the choice of the id to SQLite. insertLater searches for the exact text
// "VALUES(NULL" to put in an id of its own, so this spelling must stay.
constexpr const char* kInsertFarmItem =
    "INSERT INTO farm_container VALUES(NULL, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char* kReplaceFarmItem =
    "REPLACE INTO farm_container VALUES(?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char* kSelectFarmItems =
    "SELECT farm_item_id,farm_item_object_id,farm_item_area_id,farm_item_foodstuff_id,farm_item_"
    "start_time,farm_item_end_time,farm_item_sprouted,farm_item_purchased FROM farm_container";

}  // namespace

bool MyDatabaseManager::addFarmItem(MyFarmItem& item) {
    // A plot with an id has its row already; a second insert would store it twice.
    if (item.isValidId()) return false;
    const long long id = insertAtOnce(
        "farm_container", mysave::statement(kInsertFarmItem, static_cast<int>(item.getObjectId()),
                                            static_cast<int>(item.getArea()), item.getFoodstuffId(),
                                            item.getStartTime(), item.getEndTime(),
                                            item.isSprouted(), item.isPurchased()));
    // 0 means that no row was made or queued, so the plot gets no id and updateFarmItem goes on
    // passing it over.
    if (id > 0) item.setId(id);
    return id > 0;
}

int MyDatabaseManager::updateFarmItem(MyFarmItem& item, SQLite::Database& db) {
    if (!item.isValidId()) return 0;
    return mysave::execute(prepared(db, kReplaceFarmItem), item.getId(),
                           static_cast<int>(item.getObjectId()), static_cast<int>(item.getArea()),
                           item.getFoodstuffId(), item.getStartTime(), item.getEndTime(),
                           item.isSprouted(), item.isPurchased());
}

bool MyDatabaseManager::loadFarmItem(MyFarmContainer& container) {
    return loadRows("farm_container", [&](SQLite::Database& db) {
        SQLite::Statement select(db, kSelectFarmItems);
        while (select.executeStep()) {
            // Columns 1 and 2 trade places: the select lists the object id before the area, but
            // addItemFromDB takes the area first.
            container.addItemFromDB(
                select.getColumn(0).getInt64(),
                static_cast<MyFarmItem::Area>(select.getColumn(2).getInt()),
                static_cast<MyFarmItem::ObjectId>(select.getColumn(1).getInt()),
                select.getColumn(3).getInt(), static_cast<long>(select.getColumn(4).getInt64()),
                static_cast<long>(select.getColumn(5).getInt64()),
                select.getColumn(6).getInt() != 0, select.getColumn(7).getInt() != 0);
        }
        return true;
    });
}
