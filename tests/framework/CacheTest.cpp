/*
 * Checks counted ownership of pictures at two levels. Each KCacheLocalManager records what it
 * loads and takes counts in the shared KCacheManager. The engine's own TextureCache and FrameCache
 * hold the pictures and frames themselves. The tests load through one or two owners, release by
 * hand or by destroying the owner, then compare the counts with what the engine still holds. Both
 * sides outlive a test: the fixture clears the engine caches, while the counts return to zero only
 * because every test gives back what it took.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/TempFolder.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/system/Files.h"
#include "framework/cache/KCacheLocalManager.h"
#include "framework/cache/KCacheManager.h"
#include "framework/cache/KTextureCacheManager.h"

namespace {

constexpr const char* kPlate = "image/plate.png";
constexpr const char* kSheet = "image/stars.png";
constexpr const char* kSheetList = "image/stars.plist";

// The two frames differ in place and size, so a test can tell which one it got: star_full.png is 8
// by 8 at the left edge, star_empty.png starts at x = 8 and is 10 wide and 6 high. Both fit the 32
// by 32 page that SetUp writes.
std::string atlasXml() {
    return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
           "<key>star_full.png</key><dict><key>rect</key><string>0 0 8 8</string></dict>"
           "<key>star_empty.png</key><dict><key>rect</key><string>8 0 10 6</string></dict>"
           "</dict><key>page</key><dict><key>file</key><string>stars.png</string>"
           "<key>size</key><string>32 32</string></dict></dict></plist>\n";
}

// Gives each test a fresh assets folder with two pictures and one sheet list. Nothing here resets
// the counts, so a count a test leaves behind would show up in the tests after it.
class Caches : public ::testing::Test {
protected:
    void SetUp() override {
        // The root has to be set before a test loads anything, because the tests name files by
        // relative paths, and the same relative text is also the cache key.
        eng::Files::setAssetsRoot(assets.path());
        std::filesystem::create_directories(assets.file("image"));
        // Four bytes for each pixel, 32 * 32 * 4 = 4096 in all, every one 255.
        eng::Image page{32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 255)};
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // half-written folder.
        ASSERT_TRUE(page.savePng(assets.file(kPlate)));
        ASSERT_TRUE(page.savePng(assets.file(kSheet)));
        assets.write(kSheetList, atlasXml());
    }
    void TearDown() override {
        // The engine caches are shared by the whole process. Left filled, they would make cached()
        // or framesLoaded() true in the next test without any load.
        eng::FrameCache::shared().removeAll();
        eng::TextureCache::shared().removeAll();
        eng::ReleasePool::shared().drain();
    }

    // Builds a new key for every question. That finds the entry because keys compare by path, not
    // by identity.
    int textureCount(const char* path) const {
        return counts.getTextureCount(KCacheTextureHashKey(path));
    }
    int atlasCount() const {
        return counts.getTextureAtlasCount(KCacheTextureAtlasHashKey(kSheet, kSheetList));
    }
    // Asks the engine cache and not the counts, so a test can see whether the two agree.
    static bool cached(const char* path) { return eng::TextureCache::shared().get(path); }
    // One frame of the list stands for the whole sheet here.
    static bool framesLoaded() { return eng::FrameCache::shared().get("star_full.png"); }

    testutil::TempFolder assets;
    KCacheManager& counts = *KCacheManager::getInstance();
};

TEST_F(Caches, ATextureStaysWhileAnyOwnerCountsIt) {
    auto a = std::make_unique<KCacheLocalManager>();
    auto b = std::make_unique<KCacheLocalManager>();
    // The loader hands out a weak reference, so it must be locked before the entry can be used.
    std::shared_ptr<KCacheTexture> entry = a->loadTexture(kPlate).lock();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->getTexture(), eng::TextureCache::shared().get(kPlate));
    entry.reset();
    EXPECT_FALSE(b->loadTexture(kPlate).expired());
    EXPECT_EQ(textureCount(kPlate), 2);
    // Destroying an owner gives back only its own count: 2 becomes 1 here and the picture stays.
    // When b goes, 1 becomes 0 and the picture leaves the engine cache as well.
    a.reset();
    EXPECT_EQ(textureCount(kPlate), 1);
    EXPECT_TRUE(cached(kPlate));
    b.reset();
    EXPECT_EQ(textureCount(kPlate), 0);
    EXPECT_FALSE(cached(kPlate));
}

TEST_F(Caches, AnAtlasHoldsACountOfItsImageAndGoesFirst) {
    auto owner = std::make_unique<KCacheLocalManager>();
    EXPECT_FALSE(owner->loadTextureAtlas(kSheet, kSheetList).expired());
    EXPECT_EQ(atlasCount(), 1);
    // Loading the atlas alone already counts its image once. The plain load below adds a second
    // count, so the image survives the atlas.
    EXPECT_EQ(textureCount(kSheet), 1);
    EXPECT_TRUE(framesLoaded());
    EXPECT_FALSE(owner->loadTexture(kSheet).expired());
    EXPECT_EQ(textureCount(kSheet), 2);

    // Given back by hand in the destructor's order: the atlas, then the texture.
    std::weak_ptr<KCacheBase> atlas = owner->atlases().entries().front();
    // The atlas gives back the image count it took, so the image drops from 2 to 1 and stays
    // cached, while the frames go at once.
    KCacheLocalManager::releaseCache(atlas);
    EXPECT_EQ(atlasCount(), 0);
    EXPECT_FALSE(framesLoaded());
    EXPECT_EQ(textureCount(kSheet), 1);
    EXPECT_TRUE(cached(kSheet));
    // Only the texture entry is left to give back. Had the destructor released the atlas a second
    // time, it would have taken one image count too many.
    owner.reset();
    EXPECT_EQ(textureCount(kSheet), 0);
    EXPECT_FALSE(cached(kSheet));
}

TEST_F(Caches, TheOwnerGivesBackEverythingItTook) {
    {
        KCacheLocalManager owner;
        owner.loadTextureAtlas(kSheet, kSheetList);
        owner.loadTexture(kSheet);
        owner.loadTexture(kPlate);
        owner.loadTexture(kPlate);
        // Counts go by load, not by owner: the same owner loading the plate twice holds 2. The
        // sheet also stands at 2, one from the atlas and one from the direct load.
        EXPECT_EQ(textureCount(kPlate), 2);
        EXPECT_EQ(textureCount(kSheet), 2);
    }
    EXPECT_EQ(atlasCount(), 0);
    EXPECT_EQ(textureCount(kSheet), 0);
    EXPECT_EQ(textureCount(kPlate), 0);
    EXPECT_FALSE(framesLoaded());
    EXPECT_EQ(eng::TextureCache::shared().size(), 0u);
}

TEST_F(Caches, AMissingFileTakesNothing) {
    KCacheLocalManager holder;
    // Counting a path does not need the file to exist. This single count is the witness for the
    // rest of the test: a failed load that released without having taken would bring it from 1 to
    // 0.
    ASSERT_TRUE(holder.addTextureImagePath("image/missing.png"));
    KCacheLocalManager owner;
    EXPECT_TRUE(owner.loadTexture("image/missing.png").expired());
    // The list file exists and only the image is missing, and the atlas is still refused as a
    // whole.
    EXPECT_TRUE(owner.loadTextureAtlas("image/missing.png", kSheetList).expired());
    EXPECT_EQ(owner.createSprite("image/missing.png"), nullptr);
    EXPECT_EQ(owner.createSpriteBatchNode("image/missing.png"), nullptr);
    EXPECT_TRUE(owner.loadTexture(nullptr).expired());
    EXPECT_TRUE(owner.loadTextureAtlas(kSheet, nullptr).expired());
    EXPECT_FALSE(owner.addTextureImagePath(nullptr));
    // Failed loads leave no entry in the owner's lists, so its destructor has nothing to give back
    // for them.
    EXPECT_EQ(owner.textures().size(), 0u);
    EXPECT_EQ(owner.atlases().size(), 0u);
    EXPECT_EQ(textureCount("image/missing.png"), 1) << "the other owner's count";
}

TEST_F(Caches, AnEntryGivenBackEarlyIsNotGivenBackAgain) {
    KCacheLocalManager keeper;
    // Holds one count throughout. If the inner owner gave an entry back twice, the count would
    // reach 0 and the picture would be dropped, which the last two checks would catch.
    keeper.loadTexture(kPlate);
    {
        KCacheLocalManager owner;
        std::weak_ptr<KCacheBase> entry;
        // The second argument receives a handle to the count taken for the sprite, which lets the
        // caller return it before the owner dies.
        eng::Sprite* sprite = owner.createSprite(kPlate, entry);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->contentSize(), eng::Size(32, 32));
        EXPECT_EQ(textureCount(kPlate), 2);
        KCacheLocalManager::releaseCache(entry);
        EXPECT_TRUE(entry.expired());
        EXPECT_EQ(textureCount(kPlate), 1);
        KCacheLocalManager::releaseCache(entry);  // empty: nothing
        std::weak_ptr<KCacheTexture> texture = owner.loadTexture(kPlate);
        // The same early return through the typed handle: the load raises the count from 1 to 2,
        // the release brings it back to 1 and leaves the handle expired.
        KCacheTexture::releaseCache(texture);
        EXPECT_TRUE(texture.expired());
        EXPECT_EQ(textureCount(kPlate), 1);
    }
    EXPECT_EQ(textureCount(kPlate), 1);
    EXPECT_TRUE(cached(kPlate));
}

TEST_F(Caches, AnEntryOutlivingItsOwnerIsHarmless) {
    std::shared_ptr<KCacheTexture> kept;
    {
        KCacheLocalManager owner;
        kept = owner.loadTexture(kPlate).lock();
    }
    EXPECT_EQ(textureCount(kPlate), 0);
    // The owner's destructor has already returned the count, so the surviving entry reports false
    // and the count stays at 0 instead of going below.
    EXPECT_FALSE(kept->releaseCache());
    EXPECT_EQ(textureCount(kPlate), 0);
}

TEST_F(Caches, ReleasingWhatWasNeverCountedIsRefused) {
    EXPECT_FALSE(counts.releaseTextureInfo(KCacheTextureHashKey(kPlate)));
    EXPECT_FALSE(counts.releaseTextureAtlasInfo(KCacheTextureAtlasHashKey(kSheet, kSheetList)));
    EXPECT_EQ(counts.addTextureAtlasInfo(KCacheTextureAtlasHashKey("image/none.png", kSheetList)),
              nullptr);
    EXPECT_EQ(atlasCount(), 0);
}

// An atlas counted without loading counts its image too, so its release leaves another
// owner's count of that image alone.
TEST_F(Caches, AnAtlasCountedWithoutLoadingCountsItsImage) {
    KCacheLocalManager owner;
    owner.loadTexture(kSheet);
    const KCacheTextureAtlasHashKey key(kSheet, kSheetList);
    // This count is taken on the shared manager directly, so no local owner will return it. The
    // test must release it itself.
    ASSERT_TRUE(counts.addTextureAtlasInfoNoLoad(key));
    EXPECT_EQ(counts.getTextureAtlasCount(key), 1);
    EXPECT_EQ(textureCount(kSheet), 2);
    EXPECT_FALSE(framesLoaded()) << "nothing was loaded";
    // The image goes from 2 back to 1. Without an image count of its own, the atlas would have
    // used up the owner's and unloaded a picture still in use.
    ASSERT_TRUE(counts.releaseTextureAtlasInfo(key));
    EXPECT_EQ(counts.getTextureAtlasCount(key), 0);
    EXPECT_EQ(textureCount(kSheet), 1);
    EXPECT_TRUE(cached(kSheet));
}

TEST_F(Caches, AFrameTheEngineDroppedComesBackFromTheCounts) {
    KCacheLocalManager owner;
    owner.loadTextureAtlas(kSheet, kSheetList);
    // Empties the engine behind the owner's back. The counts still name the sheet and its list,
    // and that is what the lookup by frame name can reload from.
    eng::FrameCache::shared().removeAll();
    eng::TextureCache::shared().removeAll();
    eng::Sprite* star = owner.createWithSpriteFrameName("star_empty.png");
    ASSERT_NE(star, nullptr);
    // 10 by 6 is the rect of star_empty.png in the list, so the right frame came back and not
    // merely some picture.
    EXPECT_EQ(star->contentSize(), eng::Size(10, 6));
    EXPECT_TRUE(cached(kSheet));
    EXPECT_EQ(owner.createWithSpriteFrameName("star_none.png"), nullptr);
    EXPECT_EQ(owner.createWithSpriteFrameName(nullptr), nullptr);
    EXPECT_EQ(textureCount(kSheet), 1) << "frames by name take no count";
}

TEST_F(Caches, MenuItemsAndBatchesFromCountedPictures) {
    KCacheLocalManager owner;
    // Loading the sheet with its list also makes its frames available by name, which the menu
    // items below rely on.
    eng::SpriteBatch* sheet = owner.createSpriteBatchNode(kSheet, kSheetList);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->texture(), eng::TextureCache::shared().get(kSheet));
    EXPECT_NE(owner.createSpriteBatchNode(kPlate), nullptr);
    EXPECT_EQ(textureCount(kPlate), 1);

    struct Target : eng::Object {
        int pressed = 0;
        void onPressed(eng::MenuItem*) { ++pressed; }
    } target;
    eng::MenuItemImage* item =
        owner.createMenuItemImage("star_full.png", "star_empty.png", &target, &Target::onPressed);
    ASSERT_NE(item, nullptr);
    item->activate();
    EXPECT_EQ(target.pressed, 1);
    // One missing frame is enough to refuse the whole item, even though the other exists.
    EXPECT_EQ(
        owner.createMenuItemImage("star_full.png", "star_none.png", &target, &Target::onPressed),
        nullptr);
    // Target is spelled out because a bare nullptr carries no type to deduce it from.
    EXPECT_EQ(owner.createMenuItemImage<Target>("star_full.png", "star_empty.png", nullptr,
                                                &Target::onPressed),
              nullptr);
}

TEST_F(Caches, KeysCompareByPathsAndMixTheirHashes) {
    const KCacheTextureHashKey plate(kPlate);
    EXPECT_EQ(plate, KCacheTextureHashKey(kPlate));
    EXPECT_NE(plate, KCacheTextureHashKey(kSheet));
    EXPECT_EQ(plate.hash(), std::hash<std::string>{}(kPlate));
    const KCacheTextureAtlasHashKey atlas(kSheet, kSheetList);
    // The shift makes the order of the two paths matter and keeps equal hashes from cancelling to
    // 0. With hashes 5 and 3 the result is 5 ^ 6 = 3; swapped it is 3 ^ 10 = 9.
    EXPECT_EQ(atlas.hash(),
              std::hash<std::string>{}(kSheet) ^ (std::hash<std::string>{}(kSheetList) << 1));
    EXPECT_NE(atlas, KCacheTextureAtlasHashKey(kSheet, "image/other.plist"));
}

TEST_F(Caches, AnUncountedListDropsItsPathsWhenAsked) {
    // Runs the same steps with both settings: with false the picture and frames outlive the list,
    // with true its destructor drops them.
    for (bool releaseOnDestroy : {false, true}) {
        eng::TextureCache::shared().add(kPlate);
        {
            KTextureCacheManager list(releaseOnDestroy);
            list.addTexturePath(kPlate);
            // Null paths are accepted and ignored, here and in the other add method.
            list.addTexturePath(nullptr);
            list.addTextureCachePath(kSheetList);
            list.addTextureCachePath(nullptr);
            EXPECT_TRUE(framesLoaded());
        }
        EXPECT_EQ(cached(kPlate), !releaseOnDestroy);
        EXPECT_EQ(framesLoaded(), !releaseOnDestroy);
        // The pass with false leaves its frames loaded. Without this, the check inside the next
        // pass would hold even if the list had loaded nothing.
        eng::FrameCache::shared().removeAll();
    }
}

}  // namespace
