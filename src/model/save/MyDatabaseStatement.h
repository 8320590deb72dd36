#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstddef>
#include <cstdint>

// Binding and running one statement of the save: booleans go in as 0 or 1, times and row ids
// as 64-bit integers, other numbers as 32-bit ones, NULL for a new row's id.
namespace mysave {

inline void bindValue(SQLite::Statement& statement, int index, bool value) {
    statement.bind(index, value ? 1 : 0);
}
inline void bindValue(SQLite::Statement& statement, int index, int value) {
    statement.bind(index, value);
}
inline void bindValue(SQLite::Statement& statement, int index, long value) {
    statement.bind(index, static_cast<std::int64_t>(value));
}
inline void bindValue(SQLite::Statement& statement, int index, long long value) {
    statement.bind(index, static_cast<std::int64_t>(value));
}
inline void bindValue(SQLite::Statement& statement, int index, const char* value) {
    statement.bind(index, value);
}
inline void bindValue(SQLite::Statement& statement, int index, std::nullptr_t) {
    statement.bind(index);
}

// Runs the statement with the values bound in order; the number of rows it changed.
template <class... Values>
int execute(SQLite::Database& db, const char* sql, const Values&... values) {
    SQLite::Statement statement(db, sql);
    int index = 0;
    (bindValue(statement, ++index, values), ...);
    return statement.exec();
}

// Runs an insert and answers the new row's id, or 0 when no row went in.
template <class... Values>
long long insert(SQLite::Database& db, const char* sql, const Values&... values) {
    return execute(db, sql, values...) > 0 ? db.getLastInsertRowid() : 0;
}

}  // namespace mysave
