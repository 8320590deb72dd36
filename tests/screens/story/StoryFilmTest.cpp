// Film strips of the stories, for people to read: each line as it waits for its tap, tiled into
// one contact sheet a story and language in $POMELDY_SHOTS (or the test's temporary folder).
// Each shot is checked to be a picture, not an empty frame.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "StoryScreens.h"
#include "engine/TempFolder.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Texture.h"
#include "screens/story/SceneEnding.h"
#include "screens/story/SceneOpening.h"
#include "screens/story/SceneRankup.h"
#include "support/GlContext.h"
#include "tools/drive/Player.h"

namespace storytest {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 960;
constexpr int kShrink = 3;  // a tile is a third of a shot
constexpr int kColumns = 6;

// Shots laid left to right, top to bottom, each shrunk by averaging.
class ContactSheet {
public:
    void add(const eng::Image& shot) { m_shots.push_back(shot); }
    std::size_t size() const { return m_shots.size(); }
    bool save(const std::string& file) const {
        const int tileW = kWidth / kShrink, tileH = kHeight / kShrink;
        const int rows = (static_cast<int>(m_shots.size()) + kColumns - 1) / kColumns;
        eng::Image sheet{kColumns * tileW, rows * tileH, {}};
        // Dark and opaque where no shot lies.
        sheet.pixels.assign(std::size_t(sheet.width) * sheet.height * 4, 40);
        for (std::size_t i = 3; i < sheet.pixels.size(); i += 4) sheet.pixels[i] = 255;
        for (std::size_t n = 0; n < m_shots.size(); ++n) {
            const int left = int(n % kColumns) * tileW, top = int(n / kColumns) * tileH;
            for (int y = 0; y < tileH; ++y) {
                for (int x = 0; x < tileW; ++x) {
                    for (int c = 0; c < 4; ++c) {
                        int sum = 0;
                        for (int dy = 0; dy < kShrink; ++dy) {
                            for (int dx = 0; dx < kShrink; ++dx) {
                                const int sx = x * kShrink + dx, sy = y * kShrink + dy;
                                sum += m_shots[n].pixels[(std::size_t(sy) * kWidth + sx) * 4 + c];
                            }
                        }
                        sheet.pixels[(std::size_t(top + y) * sheet.width + left + x) * 4 + c] =
                            std::uint8_t(sum / (kShrink * kShrink));
                    }
                }
            }
        }
        return sheet.savePng(file);
    }

private:
    std::vector<eng::Image> m_shots;
};

class StoryFilmTest : public BothLanguagesTest {
protected:
    void SetUp() override {
        BothLanguagesTest::SetUp();
        ASSERT_TRUE(gl.ok());
        player.setRenderer(&renderer);
    }
    std::string language() const { return japanese() ? "ja" : "en"; }
    // Taps through the story on screen, a shot of each line before its tap, until the scene
    // changes; the sheet is written as story_<name>_<language>.png.
    void film(const std::string& name, int most) {
        KScene* story = manager.getCurrentScene();
        ContactSheet sheet;
        for (int line = 0; line < most && manager.getCurrentScene() == story; ++line) {
            seconds(4);
            // One file a language, so that both can run at once.
            const std::string file = testutil::shotFolder() + "/story_shot_" + language() + ".png";
            std::string error;
            ASSERT_TRUE(player.shot(file, error)) << error;
            const eng::Image shot = eng::Image::loadPng(file);
            ASSERT_EQ(shot.width, kWidth);
            ASSERT_EQ(shot.height, kHeight);
            bool varied = false;
            for (std::size_t i = 4; i < shot.pixels.size() && !varied; i += 4 * 97) {
                varied = shot.pixels[i] != shot.pixels[0];
            }
            EXPECT_TRUE(varied) << name << " line " << line;
            sheet.add(shot);
            tapAt({360, 200});
            seconds(0.5f);
        }
        std::remove((testutil::shotFolder() + "/story_shot_" + language() + ".png").c_str());
        EXPECT_NE(manager.getCurrentScene(), story) << name << " never ended";
        const std::string out =
            testutil::shotFolder() + "/story_" + name + "_" + language() + ".png";
        EXPECT_TRUE(sheet.save(out)) << out;
    }

    testutil::GlContext gl{kWidth, kHeight};
    eng::GlRenderer renderer;
    drive::Player player{clock};
};

TEST_P(StoryFilmTest, EveryStoryAsAStrip) {
    manager.changeScene(kSceneOpening, false);
    seconds(1);
    tapAt({360, 600});  // the first tap zooms in and brings the first line
    film("opening", 12);
    for (int rank = 2; rank <= 9; ++rank) {
        manager.changeScene(kSceneReplay, false);
        seconds(0.5f);
        // The menu's row of the rank sets the parameter just before the change.
        manager.getSceneParameter().add(SceneRankup::kRankKey, rank);
        manager.changeScene(kSceneRankup, false);
        seconds(0.5f);
        film("rank" + std::to_string(rank), 30);
    }
    enterFrom(kSceneReplay, kSceneEnding);
    film("ending", 52);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, StoryFilmTest,
                         ::testing::Values(eng::Language::kJapanese, eng::Language::kEnglish),
                         [](const auto& info) {
                             return std::string(info.param == eng::Language::kJapanese ? "ja"
                                                                                       : "en");
                         });

}  // namespace
}  // namespace storytest
