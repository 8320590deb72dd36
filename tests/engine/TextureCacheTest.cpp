/*
 * Exercises the process-wide texture cache with one-pixel pictures saved into a temporary assets
 * folder. SetUp points file lookup at that folder before a test asks the cache for a path relative
 * to it. Cache and release pool outlive a single test, so TearDown empties both. Draining the pool
 * stands for the end of a frame: it gives up the counts the pool holds, and what survives is held
 * by the cache or by a Ref.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/render/TextureCache.h"
#include "engine/system/Files.h"

namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Files::setAssetsRoot(assets.path());
        eng::Image dot{1, 1, {10, 20, 30, 255}};
        std::filesystem::create_directories(assets.file("image"));
        ASSERT_TRUE(dot.savePng(assets.file("image/dot.png")));
        ASSERT_TRUE(dot.savePng(assets.file("image/other.png")));
    }
    void TearDown() override {
        // The cache lets go first, so that the drain can then free textures counted by nobody
        // else.
        eng::TextureCache::shared().removeAll();
        eng::ReleasePool::shared().drain();
    }
    // Ends a frame: whatever nobody holds dies now.
    static void nextFrame() { eng::ReleasePool::shared().drain(); }

    testutil::TempFolder assets;
    eng::TextureCache& cache = eng::TextureCache::shared();
};

TEST_F(TextureCacheTest, LoadsEachPathOnceFromTheAssetsFolder) {
    eng::Texture* dot = cache.add("image/dot.png");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->key(), "image/dot.png");
    EXPECT_EQ(dot->pixelWidth(), 1);
    EXPECT_EQ(dot->image().pixels, (std::vector<std::uint8_t>{10, 20, 30, 255}));
    // Without this drain the pool could be what keeps the texture alive, and the same pointer
    // below would prove nothing about the cache.
    nextFrame();
    EXPECT_EQ(cache.add("image/dot.png"), dot);
    EXPECT_EQ(cache.get("image/dot.png"), dot);
    EXPECT_EQ(cache.get("image/other.png"), nullptr);
}

TEST_F(TextureCacheTest, MissingOrBrokenFileIsNullAndOneLine) {
    assets.write("image/broken.png", "not a picture");
    for (const char* path : {"image/none.png", "image/broken.png"}) {
        testutil::LogCapture log;
        EXPECT_EQ(cache.add(path), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.count(path), 1);
        EXPECT_EQ(cache.get(path), nullptr);
    }
}

TEST_F(TextureCacheTest, DroppedTextureLivesOnWhileSomethingHoldsIt) {
    eng::Ref<eng::Texture> held = cache.add("image/dot.png");
    cache.add("image/other.png");
    nextFrame();
    // Taken after the drain, so pending releases don't blur the count. With both textures live,
    // dropping the cache's hold leaves the one in held.
    std::size_t live = eng::Texture::liveCount();

    cache.removeAll();
    nextFrame();
    EXPECT_EQ(eng::Texture::liveCount(), live - 1);  // only the one nobody held died
    EXPECT_EQ(held->key(), "image/dot.png");
    EXPECT_EQ(cache.get("image/dot.png"), nullptr);
    EXPECT_NE(cache.add("image/dot.png"), held.get());  // loaded anew
}

TEST_F(TextureCacheTest, RemoveDropsOnePathAndForEachVisitsTheRest) {
    cache.add("image/dot.png");
    cache.add("image/other.png");
    cache.remove("image/dot.png");
    std::vector<std::string> seen;
    cache.forEach([&](const std::string& path, eng::Texture& texture) {
        seen.push_back(path);
        cache.remove(path);  // allowed while visiting
    });
    EXPECT_EQ(seen, std::vector<std::string>{"image/other.png"});
    EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
