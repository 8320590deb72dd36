#pragma once

#include <string>
#include <vector>

// Builds the table statements of the open helpers' schemas. Names must be plain identifiers
// and a column definition may not end the statement: anything else gives "", so that a
// statement built here is always the one table statement it claims to be.
class KSQLiteHelper {
public:
    // "CREATE TABLE name(def1,def2,…)"; "" for a null or odd name or no columns.
    static std::string createTable(const char* name, const std::vector<std::string>& columns);
    // "DROP TABLE name"; "" for a null or odd name.
    static std::string removeTable(const char* name);
};
