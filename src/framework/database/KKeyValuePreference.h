#pragma once

#include <string>

#include "framework/database/KSQLiteOpenHelper.h"

// Texts stored under integer keys in a SQLite file of its own (table "kvs_prefs") in the
// writable folder. Only the constructor throws; every other operation answers false, the
// default or "" when the database fails.
class KKeyValuePreference {
public:
    class Iterator {
    public:
        virtual ~Iterator() = default;
        // True stops the iteration.
        virtual bool onIterate(int key, const char* value) = 0;
    };

    // Opens the file, making the table in a new one; throws std::invalid_argument for a null
    // name and std::runtime_error when the file can't be opened.
    explicit KKeyValuePreference(const char* fileName);
    virtual ~KKeyValuePreference() = default;

    // True when the row was written; a null text is refused.
    bool setValue(int key, const std::string& value);
    bool setValue(int key, const char* value);
    bool setValue(int key, int value);

    // The stored text; "" for an absent key or a NULL value; the default only when the
    // database fails.
    std::string getValue(int key, const std::string& defaultValue);
    // The stored value read as an integer; the default for an absent key or a failure.
    int getValue(int key, int defaultValue);

    // Every row in the order SQLite gives them, until the iterator says stop; false on a
    // failure.
    bool iterate(Iterator& iterator);

private:
    class OpenHelper : public KSQLiteOpenHelper {
    protected:
        void onCreate(SQLite::Database& db) override;
        void onUpgrade(SQLite::Database&) override {}
    };

    std::string m_fileName;
    OpenHelper m_helper;
};
