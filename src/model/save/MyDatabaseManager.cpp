#include "model/save/MyDatabaseManager.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "engine/base/Log.h"
#include "model/save/MyDatabaseUpdateInterface.h"

namespace {

// Thrown when a statement meets a file that may not be touched; its cause was logged already.
class Unusable : public std::runtime_error {
public:
    Unusable() : std::runtime_error("the save is not open for this") {}
};

// A write-ahead journal, synchronised at checkpoints.
void setNewGamePragmas(SQLite::Database& db) {
    db.exec("PRAGMA journal_mode = WAL;");
    db.exec("PRAGMA synchronous = NORMAL;");
}

// Failures of the disk rather than of the file or the statement: the same write may work later.
bool isDiskFailure(const std::exception& e) {
    const auto* failure = dynamic_cast<const SQLite::Exception*>(&e);
    if (failure == nullptr) return false;
    switch (failure->getErrorCode() & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
            return true;
        default:
            return false;
    }
}

long long firstValue(const mysave::Statement& statement) {
    if (statement.values.empty()) return 0;
    if (const auto* id = std::get_if<long long>(&statement.values.front())) return *id;
    if (const auto* id = std::get_if<int>(&statement.values.front())) return *id;
    return 0;
}

// The write-back's transaction, by statements prepared once rather than parsed at every frame
// that writes; rolled back when left uncommitted, as SQLite::Transaction is.
class WriteBack {
public:
    WriteBack(mysave::PreparedStatements& prepared, SQLite::Database& db)
        : m_prepared(prepared), m_db(db) {
        mysave::execute(m_prepared.get(m_db, kBegin));
    }
    ~WriteBack() {
        if (m_committed) return;
        try {
            mysave::execute(m_prepared.get(m_db, kRollback));
        } catch (const std::exception&) {
            // Nothing more to do: the failure that got here is reported by the caller.
        }
    }
    WriteBack(const WriteBack&) = delete;
    WriteBack& operator=(const WriteBack&) = delete;

    void commit() {
        mysave::execute(m_prepared.get(m_db, kCommit));
        m_committed = true;
    }

private:
    static constexpr const char* kBegin = "BEGIN";
    static constexpr const char* kCommit = "COMMIT";
    static constexpr const char* kRollback = "ROLLBACK";

    mysave::PreparedStatements& m_prepared;
    SQLite::Database& m_db;
    bool m_committed = false;
};

int countTables(SQLite::Database& db) {
    SQLite::Statement count(db, "SELECT count(*) FROM sqlite_master WHERE type='table'");
    return count.executeStep() ? count.getColumn(0).getInt() : 0;
}

}  // namespace

MyDatabaseManager* MyDatabaseManager::sharedManager() {
    static MyDatabaseManager manager;
    return &manager;
}

bool MyDatabaseManager::isExist(const char* name) { return KSQLiteOpenHelper::isExist(name); }

MyDatabaseManager::MyDatabaseManager() : m_fileName(kFileName), m_helper(*this) {}

MyDatabaseManager::~MyDatabaseManager() = default;

void MyDatabaseManager::OpenHelper::onCreate(SQLite::Database& db) { m_owner.beginCreation(db); }

void MyDatabaseManager::OpenHelper::onUpgrade(SQLite::Database& db) {
    if (countTables(db) == 0) m_owner.beginCreation(db);
}

void MyDatabaseManager::beginCreation(SQLite::Database& db) {
    m_newGame = true;
    // The journal mode can't change inside a transaction, so the pragmas come first.
    setNewGamePragmas(db);
    m_creation = std::make_unique<SQLite::Transaction>(db);
    createTables(db);
}

bool MyDatabaseManager::open() {
    m_prepared.clear();
    m_creation.reset();
    m_pending.clear();
    m_marksWritten.reset();
    m_newGame = false;
    m_creationFailed = false;
    try {
        // The helper logs why a file can't be opened.
        if (!m_helper.open(m_fileName.c_str())) {
            m_status = Status::kFailed;
            return false;
        }
    } catch (const std::exception& e) {
        m_creation.reset();
        m_status = m_newGame ? Status::kFailed : Status::kUnreadable;
        eng::log("%s: can't be %s: %s", m_fileName.c_str(), m_newGame ? "made" : "read", e.what());
        return false;
    }
    m_status = m_newGame ? Status::kCreating : Status::kReady;
    return true;
}

void MyDatabaseManager::optimize() {
    try {
        setNewGamePragmas(writable());
    } catch (const std::exception& e) {
        eng::log("%s: pragmas failed: %s", m_fileName.c_str(), e.what());
    }
}

bool MyDatabaseManager::finishCreation() {
    if (m_status != Status::kCreating) return false;
    std::vector<MyDatabaseUpdateInterface*> written;
    bool saved = !m_creationFailed;
    try {
        std::size_t passed = 0;
        saved = saved && writeChanged(m_helper.getDb(), written, passed);
        if (saved) m_creation->commit();
    } catch (const std::exception& e) {
        eng::log("%s: %s", m_fileName.c_str(), e.what());
        saved = false;
    }
    m_creation.reset();
    if (!saved) {
        m_status = Status::kFailed;
        eng::log("%s: the new game could not be saved", m_fileName.c_str());
        return false;
    }
    for (MyDatabaseUpdateInterface* object : written) object->clearChanged();
    m_status = Status::kReady;
    return true;
}

bool MyDatabaseManager::addUpdateInterface(MyDatabaseUpdateInterface* object) {
    // It may have been marked before it was added.
    m_marksWritten.reset();
    return object && m_interfaces.insert(object).second;
}

bool MyDatabaseManager::removeUpdateInterface(MyDatabaseUpdateInterface* object) {
    return object && m_interfaces.erase(object) > 0;
}

bool MyDatabaseManager::writeChanged(SQLite::Database& db,
                                     std::vector<MyDatabaseUpdateInterface*>& written,
                                     std::size_t& passed) {
    for (MyDatabaseUpdateInterface* object : m_interfaces) {
        if (!object->isChanged()) continue;
        if (!object->hasRow()) {
            ++passed;
            continue;
        }
        if (!object->updateData(*this, db)) return false;
        written.push_back(object);
    }
    return true;
}

bool MyDatabaseManager::updateDatas() {
    if (m_status != Status::kReady) return false;
    try {
        SQLite::Database& db = m_helper.getDb();
        if (!writePending()) return false;
        // Nothing marked since a write-back that left nothing marked: nothing to write.
        const unsigned long long marks = MyDatabaseUpdateInterface::marksMade();
        if (m_marksWritten == marks) return true;
        WriteBack transaction(m_prepared, db);
        std::vector<MyDatabaseUpdateInterface*> written;
        std::size_t passed = 0;
        if (!writeChanged(db, written, passed)) return false;
        transaction.commit();
        // Only now are the rows in the file; a rolled-back pass keeps every mark.
        for (MyDatabaseUpdateInterface* object : written) object->clearChanged();
        m_writeFailing = false;
        if (passed == 0) m_marksWritten = marks;
        return true;
    } catch (const std::exception& e) {
        noteWriteFailure("the write-back", e.what());
        return false;
    }
}

SQLite::Database& MyDatabaseManager::writable() {
    if (m_status != Status::kReady && m_status != Status::kCreating) throw Unusable();
    return m_helper.getDb();
}

SQLite::Database& MyDatabaseManager::readable() {
    if (m_status != Status::kReady && m_status != Status::kUnreadable) throw Unusable();
    return m_helper.getDb();
}

bool MyDatabaseManager::writeAtOnce(const char* table, mysave::Statement statement) {
    std::vector<mysave::Statement> one;
    one.push_back(std::move(statement));
    return writeAtOnce(table, std::move(one));
}

bool MyDatabaseManager::writeAtOnce(const char* table, std::vector<mysave::Statement> statements) {
    try {
        SQLite::Database& db = writable();
        int rows = 0;
        if (m_creation) {
            for (const mysave::Statement& statement : statements) {
                rows += mysave::execute(db, statement);
            }
            return rows > 0;
        }
        // Behind writes the disk refused before, so that the file sees every write in order.
        if (writePending()) {
            SQLite::Transaction transaction(db);
            for (const mysave::Statement& statement : statements) {
                rows += mysave::execute(db, statement);
            }
            transaction.commit();
            m_writeFailing = false;
            return rows > 0;
        }
    } catch (const Unusable&) {
        return false;
    } catch (const std::exception& e) {
        if (m_creation) m_creationFailed = true;
        noteWriteFailure(table, e.what());
        if (m_creation || !isDiskFailure(e)) return false;
    }
    for (mysave::Statement& statement : statements) keepForLater(table, std::move(statement));
    return true;
}

long long MyDatabaseManager::insertAtOnce(const char* table, mysave::Statement insert) {
    try {
        SQLite::Database& db = writable();
        if (m_creation) return mysave::execute(db, insert) > 0 ? db.getLastInsertRowid() : 0;
        if (writePending()) {
            SQLite::Transaction transaction(db);
            const long long id = mysave::execute(db, insert) > 0 ? db.getLastInsertRowid() : 0;
            transaction.commit();
            m_writeFailing = false;
            return id;
        }
    } catch (const Unusable&) {
        return 0;
    } catch (const std::exception& e) {
        if (m_creation) m_creationFailed = true;
        noteWriteFailure(table, e.what());
        if (m_creation || !isDiskFailure(e)) return 0;
    }
    return insertLater(table, std::move(insert));
}

long long MyDatabaseManager::insertLater(const char* table, mysave::Statement insert) {
    // The id the insert would have had: past every row, every id a table that never reuses
    // them gave out, and every insert kept already. Reading still works on a full disk.
    long long last = 0;
    try {
        SQLite::Database& db = m_helper.getDb();
        SQLite::Statement rows(db, std::string("SELECT max(rowid) FROM ") + table);
        if (rows.executeStep()) last = static_cast<long long>(rows.getColumn(0).getInt64());
        if (db.tableExists("sqlite_sequence")) {
            SQLite::Statement given(db, "SELECT max(seq) FROM sqlite_sequence WHERE name=?");
            given.bind(1, table);
            if (given.executeStep())
                last = std::max<long long>(last, given.getColumn(0).getInt64());
        }
    } catch (const std::exception& e) {
        eng::log("%s: can't read %s: %s", m_fileName.c_str(), table, e.what());
        return 0;
    }
    for (const PendingWrite& kept : m_pending) {
        if (kept.table == table) last = std::max(last, kept.key);
    }
    // Past the largest id SQLite would pick one at random; such a save is none of ours.
    if (last >= std::numeric_limits<long long>::max()) return 0;
    const long long id = last + 1;
    const std::string newId = "VALUES(NULL";
    const std::size_t at = insert.sql.find(newId);
    if (at == std::string::npos) return 0;
    insert.sql.replace(at, newId.size(), "VALUES(?");
    std::vector<mysave::Value> values{mysave::Value{id}};
    std::move(insert.values.begin(), insert.values.end(), std::back_inserter(values));
    insert.values = std::move(values);
    keepForLater(table, std::move(insert));
    return id;
}

void MyDatabaseManager::keepForLater(const char* table, mysave::Statement statement) {
    PendingWrite kept{table, firstValue(statement), std::move(statement)};
    // Every statement kept writes or deletes a whole row: only the row's last one counts.
    if (kept.key != 0) {
        std::erase_if(m_pending, [&](const PendingWrite& older) {
            return older.key == kept.key && older.table == kept.table;
        });
    }
    m_pending.push_back(std::move(kept));
}

bool MyDatabaseManager::writePending() {
    SQLite::Database& db = m_helper.getDb();
    while (!m_pending.empty()) {
        const PendingWrite& next = m_pending.front();
        try {
            SQLite::Transaction transaction(db);
            mysave::execute(db, next.statement);
            transaction.commit();
        } catch (const std::exception& e) {
            if (isDiskFailure(e)) return false;
            // A row the file won't take now it never will: it mustn't hold up the others.
            eng::log("%s: writing %s failed: %s", m_fileName.c_str(), next.table.c_str(), e.what());
        }
        m_pending.pop_front();
    }
    return true;
}

bool MyDatabaseManager::loadRows(const char* table, const Read& read) {
    try {
        if (read(readable())) return true;
        eng::log("%s: %s has lost its row", m_fileName.c_str(), table);
    } catch (const std::exception& e) {
        eng::log("%s: can't read %s: %s", m_fileName.c_str(), table, e.what());
    }
    // From the first failure on, the file is left exactly as the player last saved it.
    if (m_status == Status::kReady) m_status = Status::kUnreadable;
    return false;
}

void MyDatabaseManager::noteWriteFailure(const char* table, const char* error) {
    // A full disk fails every frame: say so once until a write gets through again.
    if (m_writeFailing) return;
    m_writeFailing = true;
    eng::log("%s: writing %s failed: %s", m_fileName.c_str(), table, error);
}
