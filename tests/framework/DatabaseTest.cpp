/*
 * Checks how a KSQLiteOpenHelper opens a database file inside the writable folder and which hook
 * it runs: onCreate for a new file, onUpgrade for one already there. CountingHelper counts the
 * hooks and can fail on purpose, which shows what state an error leaves behind. The last two tests
 * cover KSQLiteHelper, which only builds statement texts and answers bad input with an empty
 * string.
 */
#include <gtest/gtest.h>

#include <SQLiteCpp/Statement.h>

#include <fstream>
#include <stdexcept>

#include "WritableFolder.h"
#include "framework/database/KSQLiteHelper.h"
#include "framework/database/KSQLiteOpenHelper.h"

namespace {

// Counts which hook ran and makes a small schema in a new file.
class CountingHelper : public KSQLiteOpenHelper {
public:
    int created = 0;
    int upgraded = 0;
    bool throwOnCreate = false;

protected:
    void onCreate(SQLite::Database& db) override {
        ++created;
        // The count goes up before the throw, so created tells that the hook was entered, not that
        // the schema was made.
        if (throwOnCreate) throw std::runtime_error("schema failed");
        db.exec(KSQLiteHelper::createTable("t", {"id INTEGER PRIMARY KEY", "name TEXT"}));
    }
    void onUpgrade(SQLite::Database&) override { ++upgraded; }
};

class Database : public testing::Test {
protected:
    WritableFolder folder;
};

TEST_F(Database, NewFileIsCreatedAndExistingOneUpgraded) {
    {
        // The inner block closes this connection before the file is opened again. The row written
        // here must survive, which shows the second open did not build the table anew.
        CountingHelper helper;
        ASSERT_TRUE(helper.open("d.dat"));
        EXPECT_EQ(helper.created, 1);
        EXPECT_EQ(helper.upgraded, 0);
        helper.getDb().exec("INSERT INTO t VALUES(1, 'rice')");
    }
    EXPECT_TRUE(KSQLiteOpenHelper::isExist("d.dat"));
    CountingHelper helper;
    ASSERT_TRUE(helper.open("d.dat"));
    EXPECT_EQ(helper.created, 0);
    EXPECT_EQ(helper.upgraded, 1);
    SQLite::Statement read(helper.getDb(), "SELECT name FROM t WHERE id=1");
    ASSERT_TRUE(read.executeStep());
    EXPECT_EQ(read.getColumn(0).getString(), "rice");
}

TEST_F(Database, SecondOpenReplacesTheConnection) {
    CountingHelper helper;
    ASSERT_TRUE(helper.open("a.dat"));
    ASSERT_TRUE(helper.open("b.dat"));
    // Both names are new files, so onCreate runs once for each. After that getDb() refers to the
    // second file only.
    EXPECT_EQ(helper.created, 2);
    EXPECT_EQ(helper.getDb().getFilename(), folder.file("b.dat"));
}

TEST_F(Database, FailuresLeaveTheHelperClosed) {
    CountingHelper helper;
    EXPECT_THROW(helper.getDb(), std::exception);
    EXPECT_FALSE(helper.open(nullptr));
    EXPECT_FALSE(helper.open("missing-folder/d.dat"));
    EXPECT_FALSE(helper.isOpen());
    EXPECT_THROW(helper.getDb(), std::exception);
    // No hook runs when the file could not be opened, so a hook can count on a working connection.
    EXPECT_EQ(helper.created, 0);
}

TEST_F(Database, SchemaFailureReachesTheCallerWithTheConnectionKept) {
    CountingHelper helper;
    helper.throwOnCreate = true;
    // The exception passes through open() to the caller, but the connection is already in place by
    // then. After such a failure isOpen() is true although the schema may be missing, so it is no
    // proof of a usable database.
    EXPECT_THROW(helper.open("d.dat"), std::runtime_error);
    EXPECT_TRUE(helper.isOpen());
    EXPECT_NO_THROW(helper.getDb());
}

TEST_F(Database, NamesStayInsideTheWritableFolder) {
    // This file is really there, so the last check can show that the refused removals left it
    // alone and that a plain name still works.
    std::ofstream(folder.file("x.dat")) << "x";
    for (const char* name : {"../x.dat", "a/../../x.dat", "/tmp/x.dat", "", (const char*)nullptr}) {
        SCOPED_TRACE(name ? name : "null");
        EXPECT_FALSE(KSQLiteOpenHelper::isExist(name));
        EXPECT_FALSE(KSQLiteOpenHelper::removeDb(name));
        CountingHelper helper;
        EXPECT_FALSE(helper.open(name));
    }
    EXPECT_TRUE(KSQLiteOpenHelper::isExist("x.dat"));
}

TEST_F(Database, RemoveDeletesOnlyWhatIsThere) {
    {
        CountingHelper helper;
        ASSERT_TRUE(helper.open("d.dat"));
    }
    EXPECT_TRUE(KSQLiteOpenHelper::removeDb("d.dat"));
    EXPECT_FALSE(KSQLiteOpenHelper::isExist("d.dat"));
    EXPECT_FALSE(KSQLiteOpenHelper::removeDb("d.dat"));
}

TEST(SQLiteHelper, BuildsTableStatementsCharacterForCharacter) {
    // Columns are joined by a comma with no space, and no semicolon ends the statement.
    EXPECT_EQ(KSQLiteHelper::createTable(
                  "kvs_prefs", {"kvs_prefs_key INTEGER PRIMARY KEY", "kvs_prefs_value TEXT"}),
              "CREATE TABLE kvs_prefs(kvs_prefs_key INTEGER PRIMARY KEY,kvs_prefs_value TEXT)");
    EXPECT_EQ(KSQLiteHelper::createTable("t", {"a"}), "CREATE TABLE t(a)");
    EXPECT_EQ(KSQLiteHelper::removeTable("kvs_prefs"), "DROP TABLE kvs_prefs");
}

// Refusal is an empty string and not an exception, so a caller has to check the text before
// running it. Refused are an empty column list or column, a null name, a name that starts with a
// digit or holds other SQL, and a column that would close the bracket and begin a second
// statement.
TEST(SQLiteHelper, RefusesWhatWouldNotBeOneTableStatement) {
    EXPECT_EQ(KSQLiteHelper::createTable("t", {}), "");
    EXPECT_EQ(KSQLiteHelper::createTable(nullptr, {"a"}), "");
    EXPECT_EQ(KSQLiteHelper::createTable("t; DROP TABLE u", {"a"}), "");
    EXPECT_EQ(KSQLiteHelper::createTable("1t", {"a"}), "");
    EXPECT_EQ(KSQLiteHelper::createTable("t", {"a", ""}), "");
    EXPECT_EQ(KSQLiteHelper::createTable("t", {"a); DROP TABLE u; --"}), "");
    EXPECT_EQ(KSQLiteHelper::removeTable(nullptr), "");
    EXPECT_EQ(KSQLiteHelper::removeTable("t;"), "");
}

}  // namespace
