/*
 * Builds the save's tables from constant column lists, one SQL statement per table. kTables pairs
 * each table name with its list, and createTables walks the pairs in order, hands each to
 * KSQLiteHelper::createTable as strings and runs the text it gets back. Nothing is caught here: an
 * error at one table ends the walk and goes to the caller, whose transaction covers the tables
 * already made.
 */
#include <SQLiteCpp/Database.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/database/KSQLiteHelper.h"
#include "model/save/MyDatabaseManager.h"

namespace {

// The fourteen tables of "d.dat", in the order they are made. The column definitions are the
// file's format: names, odd spellings and all.
constexpr const char* kCookwareColumns[] = {
    "cookware_item_id INTEGER PRIMARY KEY",
    "cookware_item_purchased INTEGER NOT NULL",
};
constexpr const char* kEarningsBankColumns[] = {
    "earnings_bank_id INTEGER PRIMARY KEY",
    "earnings_bank_money INTEGER NOT NULL",
};
constexpr const char* kFarmColumns[] = {
    "farm_item_id INTEGER PRIMARY KEY",      "farm_item_object_id INTEGER NOT NULL",
    "farm_item_area_id INTEGER NOT NULL",    "farm_item_foodstuff_id INTEGER NOT NULL",
    "farm_item_start_time INTEGER NOT NULL", "farm_item_end_time INTEGER NOT NULL",
    "farm_item_sprouted INTEGER NOT NULL",   "farm_item_purchased INTEGER NOT NULL",
};
constexpr const char* kFloorColumns[] = {
    "floor_container_table_id INTEGER PRIMARY KEY",
    "floor_container_table_no INTEGER NOT NULL",
    "floor_container_table_set_id INTEGER NOT NULL",
};
constexpr const char* kFoodstuffColumns[] = {
    "foodstuff_item_id INTEGER PRIMARY KEY",
    "foodstuff_item_discovered INTEGER NOT NULL",
    "foodstuff_item_purchased INTEGER NOT NULL",
    "foodstuff_item_size INTEGER NOT NULL",
};
constexpr const char* kGameManagerColumns[] = {
    "game_manager_id INTEGER PRIMARY KEY",
    "game_manager_money INTEGER NOT NULL",
    "game_manager_money_of_today INTEGER NOT NULL",
    "game_manager_time_of_today INTEGER NOT NULL",
    "game_manager_total_profits INTEGER NOT NULL",
    "game_manager_number_of_visitors INTEGER NOT NULL",
    "game_manager_bonus_time INTEGER NOT NULL",
    "game_manager_bonus_time_start INTEGER NOT NULL",
    "game_manager_bonus_time_end INTEGER NOT NULL",
    "game_manager_bonus_time_next INTEGER NOT NULL",
    "game_manager_is_finish_tutorial INTEGER NOT NULL",
    "game_manager_total_experience_points INTEGER NOT NULL",
};
constexpr const char* kMenuColumns[] = {
    "menu_container_menu_id INTEGER PRIMARY KEY",     "menu_container_discovered INTEGER NOT NULL",
    "menu_container_purchase_hint INTEGER NOT NULL",  "menu_container_is_new INTEGER NOT NULL",
    "menu_container_count_of_sales INTEGER NOT NULL",
};
// AUTOINCREMENT keeps the id of a deleted row from being given out again. With rows 1 to 3 and row
// 3 deleted, the next insert gets 4, where a plain INTEGER PRIMARY KEY would give 3 a second time.
constexpr const char* kNotificationColumns[] = {
    "notification_container_id INTEGER PRIMARY KEY AUTOINCREMENT",
    "notification_container_notification_id INTEGER NOT NULL",
    "notification_container_timestamp INTEGER NOT NULL",
    "notification_container_data TEXT NOT NULL",
};
// The columns are spelled "receipe" but kTables names the table "recipe_container"; SQL on this
// table needs both spellings exactly as they stand.
constexpr const char* kRecipeColumns[] = {
    "receipe_container_id INTEGER PRIMARY KEY",
    "receipe_container_purchased INTEGER NOT NULL",
};
constexpr const char* kShowcaseColumns[] = {
    "showcase_container_showcase_id INTEGER PRIMARY KEY AUTOINCREMENT",
    "showcase_container_showcase_no INTEGER NOT NULL",
    "showcase_container_showcase_grade INTEGER NOT NULL",
};
// The second column holds the row id of a showcase. No foreign key is declared, so SQLite itself
// accepts an item whose showcase doesn't exist.
constexpr const char* kShowcaseItemColumns[] = {
    "showcase_item_id INTEGER PRIMARY KEY",      "showcase_item_showcase_id INTEGER NOT NULL",
    "showcase_item_menu_id INTEGER NOT NULL",    "showcase_item_index INTEGER NOT NULL",
    "showcase_item_start_time INTEGER NOT NULL", "showcase_item_size INTEGER NOT NULL",
};
constexpr const char* kTimeObjectColumns[] = {
    "time_object_id INTEGER PRIMARY KEY",
    "time_object_time INTEGER NOT NULL",
    "time_object_start_time INTEGER NOT NULL",
    "time_object_elapsed_time INTEGER NOT NULL",
};
// The order counts as well as the names: the visitor statements insert by position with no column
// list. These eight columns match the NULL and seven placeholders of the insert, so a column
// added, dropped or moved here needs the same change in those statements and in the order of their
// values.
constexpr const char* kVisitorColumns[] = {
    "visitor_id INTEGER PRIMARY KEY",        "visitor_no INTEGER NOT NULL",
    "visitor_line_no INTEGER NOT NULL",      "visitor_reserve_table_no INTEGER NOT NULL",
    "visitor_start_time INTEGER NOT NULL",   "visitor_state INTEGER NOT NULL",
    "visitor_food_menu_id INTEGER NOT NULL", "visitor_drink_menu_id INTEGER NOT NULL",
};
constexpr const char* kVisitorContainerColumns[] = {
    "visitor_container_id INTEGER PRIMARY KEY",
    "visitor_container_now_time INTEGER NOT NULL",
    "visitor_container_purchase_visitor_id INTEGER NOT NULL",
};

// Owns nothing: the name is a string literal and the span views one of the constant arrays above,
// which last as long as the program. The span takes its length from the array, so a longer list
// needs no count changed.
struct TableSchema {
    const char* name;
    std::span<const char* const> columns;
};

constexpr TableSchema kTables[] = {
    {"cookware_container", kCookwareColumns},
    {"earnings_bank", kEarningsBankColumns},
    {"farm_container", kFarmColumns},
    {"floor_container", kFloorColumns},
    {"foodstuff_container", kFoodstuffColumns},
    {"game_manager", kGameManagerColumns},
    {"menu_container", kMenuColumns},
    {"notification_container", kNotificationColumns},
    {"recipe_container", kRecipeColumns},
    {"showcase_container", kShowcaseColumns},
    {"showcase_item_container", kShowcaseItemColumns},
    {"time_object", kTimeObjectColumns},
    {"visitors", kVisitorColumns},
    {"visitor_container", kVisitorContainerColumns},
};

}  // namespace

// Runs only for a file without tables, so a changed column list reaches new games alone; a save
// made earlier keeps the columns it was created with.
void MyDatabaseManager::createTables(SQLite::Database& db) {
    for (const TableSchema& table : kTables) {
        const std::vector<std::string> columns(table.columns.begin(), table.columns.end());
        const std::string statement = KSQLiteHelper::createTable(table.name, columns);
        // Running an empty text does nothing in SQLite and reports no error, so without this check
        // the table would be left out unnoticed until its first use. The lists are constants,
        // hence a logic_error and not a database error.
        if (statement.empty()) throw std::logic_error(std::string("bad schema of ") + table.name);
        db.exec(statement);
    }
}
