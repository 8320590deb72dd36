/*
 * Keeps one row per integer key in a two-column table and runs each operation as a freshly
 * prepared statement on the helper's connection. Building the object opens the file, and that is
 * when the helper calls onCreate for a new one. Later operations catch std::exception, log it with
 * the file name and turn it into their failure answer.
 */
#include "framework/database/KKeyValuePreference.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "framework/database/KSQLiteHelper.h"

namespace {

constexpr const char* kTable = "kvs_prefs";
constexpr const char* kKeyColumn = "kvs_prefs_key INTEGER PRIMARY KEY";
constexpr const char* kValueColumn = "kvs_prefs_value TEXT";
// The key is the primary key, so writing an existing key replaces its row instead of adding a
// second. The values are bound by position and must follow the column order given to createTable.
constexpr const char* kReplace = "REPLACE INTO kvs_prefs VALUES(?, ?)";
constexpr const char* kSelectOne = "SELECT kvs_prefs_value FROM kvs_prefs WHERE kvs_prefs_key=?";
constexpr const char* kSelectAll = "SELECT kvs_prefs_key,kvs_prefs_value FROM kvs_prefs";

// Runs inside the initialiser list because building a std::string from null is undefined; the
// throw has to come first.
const char* checkedName(const char* fileName) {
    if (!fileName) throw std::invalid_argument("key-value store without a file name");
    return fileName;
}

}  // namespace

void KKeyValuePreference::OpenHelper::onCreate(SQLite::Database& db) {
    db.exec(KSQLiteHelper::createTable(kTable, {kKeyColumn, kValueColumn}));
}

KKeyValuePreference::KKeyValuePreference(const char* fileName) : m_fileName(checkedName(fileName)) {
    if (!m_helper.open(m_fileName.c_str())) {
        throw std::runtime_error("key-value store " + m_fileName + " can't be opened");
    }
}

bool KKeyValuePreference::setValue(int key, const std::string& value) {
    try {
        SQLite::Database& db = m_helper.getDb();
        // Rolls back in its destructor unless commit was reached, so an exception from the bind or
        // exec calls leaves the old value in place.
        SQLite::Transaction transaction(db);
        SQLite::Statement replace(db, kReplace);
        replace.bind(1, key);
        replace.bind(2, value);
        const int written = replace.exec();
        transaction.commit();
        return written > 0;
    } catch (const std::exception& e) {
        eng::log("key-value store %s: %s", m_fileName.c_str(), e.what());
        return false;
    }
}

bool KKeyValuePreference::setValue(int key, const char* value) {
    // The null test must come first, as the conversion to std::string can't take null.
    return value && setValue(key, std::string(value));
}

bool KKeyValuePreference::setValue(int key, int value) {
    // Numbers are stored as text: 42 becomes "42", and SQLite converts it back when it is read as
    // an integer.
    return setValue(key, std::to_string(value));
}

std::string KKeyValuePreference::getValue(int key, const std::string& defaultValue) {
    try {
        SQLite::Statement select(m_helper.getDb(), kSelectOne);
        select.bind(1, key);
        if (!select.executeStep()) return {};
        return select.getColumn(0).getString();
    } catch (const std::exception& e) {
        eng::log("key-value store %s: %s", m_fileName.c_str(), e.what());
        return defaultValue;
    }
}

int KKeyValuePreference::getValue(int key, int defaultValue) {
    try {
        SQLite::Statement select(m_helper.getDb(), kSelectOne);
        select.bind(1, key);
        if (!select.executeStep()) return defaultValue;
        // SQLite does the conversion, so a stored "12abc" reads as 12 and a text without leading
        // digits as 0, not as the default.
        return select.getColumn(0).getInt();
    } catch (const std::exception& e) {
        eng::log("key-value store %s: %s", m_fileName.c_str(), e.what());
        return defaultValue;
    }
}

bool KKeyValuePreference::iterate(Iterator& iterator) {
    try {
        SQLite::Statement select(m_helper.getDb(), kSelectAll);
        while (select.executeStep()) {
            const std::string value = select.getColumn(1).getString();
            // The text pointer belongs to a local copy and is valid only during the callback.
            // Stopping early still counts as success.
            if (iterator.onIterate(select.getColumn(0).getInt(), value.c_str())) break;
        }
        return true;
    } catch (const std::exception& e) {
        eng::log("key-value store %s: %s", m_fileName.c_str(), e.what());
        return false;
    }
}
