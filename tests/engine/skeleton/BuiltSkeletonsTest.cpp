#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
    EXPECT_GE(loaded, 36);
}

}  // namespace
