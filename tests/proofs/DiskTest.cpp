// A disk that fails for a while: the game goes on, and what changed while it failed is in the
// file once writing works again, whether it was marked for the write-back or written at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TempFolder.h"
#include "proofs/SoakRun.h"

namespace proofs {
namespace {

TEST(DiskTest, TheGameGoesOnWhileWritesFailAndSavesWhatChangedOnceTheyWork) {
    for (int seed : {1, 2}) {
        testutil::TempFolder folder;
        SoakLaunch launch;
        launch.args = {"--data-dir", folder.path(), "--seed",      std::to_string(seed),
                       "--step",     "16",          "--disk-trial"};
        const SoakRun run = runSoak(launch);
        ASSERT_TRUE(run.clean()) << run.describe();
        EXPECT_EQ(run.last("status"), "ready") << run.describe();
        const std::string money = run.last("money");
        ASSERT_FALSE(money.empty()) << run.describe();

        SaveFile save(folder.file("d.dat"));
        EXPECT_EQ(save.query("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        EXPECT_EQ(save.query("SELECT game_manager_money FROM game_manager"),
                  std::vector<std::string>{money});

        // Each immediate write as the game says it holds it, and the file's rows in that form.
        struct Rows {
            const char* word;
            const char* sql;
        };
        const Rows written[] = {
            {"cookware",
             "SELECT cookware_item_id || ',' FROM cookware_container WHERE cookware_item_id != 0 "
             "AND cookware_item_purchased = 1 ORDER BY cookware_item_id"},
            {"books",
             "SELECT receipe_container_id || ',' FROM recipe_container WHERE "
             "receipe_container_purchased = 1 ORDER BY receipe_container_id"},
            {"tables", "SELECT count(*) FROM floor_container"},
            {"showcases",
             "SELECT showcase_container_showcase_id || ':' || showcase_container_showcase_grade || "
             "',' FROM showcase_container ORDER BY showcase_container_showcase_id"},
            {"dishes",
             "SELECT showcase_item_id || ':' || showcase_item_menu_id || ':' || showcase_item_size "
             "|| ',' FROM showcase_item_container ORDER BY showcase_item_id"},
            {"notifications", "SELECT count(*) FROM notification_container"},
        };
        for (const Rows& rows : written) {
            std::string inFile;
            for (const std::string& row : save.query(rows.sql)) inFile += row;
            EXPECT_EQ(inFile, run.last(rows.word)) << rows.word << "\n" << run.describe();
        }
        EXPECT_NE(run.last("dishes"), "") << run.describe();
    }
}

}  // namespace
}  // namespace proofs
