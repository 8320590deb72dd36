/*
 * Loads small atlas property lists into the shared FrameCache and checks which frame a name gives
 * afterwards. The fixture writes two lists that both define shared.png at different places on
 * different pages, so the frame's x tells which list is in force. Tests then load and remove the
 * lists in various orders, or load broken ones that must leave the cache empty. The frame and
 * texture caches outlive a test, so the fixture empties both at the end.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/system/Files.h"

namespace {

// An atlas property list with frames given as name -> rect; `extra` goes inside each frame dict.
std::string atlasXml(const std::vector<std::pair<std::string, std::string>>& frames,
                     const std::string& page = "page.png", const std::string& extra = "") {
    // Names, rects and extra go into the XML unescaped, so callers must pass text without markup,
    // except in extra, which is meant to hold further key and value pairs. The page size is fixed
    // at 64 64 to match the pictures that SetUp saves.
    std::string xml =
        "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (const auto& [name, rect] : frames) {
        xml += "<key>" + name + "</key><dict><key>rect</key><string>" + rect + "</string>" + extra +
               "</dict>";
    }
    xml += "</dict><key>page</key><dict><key>file</key><string>" + page +
           "</string><key>size</key><string>64 64</string></dict></dict></plist>\n";
    return xml;
}

class FrameCacheTest : public ::testing::Test {
protected:
    // The image folder must exist before the PNG files are saved into it, as saving to a missing
    // folder fails. In a.plist shared.png sits at x 8 of page.png, in b.plist at x 16 of
    // other.png.
    void SetUp() override {
        eng::Files::setAssetsRoot(assets.path());
        eng::Image page{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255)};
        std::filesystem::create_directories(assets.file("image"));
        ASSERT_TRUE(page.savePng(assets.file("image/page.png")));
        ASSERT_TRUE(page.savePng(assets.file("image/other.png")));
        assets.write("image/a.plist", atlasXml({{"a.png", "0 0 8 8"}, {"shared.png", "8 0 8 8"}}));
        assets.write("image/b.plist",
                     atlasXml({{"shared.png", "16 0 8 8"}, {"b.png", "24 0 8 8"}}, "other.png"));
    }
    // The frames go first, then the textures they point to, and the drain at last lets go of what
    // is still queued for release, so that the next test finds nothing of this one.
    void TearDown() override {
        cache.removeAll();
        eng::TextureCache::shared().removeAll();
        eng::ReleasePool::shared().drain();
    }
    // Gives 8 when the frame of a.plist is in force and 16 for that of b.plist. There is no null
    // check, so call it only while one of the two lists is loaded.
    float sharedX() const { return cache.get("shared.png")->rect().origin.x; }

    testutil::TempFolder assets;
    eng::FrameCache& cache = eng::FrameCache::shared();
};

TEST_F(FrameCacheTest, FramesComeFromTheirPageBesideTheList) {
    ASSERT_TRUE(cache.addFramesFromFile("image/a.plist"));
    eng::SpriteFrame* frame = cache.get("a.png");
    ASSERT_NE(frame, nullptr);
    // The list names its page as plain page.png; the key image/page.png shows that the name is
    // taken relative to the folder of the list.
    EXPECT_EQ(frame->texture(), eng::TextureCache::shared().get("image/page.png"));
    EXPECT_EQ(frame->rect(), eng::Rect(0, 0, 8, 8));
    EXPECT_EQ(frame->offset(), eng::Vec2(0, 0));
    // The dict of this frame has neither offset nor size, so the offset is zero and the original
    // size is that of the rect.
    EXPECT_EQ(frame->originalSize(), eng::Size(8, 8));
    EXPECT_EQ(cache.get("b.png"), nullptr);
}

TEST_F(FrameCacheTest, LaterLoadWinsAndRemovalRestoresTheSurvivor) {
    ASSERT_TRUE(cache.addFramesFromFile("image/a.plist"));
    ASSERT_TRUE(cache.addFramesFromFile("image/b.plist"));
    EXPECT_EQ(sharedX(), 16);
    EXPECT_EQ(cache.get("shared.png")->texture()->key(), "image/other.png");

    // Removing b.plist must not take shared.png away altogether: a.plist is still loaded and
    // defines it too, so x goes from 16 back to 8. Only b.png, which no other list has,
    // disappears.
    cache.removeFramesFromFile("image/b.plist");
    ASSERT_NE(cache.get("shared.png"), nullptr);
    EXPECT_EQ(sharedX(), 8);
    EXPECT_EQ(cache.get("b.png"), nullptr);
    EXPECT_NE(cache.get("a.png"), nullptr);

    // Loading a file again makes it the later load.
    ASSERT_TRUE(cache.addFramesFromFile("image/b.plist"));
    // Now a.plist is the later load, so its 8 wins over 16, and removing it brings the frame of
    // b.plist back.
    ASSERT_TRUE(cache.addFramesFromFile("image/a.plist"));
    EXPECT_EQ(sharedX(), 8);
    cache.removeFramesFromFile("image/a.plist");
    EXPECT_EQ(sharedX(), 16);
    EXPECT_EQ(cache.get("a.png"), nullptr);
    cache.removeFramesFromFile("image/b.plist");
    EXPECT_EQ(cache.get("shared.png"), nullptr);
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(FrameCacheTest, RemovingTheOlderAtlasKeepsTheNewerFrame) {
    ASSERT_TRUE(cache.addFramesFromFile("image/a.plist"));
    ASSERT_TRUE(cache.addFramesFromFile("image/b.plist"));
    cache.removeFramesFromFile("image/a.plist");
    EXPECT_EQ(sharedX(), 16);
    cache.removeFramesFromFile("image/a.plist");  // not loaded: nothing happens
    EXPECT_EQ(sharedX(), 16);
}

TEST_F(FrameCacheTest, GivenTextureTakesThePlaceOfThePage) {
    eng::Texture* texture =
        eng::Texture::createWithImage({32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 0)});
    ASSERT_TRUE(cache.addFramesFromFile("image/a.plist", texture));
    EXPECT_EQ(cache.get("a.png")->texture(), texture);
    // The page named in the list was not even loaded, as the given texture made it needless.
    EXPECT_EQ(eng::TextureCache::shared().get("image/page.png"), nullptr);
}

TEST_F(FrameCacheTest, TrimmedFrameKeepsOffsetAndOriginalSize) {
    assets.write("image/t.plist",
                 atlasXml({{"t.png", "4 6 10 12"}}, "page.png",
                          "<key>offset</key><string>2 -3</string><key>size</key><string>20 "
                          "24</string>"));
    ASSERT_TRUE(cache.addFramesFromFile("image/t.plist"));
    eng::SpriteFrame* frame = cache.get("t.png");
    EXPECT_EQ(frame->rect(), eng::Rect(4, 6, 10, 12));
    EXPECT_EQ(frame->offset(), eng::Vec2(2, -3));
    EXPECT_EQ(frame->originalSize(), eng::Size(20, 24));
}

TEST_F(FrameCacheTest, MissingOrMalformedFileAddsNothingAndLogsOneLine) {
    const std::string good = atlasXml({{"x.png", "0 0 8 8"}});
    // The array holds zero bytes in the middle, so the case below passes its size, less the
    // closing zero, instead of relying on the first zero to end it.
    constexpr char kGarbage[] = "\x89PNG\r\n\x1a\n\0\0garbage";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbage", std::string(kGarbage, sizeof kGarbage - 1)},
        {"not a plist", "<html><body/></html>"},
        {"no frames", "<plist><dict><key>page</key><dict/></dict></plist>"},
        {"bad rect", atlasXml({{"x.png", "0 0 8 8"}, {"y.png", "1 2 three 4"}})},
        {"empty rect", atlasXml({{"x.png", "0 0 0 8"}})},
        {"off its page", atlasXml({{"x.png", "0 0 8 8"}, {"y.png", "60 60 8 8"}})},
        {"missing page", atlasXml({{"x.png", "0 0 8 8"}}, "none.png")},
        {"bad offset",
         atlasXml({{"x.png", "0 0 8 8"}}, "page.png", "<key>offset</key><string>1</string>")},
    };
    // A file counts as a whole or not at all. In "bad rect" and "off its page" x.png is good and
    // only y.png is wrong (60 + 8 = 68 is past the page's 64), yet the cache must stay empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        assets.write("image/bad.plist", c.bytes);
        testutil::LogCapture log;
        EXPECT_FALSE(cache.addFramesFromFile("image/bad.plist"));
        EXPECT_EQ(cache.size(), 0u);
        EXPECT_EQ(log.lines().size(), 1u);
        // The one line names the file at fault, which for a missing page is the picture and not
        // the list. The std::string makes this a comparison of text; two char pointers would be
        // compared by address.
        EXPECT_EQ(log.count(c.what == std::string("missing page") ? "none.png" : "image/bad.plist"),
                  1);
    }
    testutil::LogCapture log;
    EXPECT_FALSE(cache.addFramesFromFile("image/absent.plist"));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.count("image/absent.plist"), 1);
}

}  // namespace
