// Film strips of a guest's visit, for people to look at: a shot every few tenths of a second,
// in both languages and on three screens, in $POMELDY_SHOTS (or the test's temporary folder).
// Each shot is checked to be a picture of the floor, not an empty frame.
#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/GlFixture.h"
#include "engine/TempFolder.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Texture.h"
#include "framework/app/AppSetting.h"
#include "screens/floor/FloorWorldTest.h"
#include "tools/drive/Player.h"

namespace {

struct Screen {
    const char* name;
    int width, height;
    int language;
};

// Names the screen in the test's listing.
void PrintTo(const Screen& s, std::ostream* out) { *out << s.name << " " << s.language; }

class FloorFilmTest : public floortest::FloorWorldTest,
                      public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        FloorWorldTest::SetUp();
        ASSERT_TRUE(gl.ok());
        const Screen& screen = GetParam();
        const eng::Size frame(screen.width, screen.height);
        director.setFrameSize(frame);
        AppSetting& setting = *AppSetting::sharedSetting();
        const KScreenGeometry::Resolution resolution = setting.chooseDesignResolution(frame);
        director.setDesignResolution(resolution.size, resolution.policy);
        setting.storeLayout(frame, director.visibleOrigin(), director.visibleSize());
        player.setRenderer(&renderer);
        eng::Language::set(screen.language);
        cache.loadTextureAtlas("image/floor_texture.png", "image/floor_texture.plist");
        if (screen.language != eng::Language::kJapanese) {
            cache.loadTextureAtlas("image/floor_texture_e.png", "image/floor_texture_e.plist");
        }
    }
    std::string language() const {
        return GetParam().language == eng::Language::kJapanese ? "ja" : "en";
    }
    void shoot(const std::string& name) {
        const std::string file = testutil::shotFolder() + "/floor_" + GetParam().name + "_" +
                                 language() + "_" + name + ".png";
        std::string error;
        ASSERT_TRUE(player.shot(file, error)) << error;
        const eng::Image image = eng::Image::loadPng(file);
        ASSERT_EQ(image.width, GetParam().width);
        bool varied = false;
        for (std::size_t i = 4; i < image.pixels.size() && !varied; i += 4 * 97) {
            varied = image.pixels[i] != image.pixels[0];
        }
        EXPECT_TRUE(varied) << file;
    }

    testutil::GlContext gl{GetParam().width, GetParam().height};
    eng::GlRenderer renderer;
    drive::Player player{clock};
};

TEST_P(FloorFilmTest, AVisit) {
    reachRank(6);
    while (game().getFloorContainer()->addTable()) {
    }
    game().getShowcaseContainer()->addShowcase();
    fillShowcases();
    floor = MyDisplayFloorLayer::create(kGameOrigin, kGameSize, kDesign, kDesign);
    ASSERT_TRUE(floor);
    eng::Scene* scene = eng::Scene::create();
    // As the floor scene's content layer places it.
    eng::Node* content = eng::Node::create();
    content->setPosition(AppSetting::sharedSetting()->getDesignScreenOrigin());
    content->addChild(floor);
    scene->addChild(content);
    director.runWithScene(scene);
    player.frame();
    player.frame();

    // The first guest's visit, in bonus time so that it queues and buys; others come too.
    game().startBonusTime();
    player.wait(1.05);
    std::shared_ptr<MyVisitor> visitor = guest(0);
    ASSERT_TRUE(visitor->goShop());
    for (int shot = 0; shot < 40 && visitor->getState() != MyVisitor::kStateWait; ++shot) {
        char name[16];
        std::snprintf(name, sizeof name, "%02d", shot);
        shoot(name);
        player.wait(0.4);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FloorFilmTest,
    ::testing::Values(Screen{"540x960", 540, 960, eng::Language::kJapanese},
                      Screen{"540x960", 540, 960, eng::Language::kEnglish},
                      Screen{"1080x2340", 1080, 2340, eng::Language::kJapanese},
                      Screen{"1080x2340", 1080, 2340, eng::Language::kEnglish},
                      Screen{"1536x2048", 1536, 2048, eng::Language::kJapanese},
                      Screen{"1536x2048", 1536, 2048, eng::Language::kEnglish}),
    [](const ::testing::TestParamInfo<Screen>& info) {
        return std::string("s") + info.param.name +
               (info.param.language == eng::Language::kJapanese ? "_ja" : "_en");
    });

}  // namespace
