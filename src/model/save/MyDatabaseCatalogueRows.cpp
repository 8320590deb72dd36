/*
 * Turns catalogue items into rows and rows back into item state. Changes that must be stored right
 * away go through writeAtOnce, which may queue a statement when the disk refuses it; the overloads
 * that take a Database execute on it directly and leave the commit to their caller. The loads run
 * inside loadRows, which turns an exception into false and moves a ready save to kUnreadable, so
 * that later writes are refused.
 */
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include "engine/base/Log.h"
#include "model/menu/MyMenuItem.h"
#include "model/menu/MyRecipeItem.h"
#include "model/save/MyDatabaseManager.h"
#include "model/save/MyDatabaseStatement.h"
#include "model/stock/MyCookwareItem.h"
#include "model/stock/MyFoodstuffItem.h"

// The rows of the catalogues: cookware, foodstuffs, dishes and recipe books. Each row only
// overrides the built-in item of its id; rows of ids the catalogue lacks are ignored.

namespace {

constexpr const char* kSelectCookware =
    "SELECT cookware_item_id,cookware_item_purchased FROM cookware_container";
// No columns are named, so the values must come in the table's own order. The id has to be first:
// keepForLater takes the first value as the row's key and drops an older queued write of the same
// row.
constexpr const char* kReplaceCookware = "REPLACE INTO cookware_container VALUES(?, ?)";
constexpr const char* kReplaceFoodstuff = "REPLACE INTO foodstuff_container VALUES(?, ?, ?, ?)";
constexpr const char* kSelectFoodstuff =
    "SELECT foodstuff_item_id,foodstuff_item_discovered,foodstuff_item_purchased,foodstuff_item_"
    "size FROM foodstuff_container";
// Smallest stock first, among discovered foodstuffs only. With sizes 5, 0 and 2 and a limit of 2,
// the rows of sizes 0 and 2 come back, in that order.
constexpr const char* kSelectLowestFoodstuff =
    "SELECT foodstuff_item_id FROM foodstuff_container WHERE foodstuff_item_discovered=1 ORDER BY "
    "foodstuff_item_size ASC LIMIT ?";
constexpr const char* kReplaceMenu = "REPLACE INTO menu_container VALUES(?, ?, ?, ?, ?)";
constexpr const char* kSelectMenu =
    "SELECT menu_container_menu_id,menu_container_discovered,menu_container_purchase_hint,menu_"
    "container_is_new,menu_container_count_of_sales FROM menu_container";
constexpr const char* kReplaceRecipe = "REPLACE INTO recipe_container VALUES(?, ?)";
constexpr const char* kSelectRecipe =
    "SELECT receipe_container_id,receipe_container_purchased FROM recipe_container";

// The immediate updateFoodstuffItem lists the same four values again; a change of columns has to
// reach both lists and the select.
int writeFoodstuff(SQLite::Statement& replace, const MyFoodstuffItem& item) {
    return mysave::execute(replace, item.getStuffId(), item.isDiscoverd(), item.canPurchase(),
                           item.getSize());
}

// These five values and their order must match those in the immediate updateMenuItem.
int writeMenu(SQLite::Statement& replace, const MyMenuItem& item) {
    return mysave::execute(replace, item.getMenuId(), item.isDiscovered(), item.isPurchaseHint(),
                           item.isNew(), item.getCountOfSales());
}

}  // namespace

bool MyDatabaseManager::loadCookwareItem(std::map<int, MyCookwareItem>& items) {
    // Collected first: applying a row writes it again, which may not run inside the read.
    std::vector<std::pair<int, bool>> rows;
    // A read that breaks off halfway leaves the rows gathered so far in the list; they are still
    // applied below, but the result is false.
    const bool read = loadRows("cookware_container", [&](SQLite::Database& db) {
        SQLite::Statement select(db, kSelectCookware);
        while (select.executeStep()) {
            rows.emplace_back(select.getColumn(0).getInt(), select.getColumn(1).getInt() != 0);
        }
        return true;
    });
    for (const auto& [id, purchased] : rows) {
        auto it = items.find(id);
        if (it != items.end()) it->second.setPurchased(purchased);
    }
    return read;
}

bool MyDatabaseManager::updateCookwareItem(MyCookwareItem& item) {
    return writeAtOnce(
        "cookware_container",
        mysave::statement(kReplaceCookware, item.getCookwareId(), item.isPurchased()));
}

int MyDatabaseManager::updateFoodstuffItem(const MyFoodstuffItem& item, SQLite::Database& db) {
    return writeFoodstuff(prepared(db, kReplaceFoodstuff), item);
}

bool MyDatabaseManager::updateFoodstuffItem(const MyFoodstuffItem& item) {
    // The statement carries its own values instead of using a prepared one, because writeAtOnce
    // may have to keep it until the disk takes writes again.
    return writeAtOnce("foodstuff_container",
                       mysave::statement(kReplaceFoodstuff, item.getStuffId(), item.isDiscoverd(),
                                         item.canPurchase(), item.getSize()));
}

bool MyDatabaseManager::loadFoodstuffItem(std::map<int, MyFoodstuffItem>& items) {
    return loadRows("foodstuff_container", [&](SQLite::Database& db) {
        SQLite::Statement select(db, kSelectFoodstuff);
        while (select.executeStep()) {
            auto it = items.find(select.getColumn(0).getInt());
            if (it == items.end()) continue;
            it->second.setDiscoverd(select.getColumn(1).getInt() != 0, true);
            it->second.setPurchasedFromDb(select.getColumn(2).getInt() != 0);
            it->second.setSize(select.getColumn(3).getInt());
        }
        // An empty table is a valid result: the items just keep their built-in state. False would
        // make loadRows report a lost row and end writing to the save.
        return true;
    });
}

// Ranks by the sizes in the file, so changes not yet written don't count. The list is emptied even
// when the call fails, and an error halfway can leave some ids in it. Unlike a failed load, a
// failure here doesn't change the save's status.
bool MyDatabaseManager::getLowestFoodstuffItem(std::vector<int>& out, int n) {
    out.clear();
    if (n < 1) return false;
    try {
        // While a new game is still being created this throws, which the catch below turns into
        // false.
        SQLite::Database& db = readable();
        // Never committed: its destructor rolls back, which loses nothing after a mere select. The
        // statement is declared later and so is finalized before the rollback.
        SQLite::Transaction onlyReads(db);
        SQLite::Statement select(db, kSelectLowestFoodstuff);
        // Parameters are numbered from 1, columns from 0.
        select.bind(1, n);
        while (select.executeStep()) out.push_back(select.getColumn(0).getInt());
        return true;
    } catch (const std::exception& e) {
        eng::log("%s: can't read foodstuff_container: %s", m_fileName.c_str(), e.what());
        return false;
    }
}

int MyDatabaseManager::updateMenuItem(const MyMenuItem& item, SQLite::Database& db) {
    return writeMenu(prepared(db, kReplaceMenu), item);
}

bool MyDatabaseManager::updateMenuItem(const MyMenuItem& item) {
    return writeAtOnce(
        "menu_container",
        mysave::statement(kReplaceMenu, item.getMenuId(), item.isDiscovered(),
                          item.isPurchaseHint(), item.isNew(), item.getCountOfSales()));
}

bool MyDatabaseManager::loadMenuItem(std::map<int, MyMenuItem>& items) {
    return loadRows("menu_container", [&](SQLite::Database& db) {
        SQLite::Statement select(db, kSelectMenu);
        while (select.executeStep()) {
            auto it = items.find(select.getColumn(0).getInt());
            if (it == items.end()) continue;
            MyMenuItem& item = it->second;
            item.setDiscovered(select.getColumn(1).getInt() != 0, true);
            item.setPurchaseHint(select.getColumn(2).getInt() != 0, true);
            item.setNew(select.getColumn(3).getInt() != 0, true);
            item.setCountOfSales(select.getColumn(4).getInt(), true);
        }
        return true;
    });
}

bool MyDatabaseManager::updateRecipeItem(const MyRecipeItem& item) {
    return writeAtOnce("recipe_container",
                       mysave::statement(kReplaceRecipe, item.getBookId(), item.isPurchased()));
}

bool MyDatabaseManager::loadRecipeContainer(std::vector<MyRecipeItem>& items) {
    return loadRows("recipe_container", [&](SQLite::Database& db) {
        SQLite::Statement select(db, kSelectRecipe);
        while (select.executeStep()) {
            // Read as 64 bits and checked before the cast: cut down to 32 bits, an id of
            // 4294967296 would become 0 and pass for the first book.
            const long long id = select.getColumn(0).getInt64();
            // The id serves directly as the index, which holds because initialzie numbers the
            // books in vector order. With 19 books, ids 0 to 18 pass and 19 is skipped.
            if (id < 0 || id >= static_cast<long long>(items.size())) continue;
            // The final true keeps setPurchased from writing the row again while the select is
            // still open.
            items[static_cast<std::size_t>(id)].setPurchased(select.getColumn(1).getInt() != 0,
                                                             true);
        }
        return true;
    });
}
