/*
 * Checks how AppSetting turns a device's screen into a design resolution and a layout, and which
 * values its setters take. The screen cases keep the order of a launch: chooseDesignResolution
 * gets the frame size, storeLayout gets the origin and visible size the engine reports for that
 * resolution, and the layout getters are read after that. The other tests pin down defaults,
 * refusals and derived sizes, with a new AppSetting in each test that needs one.
 */
#include <gtest/gtest.h>

#include "framework/app/AppSetting.h"

namespace {

using eng::DesignPolicy;
using eng::Size;
using eng::Vec2;

// A device, what the engine reports once the chosen resolution is applied, and where the
// launch must then put the visible area, the game strip and the design area.
struct Device {
    const char* name;
    Size frame;
    DesignPolicy policy;
    Size resolution;
    Vec2 engineOrigin;
    Size engineVisible;
    Vec2 visibleOrigin;
    Size visibleSize;
    Vec2 gameOrigin;
    Vec2 designOrigin;
};

// The figures follow from a 720 x 960 design and a 540 x 960 strip, both centred. On 1080x2340 the
// width is fixed at 540, so the height is 540 * 2340 / 1080 = 1170 and (1170 - 960) / 2 = 105 is
// spare at either end. On 2048x1536 the width is 1280, which puts the strip at (1280 - 540) / 2 =
// 370 and the design at 280. A design wider than the screen gets a negative origin: (540 - 720) /
// 2 = -90.
constexpr Device kDevices[] = {
    // Taller than the game strip (width / height below 0.5625).
    {"1080x2340",
     {1080, 2340},
     DesignPolicy::FixedWidth,
     {540, 960},
     {0, 0},
     {540, 1170},
     {90, 105},
     {540, 960},
     {0, 0},
     {-90, 105}},
    // Exactly the strip's aspect.
    {"1080x1920",
     {1080, 1920},
     DesignPolicy::FixedHeight,
     {720, 960},
     {0, 0},
     {540, 960},
     {90, 0},
     {540, 960},
     {0, 0},
     {-90, 0}},
    // Wider: the whole design shows.
    {"1536x2048",
     {1536, 2048},
     DesignPolicy::FixedHeight,
     {720, 960},
     {0, 0},
     {720, 960},
     {0, 0},
     {720, 960},
     {90, 0},
     {0, 0}},
    {"2048x1536",
     {2048, 1536},
     DesignPolicy::FixedHeight,
     {720, 960},
     {0, 0},
     {1280, 960},
     {0, 0},
     {720, 960},
     {370, 0},
     {280, 0}},
};

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST(AppSetting, FitsEveryKindOfScreen) {
    for (const Device& device : kDevices) {
        SCOPED_TRACE(device.name);
        AppSetting setting;
        const KScreenGeometry::Resolution resolution = setting.chooseDesignResolution(device.frame);
        EXPECT_EQ(resolution.policy, device.policy);
        EXPECT_EQ(resolution.size, device.resolution);

        setting.storeLayout(device.frame, device.engineOrigin, device.engineVisible);
        expectNear(setting.getVisibleOrigin(), device.visibleOrigin, "visible origin");
        const Size visible = setting.getVisibleSize();
        EXPECT_NEAR(visible.width, device.visibleSize.width, 1e-3);
        EXPECT_NEAR(visible.height, device.visibleSize.height, 1e-3);
        expectNear(setting.getGameScreenOrigin(), device.gameOrigin, "game origin");
        expectNear(setting.getDesignScreenOrigin(), device.designOrigin, "design origin");
    }
}

// A rate of zero would divide by zero and a negative one would give a negative interval, so both
// count as 60.
TEST(AppSetting, FrameIntervalFallsBackToSixtyBelowOne) {
    EXPECT_DOUBLE_EQ(KScreenGeometry::frameInterval(30), 1.0 / 30);
    EXPECT_DOUBLE_EQ(KScreenGeometry::frameInterval(60), 1.0 / 60);
    EXPECT_DOUBLE_EQ(KScreenGeometry::frameInterval(0), 1.0 / 60);
    EXPECT_DOUBLE_EQ(KScreenGeometry::frameInterval(-5), 1.0 / 60);
}

TEST(AppSetting, RefusedValuesLeaveTheOldOnes) {
    AppSetting setting;
    ASSERT_TRUE(setting.setAdBannerHeight(100));
    // The banner has to be higher than zero, while the status bar below may be exactly zero.
    EXPECT_FALSE(setting.setAdBannerHeight(0));
    EXPECT_FALSE(setting.setAdBannerHeight(-1));
    EXPECT_EQ(setting.getAdBannerHeightInReal(), 100);

    EXPECT_TRUE(setting.setStatusBarHeight(0));
    EXPECT_FALSE(setting.setStatusBarHeight(-1));

    // One zero side is enough to refuse the whole size, and the game strip derived from it stays
    // as it was too.
    EXPECT_FALSE(setting.setDesignScreenSize({0, 960}));
    EXPECT_EQ(setting.getDesignScreenSize(), Size(720, 960));
    EXPECT_EQ(setting.getGameScreenSize(), Size(540, 960));

    EXPECT_FALSE(setting.setGameScreenAspectRate(0));
    EXPECT_FALSE(setting.setScreenScale(0, 1));
    EXPECT_FALSE(setting.setFirstSceneIndex(-1));
    // The starting value is itself one that the setter refuses, so -1 cannot be put back through
    // it.
    EXPECT_EQ(setting.getFirstSceneIndex(), -1);
    EXPECT_TRUE(setting.setFirstSceneIndex(0));
    EXPECT_EQ(setting.getFirstSceneIndex(), 0);
}

TEST(AppSetting, GameStripFollowsAspectAndDesignHeight) {
    AppSetting setting;
    ASSERT_TRUE(setting.setGameScreenAspectRate(0.5f));
    // The width is the aspect times the design height: 0.5 * 960 = 480 here and 0.5 * 1000 = 500
    // below. The design width of 800 plays no part.
    EXPECT_EQ(setting.getGameScreenSize(), Size(480, 960));
    ASSERT_TRUE(setting.setDesignScreenSize({800, 1000}));
    EXPECT_EQ(setting.getGameScreenSize(), Size(500, 1000));
}

TEST(AppSetting, HeightsInDesignUnitsFollowTheVerticalScale) {
    AppSetting setting;
    // The two axes differ so that a mix-up shows: the horizontal scale would turn 100 into 25
    // instead of 50.
    ASSERT_TRUE(setting.setScreenScale(0.25f, 0.5f));
    ASSERT_TRUE(setting.setAdBannerHeight(100));
    ASSERT_TRUE(setting.setStatusBarHeight(40));
    EXPECT_EQ(setting.getAdBannerHeight(), 50);
    EXPECT_EQ(setting.getAdBannerHeightInReal(), 100);
    EXPECT_EQ(setting.getStatusBarHeight(), 20);
    EXPECT_EQ(setting.getStatusBarHeightInReal(), 40);
}

TEST(AppSetting, FlagsAndDefaults) {
    AppSetting setting;
    EXPECT_EQ(setting.getFramesPerSecond(), 60);
    EXPECT_TRUE(setting.canPostTwitter());
    EXPECT_FALSE(setting.canPostFacebook());
    setting.setInstalledFacebook(true);
    EXPECT_TRUE(setting.canPostFacebook());
    EXPECT_TRUE(setting.isInstalledFacebook());
    setting.setVisibleDebugInformation(true);
    EXPECT_FALSE(setting.isVisibleDebugInformation());
    // The rate is stored as given, even below one; turning such a rate into a usable interval is
    // left to frameInterval.
    EXPECT_TRUE(setting.setFramesPerSecond(-3));
    EXPECT_EQ(setting.getFramesPerSecond(), -3);
}

TEST(KScale, ValidOnlyWithBothAxesAboveZero) {
    EXPECT_FALSE(KScale().isValid());
    EXPECT_FALSE(KScale(0, 1).isValid());
    EXPECT_FALSE(KScale(1, -1).isValid());
    EXPECT_TRUE(KScale(1, 1).isValid());
    EXPECT_TRUE(KScale(1, 1).equals(KScale(1, 1)));
    // Equality goes axis by axis, so the same two numbers swapped do not match.
    EXPECT_FALSE(KScale(1, 2).equals(KScale(2, 1)));
}

}  // namespace
