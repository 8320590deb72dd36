#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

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

// An immediate write held as its text and its values, so that it can be run again later if the
// disk refuses it now.
using Value = std::variant<std::nullptr_t, int, long long, std::string>;
struct Statement {
    std::string sql;
    std::vector<Value> values;
};

inline Value valueOf(bool value) { return value ? 1 : 0; }
inline Value valueOf(int value) { return value; }
inline Value valueOf(long value) { return static_cast<long long>(value); }
inline Value valueOf(long long value) { return value; }
inline Value valueOf(const char* value) { return std::string(value); }
inline Value valueOf(std::nullptr_t) { return nullptr; }

template <class... Values>
Statement statement(const char* sql, const Values&... values) {
    return {sql, {valueOf(values)...}};
}

inline int execute(SQLite::Database& db, const Statement& held) {
    SQLite::Statement statement(db, held.sql);
    int index = 0;
    for (const Value& value : held.values) {
        ++index;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::nullptr_t>) {
                    statement.bind(index);
                } else if constexpr (std::is_same_v<V, long long>) {
                    statement.bind(index, static_cast<std::int64_t>(v));
                } else {
                    statement.bind(index, v);
                }
            },
            value);
    }
    return statement.exec();
}

}  // namespace mysave
