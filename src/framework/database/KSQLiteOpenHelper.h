#pragma once

#include <SQLiteCpp/Database.h>

#include <memory>
#include <optional>
#include <string>

// Opens a SQLite file in the writable folder and tells the subclass whether the file is new
// (onCreate: make the schema) or was there already (onUpgrade: adapt it).
class KSQLiteOpenHelper {
public:
    KSQLiteOpenHelper() = default;
    virtual ~KSQLiteOpenHelper() = default;
    KSQLiteOpenHelper(const KSQLiteOpenHelper&) = delete;
    KSQLiteOpenHelper& operator=(const KSQLiteOpenHelper&) = delete;

    // Opens (or creates) the file, replacing any connection held, then runs onCreate or
    // onUpgrade; false, and closed, when the file can't be opened for writing. What onCreate
    // or onUpgrade throws is left to the caller, with the connection kept.
    bool open(const char* name);
    bool isOpen() const { return m_open; }
    // Throws std::logic_error while closed.
    SQLite::Database& getDb();

    // Names are relative to the writable folder and may not climb out of it; null and such
    // names answer false.
    static bool isExist(const char* name);
    // Deletes the file (not this helper's connection); true when it was removed.
    static bool removeDb(const char* name);
    // The file's path, or nothing for a name that isn't a plain relative one.
    static std::optional<std::string> pathOf(const char* name);

protected:
    virtual void onCreate(SQLite::Database& db) = 0;
    virtual void onUpgrade(SQLite::Database& db) = 0;

private:
    std::unique_ptr<SQLite::Database> m_database;
    bool m_open = false;
};
