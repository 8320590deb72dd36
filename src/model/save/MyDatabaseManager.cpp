#include "model/save/MyDatabaseManager.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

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
    m_creation.reset();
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
        saved = saved && writeChanged(m_helper.getDb(), written);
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
    return object && m_interfaces.insert(object).second;
}

bool MyDatabaseManager::removeUpdateInterface(MyDatabaseUpdateInterface* object) {
    return object && m_interfaces.erase(object) > 0;
}

bool MyDatabaseManager::writeChanged(SQLite::Database& db,
                                     std::vector<MyDatabaseUpdateInterface*>& written) {
    for (MyDatabaseUpdateInterface* object : m_interfaces) {
        if (!object->isChanged() || !object->hasRow()) continue;
        if (!object->updateData(*this, db)) return false;
        written.push_back(object);
    }
    return true;
}

bool MyDatabaseManager::updateDatas() {
    if (m_status != Status::kReady) return false;
    try {
        SQLite::Database& db = m_helper.getDb();
        SQLite::Transaction transaction(db);
        std::vector<MyDatabaseUpdateInterface*> written;
        if (!writeChanged(db, written)) return false;
        transaction.commit();
        // Only now are the rows in the file; a rolled-back pass keeps every mark.
        for (MyDatabaseUpdateInterface* object : written) object->clearChanged();
        m_writeFailing = false;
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

bool MyDatabaseManager::writeAtOnce(const char* table, const Write& write) {
    try {
        SQLite::Database& db = writable();
        if (m_creation) return write(db) > 0;
        SQLite::Transaction transaction(db);
        const int rows = write(db);
        transaction.commit();
        m_writeFailing = false;
        return rows > 0;
    } catch (const Unusable&) {
        return false;
    } catch (const std::exception& e) {
        if (m_creation) m_creationFailed = true;
        noteWriteFailure(table, e.what());
        return false;
    }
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
