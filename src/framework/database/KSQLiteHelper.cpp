/*
 * Assembles the CREATE and DROP statements by joining strings, after checking each part, since SQL
 * can't bind table names as parameters.
 */
#include "framework/database/KSQLiteHelper.h"

#include <cctype>

namespace {

bool isIdentifier(const char* name) {
    // The casts matter because isalpha and isalnum are undefined for negative char values. An
    // empty name fails on its terminator, and "1st" on its leading digit.
    if (!name || !(std::isalpha(static_cast<unsigned char>(*name)) || *name == '_')) return false;
    for (const char* c = name; *c; ++c) {
        if (!(std::isalnum(static_cast<unsigned char>(*c)) || *c == '_')) return false;
    }
    return true;
}

bool isColumnDefinition(const std::string& column) {
    return !column.empty() && column.find(';') == std::string::npos;
}

}  // namespace

std::string KSQLiteHelper::createTable(const char* name, const std::vector<std::string>& columns) {
    if (!isIdentifier(name) || columns.empty()) return {};
    std::string statement = std::string("CREATE TABLE ") + name + "(";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!isColumnDefinition(columns[i])) return {};
        if (i > 0) statement += ",";
        statement += columns[i];
    }
    // For example, name "t" with "a INTEGER" and "b TEXT" gives "CREATE TABLE t(a INTEGER,b
    // TEXT)".
    return statement + ")";
}

std::string KSQLiteHelper::removeTable(const char* name) {
    if (!isIdentifier(name)) return {};
    return std::string("DROP TABLE ") + name;
}
