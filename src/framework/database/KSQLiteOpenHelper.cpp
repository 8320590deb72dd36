/*
 * Turns a relative name into a path in the writable folder, opens it through SQLiteCpp and calls
 * the subclass's hook for a new or an existing file. The static functions share the same name
 * check but work on the file alone, without a connection.
 */
#include "framework/database/KSQLiteOpenHelper.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace {

bool existsAsDatabase(const std::string& path) {
    try {
        // Read-only mode never creates a file, so a missing one makes the constructor throw.
        SQLite::Database probe(path, SQLite::OPEN_READONLY);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::optional<std::string> KSQLiteOpenHelper::pathOf(const char* name) {
    if (!name || !*name) return std::nullopt;
    const std::filesystem::path relative(name);
    if (relative.is_absolute()) return std::nullopt;
    for (const auto& part : relative) {
        // Compared part by part: "a/../b" is refused, while "a..b" is an ordinary name.
        if (part == "..") return std::nullopt;
    }
    return eng::Files::writableFile(name);
}

bool KSQLiteOpenHelper::open(const char* name) {
    const std::optional<std::string> path = pathOf(name);
    if (!path) return false;
    // Has to be asked before the open below, which creates a missing file and would make each one
    // look old.
    const bool existed = existsAsDatabase(*path);
    m_database.reset();
    m_open = false;
    try {
        m_database =
            std::make_unique<SQLite::Database>(*path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    } catch (const std::exception& e) {
        eng::log("database %s: %s", path->c_str(), e.what());
        m_database.reset();
        return false;
    }
    // Set before the hooks run, so a hook can already use getDb.
    m_open = true;
    if (existed) {
        onUpgrade(*m_database);
    } else {
        onCreate(*m_database);
    }
    return true;
}

SQLite::Database& KSQLiteOpenHelper::getDb() {
    if (!m_open || !m_database) throw std::logic_error("database not open");
    return *m_database;
}

bool KSQLiteOpenHelper::isExist(const char* name) {
    const std::optional<std::string> path = pathOf(name);
    std::error_code error;
    // The overload with an error code reports trouble as false instead of throwing.
    return path && std::filesystem::exists(*path, error);
}

bool KSQLiteOpenHelper::removeDb(const char* name) {
    const std::optional<std::string> path = pathOf(name);
    return path && std::remove(path->c_str()) == 0;
}
