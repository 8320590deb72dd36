// Saves that are cut short, garbage, or hold wild values in any column: the game says it can't
// read the save and leaves the file alone, or plays a sound game; it never crashes or hangs.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/TempFolder.h"
#include "proofs/SoakRun.h"

namespace proofs {
namespace {

// Values no save of ours holds; NULL is refused by the columns themselves.
const std::vector<std::string> kWild = {
    "9223372036854775807",
    "-9223372036854775808",
    "-1",
    "2147483648",
    "-2147483649",
    "'not a number'",
    "1e308",
    "0.5",
    "x'00ff'",
};

class DamagedSaveTest : public ::testing::Test {
protected:
    // One ordinary save, played a little, with its journal folded in.
    static void SetUpTestSuite() {
        s_template = new testutil::TempFolder;
        SoakLaunch launch;
        launch.args = {"--data-dir", s_template->path(), "--seed", "3", "--inputs",
                       "150",        "--step",           "16"};
        const SoakRun run = runSoak(launch);
        ASSERT_TRUE(run.clean()) << run.describe();
        SaveFile save(s_template->file("d.dat"));
        ASSERT_TRUE(save.exec("PRAGMA wal_checkpoint(TRUNCATE)")) << save.error();
    }
    static void TearDownTestSuite() {
        delete s_template;
        s_template = nullptr;
    }

    std::string file() const { return folder.file("d.dat"); }
    void copyTemplate() { writeBytes(file(), readBytes(s_template->file("d.dat"))); }

    // Plays on the damaged save: either it is refused and stays byte for byte as it was, or it
    // loads into a game whose floor can be reached.
    void expectClearOrSound(const std::string& what) {
        std::filesystem::remove(file() + "-wal");
        std::filesystem::remove(file() + "-shm");
        const std::string before = readBytes(file());
        SoakLaunch launch;
        launch.args = {"--data-dir", folder.path(), "--seed", "5", "--inputs", "50"};
        launch.deadlineSeconds = 90;
        const SoakRun run = runSoak(launch);
        ASSERT_FALSE(run.hung) << what << ": " << run.describe();
        ASSERT_EQ(run.signal, 0) << what << ": " << run.describe();
        ASSERT_EQ(run.exitCode, 0) << what << ": " << run.describe();
        if (run.last("status") == "ready") return;
        // Refused: the player was told, and quit.
        EXPECT_NE(run.err.find("d.dat: "), std::string::npos) << what << ": " << run.describe();
        EXPECT_NE(run.out.find("\nended\n"), std::string::npos) << what << ": " << run.describe();
        EXPECT_EQ(readBytes(file()), before) << what << ": the refused save was written to";
    }

    std::vector<std::string> tables() {
        SaveFile save(file());
        return save.query(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND "
            "name NOT LIKE 'sqlite_%' ORDER BY name");
    }
    std::vector<std::string> columns(const std::string& table) {
        SaveFile save(file());
        return save.query("SELECT name FROM pragma_table_info('" + table + "')");
    }
    // A table the template left empty gets one ordinary row of ones, for its values to go wild.
    void ensureRow(const std::string& table) {
        std::string ones;
        for (std::size_t i = 0; i < columns(table).size(); ++i) ones += i ? ", 1" : "1";
        SaveFile save(file());
        ASSERT_TRUE(save.exec("INSERT INTO " + table + " SELECT " + ones +
                              " WHERE NOT EXISTS (SELECT 1 FROM " + table + ")"))
            << table << ": " << save.error();
    }
    // False when the column refuses the value (an id that must be a whole number, or unique).
    bool setColumn(const std::string& table, const std::string& column, const std::string& value) {
        SaveFile save(file());
        return save.exec("UPDATE " + table + " SET " + column + " = " + value);
    }

    static testutil::TempFolder* s_template;
    testutil::TempFolder folder;
};

testutil::TempFolder* DamagedSaveTest::s_template = nullptr;

TEST_F(DamagedSaveTest, ACutShortOrGarbageFileIsRefusedOrPlayed) {
    const std::string whole = readBytes(s_template->file("d.dat"));
    ASSERT_GT(whole.size(), 8192u);
    for (std::size_t length :
         {std::size_t{0}, std::size_t{50}, std::size_t{4096}, whole.size() / 2, whole.size() - 1}) {
        writeBytes(file(), whole.substr(0, length));
        expectClearOrSound("cut to " + std::to_string(length));
    }
    std::mt19937 random(11);
    std::string garbage(whole.size(), '\0');
    for (char& c : garbage) c = static_cast<char>(random());
    writeBytes(file(), garbage);
    expectClearOrSound("garbage");
    // The header intact, the pages after it scrambled.
    std::string pages = whole;
    for (std::size_t i = 4096; i < pages.size(); i += 7) pages[i] = static_cast<char>(random());
    writeBytes(file(), pages);
    expectClearOrSound("scrambled pages");
}

// Every column of every table the save holds, so that a table added later is covered too. In CI
// each table gets one wild value in all its columns at once; the long run tries each value in
// each column alone.
TEST_F(DamagedSaveTest, WildValuesInAnyColumnAreRefusedOrPlayed) {
    copyTemplate();
    const std::vector<std::string> names = tables();
    ASSERT_GE(names.size(), 14u);
    std::mt19937 random(17);
    for (const std::string& table : names) {
        if (!longRun()) {
            copyTemplate();
            ensureRow(table);
            const std::string& value = kWild[random() % kWild.size()];
            int taken = 0;
            for (const std::string& column : columns(table))
                taken += setColumn(table, column, value);
            if (taken == 0) continue;
            expectClearOrSound(table + " = " + value);
            if (HasFatalFailure()) return;
            continue;
        }
        for (const std::string& column : columns(table)) {
            for (const std::string& value : kWild) {
                copyTemplate();
                ensureRow(table);
                if (!setColumn(table, column, value)) continue;
                expectClearOrSound(table + "." + column + " = " + value);
                if (HasFatalFailure()) return;
            }
        }
    }
}

}  // namespace
}  // namespace proofs
