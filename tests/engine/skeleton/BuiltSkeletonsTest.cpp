/*
 * Loads skeletons from the built assets folder with the runtime's own loader and checks that they
 * hold the names the game asks for. One test walks the folder and takes whatever it finds there;
 * the other goes through a fixed table of files and looks up the animations listed for them. A new
 * prop goes into the table, while a new cook needs four files under the naming scheme of the
 * second test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/system/Files.h"

namespace {

// The asset build and the runtime read one format: every skeleton the build writes must load,
// and a guest's eat skeleton must take both bowls.
TEST(BuiltSkeletons, EveryOneTheBuildWritesLoads) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(eng::Files::assetsRoot()) / "skeleton";
    ASSERT_TRUE(fs::is_directory(folder)) << folder << " is not built";
    int loaded = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // Other files, such as the atlases, are skipped; the atlas is reached through the stem it
        // shares with its .json.
        if (entry.path().extension() != ".json") continue;
        std::string stem = "skeleton/" + entry.path().stem().string();
        eng::Ref<eng::SkeletonData> data = eng::SkeletonData::load(stem + ".json", stem + ".atlas");
        ASSERT_TRUE(data) << stem;
        EXPECT_FALSE(data->animations.empty()) << stem;
        if (stem.ends_with("_eat")) {
            for (const char* bowl : {"donburi1", "donburi2"}) {
                EXPECT_TRUE(data->findSkin(bowl)) << stem << " " << bowl;
            }
        }
        ++loaded;
    }
    // A lower bound, so more skeletons may be added freely. Without it a folder with no .json
    // files would pass, as the loop would check nothing.
    EXPECT_GE(loaded, 36);
}

// What the floor's cooks and props play, by file; the cooks' walkers and the lamps are
// mirrored by their bone "root".
struct Played {
    // File name without folder and extension; the test puts "skeleton/" in front and adds .json
    // and .atlas.
    const char* stem;
    const char* animations;  // separated by spaces
};
constexpr const char* kFridgeDoors =
    "open_door_left_top open_door_left_down open_door_right_top open_door_right_down "
    "close_door_left_top close_door_left_down close_door_right_top close_door_right_down";
constexpr const char* kBack =
    "walk action1 cooking_stove_open refrigerator_open_left_top refrigerator_open_left_down "
    "refrigerator_open_right_top refrigerator_open_right_down refrigerator_close_left_top "
    "refrigerator_close_left_down refrigerator_close_right_top refrigerator_close_right_down";
constexpr Played kFloor[] = {
    {"floor_refrigerator", kFridgeDoors},
    {"floor_cooking_stove", "loop fire open"},
    {"floor_gas_range", "fire1 fire2"},
    {"floor_gate", "loop loop2"},
    {"floor_gate_light", "loop1 loop2"},
    {"floor_gate_flowerpot", "loop1 loop2"},
    {"floor_mailbox",
     "bird_fly_landing bird_fly_takeoff bird_stand_loop1 bird_stand_loop2 bird_stand_loop3"},
};
// Prefixes, not whole stems: the test makes four from each, for example "floor_emi_front".
constexpr const char* kCooks[] = {"floor_emi", "floor_reika", "floor_reika_maid"};

TEST(BuiltSkeletons, TheFloorsCooksAndPropsHoldWhatTheFloorPlays) {
    std::vector<Played> wanted(std::begin(kFloor), std::end(kFloor));
    // Owns the text that the cooks' entries in wanted point into. It must be filled completely
    // before c_str() is taken and stay unchanged afterwards, because a growing vector moves its
    // strings and may leave those pointers dangling.
    std::vector<std::string> stems;
    for (const char* cook : kCooks) {
        stems.push_back(std::string(cook) + "_boiled_rice");
        stems.push_back(std::string(cook) + "_front");
        stems.push_back(std::string(cook) + "_back");
        stems.push_back(std::string(cook) + "_walk_side");
    }
    // Goes by cook: four stems in the order pushed above, so i + 3 stays in range. Three cooks add
    // 12 entries to the floor's 7.
    for (std::size_t i = 0; i < stems.size(); i += 4) {
        wanted.push_back({stems[i].c_str(), "loop action1"});
        wanted.push_back({stems[i + 1].c_str(), "walk action1 action2 wait opening"});
        wanted.push_back({stems[i + 2].c_str(), kBack});
        wanted.push_back({stems[i + 3].c_str(), "walk"});
    }
    for (const Played& played : wanted) {
        std::string stem = std::string("skeleton/") + played.stem;
        eng::Ref<eng::SkeletonData> data = eng::SkeletonData::load(stem + ".json", stem + ".atlas");
        ASSERT_TRUE(data) << stem;
        // findBone answers with an index, and 0 is a valid one, so the check is not for a non-zero
        // value.
        EXPECT_GE(data->findBone("root"), 0) << stem;
        std::istringstream names(played.animations);
        for (std::string name; names >> name;) {
            EXPECT_TRUE(data->findAnimation(name)) << stem << " " << name;
        }
    }
}

}  // namespace
