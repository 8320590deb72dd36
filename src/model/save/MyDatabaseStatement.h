#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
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

// Prepared statements of one open file, kept by their text's address (the save's statements are
// constants): the write-back runs the same few statements frame after frame, and preparing each
// again was much of its cost. Cleared whenever the file is opened again.
class PreparedStatements {
public:
    SQLite::Statement& get(SQLite::Database& db, const char* sql) {
        if (&db != m_db) {
            m_statements.clear();
            m_db = &db;
        }
        std::unique_ptr<SQLite::Statement>& statement = m_statements[sql];
        if (!statement) statement = std::make_unique<SQLite::Statement>(db, sql);
        return *statement;
    }
    void clear() {
        m_statements.clear();
        m_db = nullptr;
    }

private:
    const SQLite::Database* m_db = nullptr;
    std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> m_statements;
};

// Runs a kept statement with the values bound in order and leaves it ready for the next run,
// failed or not; the number of rows it changed.
template <class... Values>
int execute(SQLite::Statement& statement, const Values&... values) {
    struct Ready {
        SQLite::Statement& statement;
        ~Ready() { statement.tryReset(); }
    } ready{statement};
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
