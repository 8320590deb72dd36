/*
 * Checks that skeleton nodes made from the same pair of files share one set of loaded data, and
 * that a failed load leaves nothing behind in the cache. The cache is one shared instance, so what
 * one test loads can still be there in the next.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonFixture.h"
#include "ui/system/MySkeletonDataCache.h"

namespace {

using SkeletonDataCacheTest = testutil::SkeletonTest;

constexpr const char* kJson = "skeleton/figure.json";
constexpr const char* kAtlas = "skeleton/figure.atlas";

TEST_F(SkeletonDataCacheTest, NodesOfOnePairShareTheDataOfItsFirstLoad) {
    MySkeletonDataCache* cache = MySkeletonDataCache::getInstance();
    eng::Ref<eng::SkeletonNode> first = cache->create(kJson, kAtlas, 2.0f);
    eng::Ref<eng::SkeletonNode> second = cache->create(kJson, kAtlas, 1.0f);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    // The scale counts only at the first load: the second node shows the same data.
    EXPECT_EQ(first->data(), second->data());
    const eng::Vec2 body = first->data()->bones[1].at;
    EXPECT_FLOAT_EQ(body.y, 80) << "the body bone at 40, loaded at scale 2";
    // Both paths are required; either one missing gives no node.
    EXPECT_EQ(cache->create(nullptr, kAtlas, 1), nullptr);
    EXPECT_EQ(cache->create(kJson, nullptr, 1), nullptr);
}

TEST_F(SkeletonDataCacheTest, AFailedLoadIsTriedAgain) {
    MySkeletonDataCache* cache = MySkeletonDataCache::getInstance();
    // The files do not exist yet, so this load fails. These paths differ from those of the test
    // above, whose data may still be cached.
    EXPECT_EQ(cache->create("skeleton/late.json", "skeleton/late.atlas", 1), nullptr);
    folder.write("skeleton/late.json", testutil::kFigureJson);
    folder.write("skeleton/late.atlas", testutil::kFigureAtlas);
    // The size is passed along because PNG data contains zero bytes, at which a plain C string
    // would end.
    folder.write("skeleton/figure.png",
                 std::string(reinterpret_cast<const char*>(testutil::kPixelPng),
                             sizeof testutil::kPixelPng));
    eng::Ref<eng::SkeletonNode> late =
        cache->create("skeleton/late.json", "skeleton/late.atlas", 1);
    EXPECT_TRUE(late);
}

TEST(SkeletonDataCacheKey, EqualByBothPaths) {
    const MySkeletonDataCacheKey a("a.json", "a.atlas");
    EXPECT_EQ(a, MySkeletonDataCacheKey("a.json", "a.atlas"));
    EXPECT_NE(a, MySkeletonDataCacheKey("a.json", "b.atlas"));
    EXPECT_NE(a, MySkeletonDataCacheKey("b.json", "a.atlas"));
    // Equal keys must have equal hashes, or a hashed lookup would miss an entry that is there.
    EXPECT_EQ(a.getHash(), MySkeletonDataCacheKey("a.json", "a.atlas").getHash());
}

}  // namespace
