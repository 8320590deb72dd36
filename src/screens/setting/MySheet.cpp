/*
 * Prepares the ground of a screen in one call: it picks the atlas files by language, loads them
 * through the cache, and hangs a sprite batch and a background picture on the caller's layer.
 */
#include "screens/setting/MySheet.h"

#include <memory>
#include <string>

namespace {

constexpr int kBatchCapacity = 29;

}  // namespace

MySheet buildSheet(KCacheLocalManager& cache, eng::Layer* content, bool japanese, const char* atlas,
                   const char* background, int batchZ) {
    const std::string base = std::string(atlas) + (japanese ? "" : "_e");
    // The cache's reference is locked into a local, which keeps the atlas entry alive until the
    // batch has been made.
    std::shared_ptr<KCacheTextureAtlas> entry =
        cache.loadTextureAtlas((base + ".png").c_str(), (base + ".plist").c_str()).lock();
    if (!entry || entry->getTexture() == nullptr) return {};
    MySheet sheet{.loaded = true};
    sheet.batch = eng::SpriteBatch::create(entry->getTexture(), kBatchCapacity);
    if (sheet.batch) content->addChild(sheet.batch, batchZ);
    if (eng::Sprite* picture = cache.createSprite(background)) {
        picture->setAnchorPoint({0, 0});
        picture->setPosition(0, 0);
        content->addChild(picture, 0);
    }
    return sheet;
}
