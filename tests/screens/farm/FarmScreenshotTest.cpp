// Pictures of the farm as a phone shows it, in both languages, for people to look at: they land
// in $POMELDY_SHOTS (or the test's temporary folder). The harvest swipe is a film strip, one
// picture every few frames while the finger crosses the plots and the icons fly.
#include <cstdlib>
#include <string>

#include "engine/GlFixture.h"
#include "engine/TempFolder.h"
#include "engine/render/Texture.h"
#include "screens/farm/FarmTest.h"
#include "tools/drive/Player.h"

namespace {

using Area = MyFarmItem::Area;

// The parameter is the language, which picks the texts shown and the suffix of the picture files.
class FarmShots : public farmtest::FarmTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        FarmTest::SetUp();
        ASSERT_TRUE(gl.ok());
        director.setFrameSize({540, 960});
        setting.storeLayout(director.frameSize(), director.visibleOrigin(), director.visibleSize());
        // The window is 540 units wide and shows the middle of a design 720 wide, so (720 - 540) /
        // 2 = 90 units are cut off on the left. raw() takes them off each touch: design x 360
        // becomes 270 in the window.
        frameLeft = 90;
        player.setRenderer(&renderer);
        // FarmTest::SetUp() has set English, so the parameter's language must come after it and
        // before a test enters the farm.
        eng::Language::set(GetParam());
    }

    void shoot(const std::string& name) {
        const std::string language = GetParam() == eng::Language::kJapanese ? "ja" : "en";
        const std::string file = testutil::shotFolder() + "/farm_" + name + "_" + language + ".png";
        std::string error;
        ASSERT_TRUE(player.shot(file, error)) << error;
        const eng::Image image = eng::Image::loadPng(file);
        ASSERT_EQ(image.width, 540);
        bool varied = false;
        // Looks at one byte of every 97th pixel, four bytes a pixel, and stops at the first that
        // differs from the first pixel. A picture of a single colour fails.
        for (std::size_t i = 4; i < image.pixels.size() && !varied; i += 4 * 97) {
            varied = image.pixels[i] != image.pixels[0];
        }
        EXPECT_TRUE(varied) << file;
    }
    // Every plot and Grandpa ready.
    void ripen() {
        game().startTime(true);
        // 90000 s is 25 hours, past the day that Grandpa's first gift takes.
        clock.advance(90000);
        player.wait(1);
    }

    testutil::GlContext gl{540, 960};
    eng::GlRenderer renderer;
    drive::Player player{clock};
};

TEST_P(FarmShots, AtRankOneAndTen) {
    // The ranks must rise, as reachRank() only adds points and can't go back.
    for (int rank : {1, 10}) {
        reachRank(rank);
        ASSERT_TRUE(enterFarm(MyTutorialStep::kAllFinish));
        ripen();
        shoot("rank" + std::to_string(rank));
        // Leaves for a probe scene, so that the next round builds a new farm at the higher rank.
        manager.changeScene(4, false);
        player.frame();
    }
}

TEST_P(FarmShots, EveryPlotBought) {
    reachRank(10);
    MyFarmContainer& farmland = *game().getFarmContainer();
    for (int area = Area::kAreaTree; area <= Area::kAreaSea; ++area) {
        // Buys until the container refuses, which ends the loop for that area.
        while (farmland.purchase(static_cast<Area>(area))) {
        }
    }
    ASSERT_TRUE(enterFarm(MyTutorialStep::kAllFinish));
    ripen();
    shoot("full");
}

TEST_P(FarmShots, HarvestSwipe) {
    ASSERT_TRUE(enterFarm(MyTutorialStep::kAllFinish));
    ripen();
    const eng::Vec2 path[] = {middleOf(plots(Area::kAreaTree)[0]),
                              middleOf(plots(Area::kAreaField)[0]),
                              middleOf(plots(Area::kAreaFarm)[0])};
    began(path[0]);
    int picture = 0;
    constexpr int kSteps = 18;
    for (int leg = 0; leg < 2; ++leg) {
        for (int i = 1; i <= kSteps; ++i) {
            moved(path[leg] + (path[leg + 1] - path[leg]) * (static_cast<float>(i) / kSteps));
            player.frame();
            // Pictures are taken at steps 6, 12 and 18 of each leg, the last with the finger on
            // the plot. Two legs give numbers 0 to 5, and the flight after the finger lifts gives
            // 6 to 9.
            if (i % 6 == 0) shoot("swipe_" + std::to_string(picture++));
        }
    }
    ended(path[2]);
    for (int i = 0; i < 4; ++i) {
        player.wait(0.3);
        shoot("swipe_" + std::to_string(picture++));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FarmShots,
                         ::testing::Values(eng::Language::kEnglish, eng::Language::kJapanese),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == eng::Language::kJapanese ? "Japanese" : "English";
                         });

}  // namespace
