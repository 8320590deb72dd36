/*
 * Checks KKeyValuePreference, a store of texts under integer keys in the kvs_prefs table of a
 * SQLite file. Values go in as text or number and can be read back as either. The tests separate
 * three cases that look alike to a caller: a key that is absent, a value that is NULL, and a
 * database that fails. Where the store's own methods can't produce a state, a second connection to
 * the same file does.
 */
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <fstream>
#include <map>
#include <stdexcept>

#include "WritableFolder.h"
#include "framework/database/KKeyValuePreference.h"

namespace {

// Collects rows until it has seen `stopAfter` of them.
class Collector : public KKeyValuePreference::Iterator {
public:
    // The default -1 never equals a row count, so such a collector runs through all rows.
    explicit Collector(int stopAfter = -1) : m_stopAfter(stopAfter) {}
    std::map<int, std::string> rows;
    bool onIterate(int key, const char* value) override {
        rows[key] = value;
        // Returning true ends the iteration. With stopAfter = 1, that happens on the first row.
        return int(rows.size()) == m_stopAfter;
    }

private:
    int m_stopAfter;
};

class KeyValue : public testing::Test {
protected:
    WritableFolder folder;
};

TEST_F(KeyValue, StoresTextsAndNumbersUnderKeys) {
    KKeyValuePreference store("prefs.db");
    EXPECT_TRUE(store.setValue(5, 7));
    EXPECT_EQ(store.getValue(5, 0), 7);
    // Numbers are kept as text, so the 7 stored above reads back as "7".
    EXPECT_EQ(store.getValue(5, std::string("x")), "7");
    EXPECT_TRUE(store.setValue(-2, -40));
    EXPECT_EQ(store.getValue(-2, std::string()), "-40");
    EXPECT_TRUE(store.setValue(8, "ごはん🍚"));
    EXPECT_EQ(store.getValue(8, std::string()), "ごはん🍚");
    // A quote and a piece of SQL inside a value must come back character for character and leave
    // the table intact.
    EXPECT_TRUE(store.setValue(9, std::string("it's; DROP TABLE kvs_prefs")));
    EXPECT_EQ(store.getValue(9, std::string()), "it's; DROP TABLE kvs_prefs");
}

TEST_F(KeyValue, AbsentKeyGivesEmptyTextButTheNumberDefault) {
    KKeyValuePreference store("prefs.db");
    // The default is not used for an absent text: the result is "" and not "x". Only the number
    // form returns its default, so a caller can't tell an absent text from an empty one.
    EXPECT_EQ(store.getValue(6, std::string("x")), "");
    EXPECT_EQ(store.getValue(6, 3), 3);
}

TEST_F(KeyValue, WritingAKeyAgainKeepsOneRowWithTheLastText) {
    {
        // The block closes the first store, so the check below reads what reached the file.
        KKeyValuePreference store("prefs.db");
        store.setValue(5, "first");
        store.setValue(5, "second");
    }
    KKeyValuePreference reopened("prefs.db");
    Collector all;
    EXPECT_TRUE(reopened.iterate(all));
    EXPECT_EQ(all.rows, (std::map<int, std::string>{{5, "second"}}));
}

TEST_F(KeyValue, IteratorThatStopsSeesOneRow) {
    KKeyValuePreference store("prefs.db");
    for (int key = 1; key <= 3; ++key) store.setValue(key, key * 10);
    Collector first(1);
    // Stopping early still counts as success; false is kept for a failing database.
    EXPECT_TRUE(store.iterate(first));
    EXPECT_EQ(first.rows.size(), 1u);
    Collector all;
    EXPECT_TRUE(store.iterate(all));
    EXPECT_EQ(all.rows, (std::map<int, std::string>{{1, "10"}, {2, "20"}, {3, "30"}}));
}

TEST_F(KeyValue, NullNameAndNullTextAreRefused) {
    EXPECT_THROW(KKeyValuePreference(nullptr), std::invalid_argument);
    KKeyValuePreference store("prefs.db");
    ASSERT_TRUE(store.setValue(1, "kept"));
    // The cast picks the overload for C strings. The refusal must also leave the old value in
    // place.
    EXPECT_FALSE(store.setValue(1, static_cast<const char*>(nullptr)));
    EXPECT_EQ(store.getValue(1, std::string()), "kept");
}

TEST_F(KeyValue, FileThatCantBeOpenedThrows) {
    EXPECT_THROW(KKeyValuePreference("no-such-folder/prefs.db"), std::runtime_error);
}

TEST_F(KeyValue, BrokenDatabaseGivesDefaultsAndFalse) {
    KKeyValuePreference store("prefs.db");
    store.setValue(1, "x");
    // Another connection takes the table away under the store.
    SQLite::Database(folder.file("prefs.db"), SQLite::OPEN_READWRITE).exec("DROP TABLE kvs_prefs");
    // The table is gone, so the write reports false. Reads fall back to the caller's default, even
    // for text, unlike the "" given for an absent key.
    EXPECT_FALSE(store.setValue(1, "y"));
    EXPECT_EQ(store.getValue(1, std::string("fallback")), "fallback");
    EXPECT_EQ(store.getValue(1, 42), 42);
    Collector all;
    EXPECT_FALSE(store.iterate(all));
}

TEST_F(KeyValue, NullValueReadsAsEmptyText) {
    KKeyValuePreference store("prefs.db");
    // The store refuses null texts, so the NULL has to be written through a separate connection,
    // which closes at the end of this statement.
    SQLite::Database(folder.file("prefs.db"), SQLite::OPEN_READWRITE)
        .exec("INSERT INTO kvs_prefs VALUES(4, NULL)");
    EXPECT_EQ(store.getValue(4, std::string("x")), "");
}

}  // namespace
