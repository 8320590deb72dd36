#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/database/KSQLiteOpenHelper.h"
#include "model/save/MyDatabaseStatement.h"

namespace SQLite {
class Database;
class Transaction;
}  // namespace SQLite

class MyCookwareItem;
class MyDatabaseUpdateInterface;
class MyEaringsBank;
class MyFarmContainer;
class MyFarmItem;
class MyFloorContainer;
class MyFoodstuffItem;
class MyGameManager;
class MyMenuItem;
class MyNotificationContainer;
class MyNotificationItem;
class MyRecipeItem;
class MyShowCase;
class MyShowCaseContainer;
class MyShowCaseItem;
class MyTable;
class MyTimeObject;
class MyVisitor;
class MyVisitorContainer;

// The save file "d.dat": opening it (a file without tables is a new game, whose tables and
// starting rows are made all or nothing), every statement on its fourteen tables, and the
// write-back of the lazily saved objects. A save that can't be read is never written to.
//
// An immediate write that the disk refuses (full, failing) is kept and written, before anything
// newer, once writing works again; it answers as written, and an insert gives its object the row
// id the row will have. Nothing is lost but what a kill takes, as with the lazy rows.
class MyDatabaseManager {
public:
    static constexpr const char* kFileName = "d.dat";

    enum class Status {
        kClosed,      // not opened yet
        kCreating,    // a new game's rows are going in; finishCreation commits them
        kReady,       // reads and writes
        kUnreadable,  // an existing save failed to load: left as it is, nothing is written
        kFailed,      // the file couldn't be opened or made: nothing is written
    };

    static MyDatabaseManager* sharedManager();
    // Whether the file exists in the writable folder.
    static bool isExist(const char* name);

    MyDatabaseManager();
    virtual ~MyDatabaseManager();
    MyDatabaseManager(const MyDatabaseManager&) = delete;
    MyDatabaseManager& operator=(const MyDatabaseManager&) = delete;

    // Opens the file. A file that holds no table (missing, empty, or left by an interrupted
    // creation) becomes a new game: the journal pragmas are set and the tables are made inside
    // the creation transaction. False when the file can't be opened, read or made.
    bool open();
    bool isNewGame() const { return m_newGame; }
    // The new game's pragmas, which opening a new game sets already.
    void optimize();
    // Ends a new game's creation: writes every changed object, then commits the tables and all
    // starting rows together. On any failure during the creation nothing stays in the file.
    bool finishCreation();
    Status getStatus() const { return m_status; }
    bool isReady() const { return m_status == Status::kReady; }

    bool addUpdateInterface(MyDatabaseUpdateInterface* object);
    bool removeUpdateInterface(MyDatabaseUpdateInterface* object);
    // One transaction writing every changed object; marks are cleared after the commit. The
    // immediate writes the disk refused go first; while they can't, nothing else is tried.
    bool updateDatas();
    // Immediate writes the disk refused, still to be written.
    std::size_t pendingWrites() const { return m_pending.size(); }

    bool addGameManager(MyGameManager& manager);
    int updateGameManager(MyGameManager& manager, SQLite::Database& db);
    bool updateGameManager(MyGameManager& manager);
    bool loadGameManager(MyGameManager& manager);

    bool addTimeObject(MyTimeObject& clock);
    int updateTimeObject(const MyTimeObject& clock, SQLite::Database& db);
    bool loadTimeObject(MyTimeObject& clock);

    bool loadCookwareItem(std::map<int, MyCookwareItem>& items);
    bool updateCookwareItem(MyCookwareItem& item);

    bool addEarningsBank(MyEaringsBank& bank);
    int updateEarningsBank(const MyEaringsBank& bank, SQLite::Database& db);
    bool loadEarningsBank(MyEaringsBank& bank);

    bool addFarmItem(MyFarmItem& item);
    int updateFarmItem(MyFarmItem& item, SQLite::Database& db);
    bool loadFarmItem(MyFarmContainer& container);

    bool addTable(MyTable& table);
    bool loadFloor(MyFloorContainer& container, std::map<int, std::shared_ptr<MyTable>>& tables);

    int updateFoodstuffItem(const MyFoodstuffItem& item, SQLite::Database& db);
    bool updateFoodstuffItem(const MyFoodstuffItem& item);
    bool loadFoodstuffItem(std::map<int, MyFoodstuffItem>& items);
    // Up to n discovered foodstuffs with a row, fewest units first.
    bool getLowestFoodstuffItem(std::vector<int>& out, int n);

    int updateMenuItem(const MyMenuItem& item, SQLite::Database& db);
    bool updateMenuItem(const MyMenuItem& item);
    bool loadMenuItem(std::map<int, MyMenuItem>& items);

    bool addNotificationItem(MyNotificationItem& item);
    bool removeNotificationItem(long long id);
    bool removeNotificationItems(std::vector<std::shared_ptr<MyNotificationItem>>& items);
    bool loadNotificationItem(MyNotificationContainer& container);

    bool updateRecipeItem(const MyRecipeItem& item);
    bool loadRecipeContainer(std::vector<MyRecipeItem>& items);

    bool addShowcase(MyShowCase& showcase);
    bool updateShowcase(MyShowCase& showcase);
    bool loadShowcase(MyShowCaseContainer& container);

    bool addShowcaseItem(MyShowCaseItem& item);
    bool updateShowcaseItem(const MyShowCaseItem& item);
    bool deleteShowcaseItem(const MyShowCaseItem& item);
    // Each item goes to the showcase whose row id it names; others are skipped.
    bool loadShowcaseItem(std::vector<std::shared_ptr<MyShowCase>>& showcases);

    bool addVisitor(MyVisitor& visitor);
    int updateVisitor(MyVisitor& visitor, SQLite::Database& db);
    bool loadVisitor(MyVisitorContainer& container,
                     std::map<long long, std::shared_ptr<MyVisitor>>& visitors);

    bool addVisitorContainer(MyVisitorContainer& container);
    int updateVisitorContainer(MyVisitorContainer& container, SQLite::Database& db);
    bool loadVisitorContainer(MyVisitorContainer& container);

private:
    class OpenHelper : public KSQLiteOpenHelper {
    public:
        explicit OpenHelper(MyDatabaseManager& owner) : m_owner(owner) {}

    protected:
        void onCreate(SQLite::Database& db) override;
        // The file carries no schema version: an existing file is only checked for tables.
        void onUpgrade(SQLite::Database& db) override;

    private:
        MyDatabaseManager& m_owner;
    };

    using Read = std::function<bool(SQLite::Database&)>;

    // A refused immediate write; key is the row's id (its statement's first value).
    struct PendingWrite {
        std::string table;
        long long key = 0;
        mysave::Statement statement;
    };

    void beginCreation(SQLite::Database& db);
    static void createTables(SQLite::Database& db);
    // Runs immediate writes in one transaction of their own (inside the creation transaction
    // while a new game is made); true when a row changed, or when the disk refused them and
    // they are kept for later. Other failures are caught and logged.
    bool writeAtOnce(const char* table, std::vector<mysave::Statement> statements);
    bool writeAtOnce(const char* table, mysave::Statement statement);
    // Runs an insert whose first value is NULL for the new id; the row's id, or 0 when there is
    // none (nor will be).
    long long insertAtOnce(const char* table, mysave::Statement insert);
    // Keeps an insert the disk refused under the id SQLite would have given it.
    long long insertLater(const char* table, mysave::Statement insert);
    void keepForLater(const char* table, mysave::Statement statement);
    // Writes the kept writes, oldest first, each in a transaction of its own; false while the
    // disk still refuses them.
    bool writePending();
    // Runs one load; a failure (or a missing row the save must have) makes the save unreadable.
    bool loadRows(const char* table, const Read& read);
    SQLite::Database& writable();
    SQLite::Database& readable();
    // Writes every marked object that has a row; false when one fails. Marked objects passed
    // by for want of a row are counted in `passed`.
    bool writeChanged(SQLite::Database& db, std::vector<MyDatabaseUpdateInterface*>& written,
                      std::size_t& passed);
    void noteWriteFailure(const char* table, const char* error);

    // The write-back's statements, kept prepared for the open file.
    SQLite::Statement& prepared(SQLite::Database& db, const char* sql) {
        return m_prepared.get(db, sql);
    }

    std::string m_fileName;
    OpenHelper m_helper;
    // After the helper, so that the statements go before the file closes.
    mysave::PreparedStatements m_prepared;
    std::set<MyDatabaseUpdateInterface*> m_interfaces;
    Status m_status = Status::kClosed;
    bool m_newGame = false;
    std::unique_ptr<SQLite::Transaction> m_creation;
    bool m_creationFailed = false;
    bool m_writeFailing = false;
    // The marks made when the last write-back left no object marked; none known yet.
    std::optional<unsigned long long> m_marksWritten;
    std::deque<PendingWrite> m_pending;
};
