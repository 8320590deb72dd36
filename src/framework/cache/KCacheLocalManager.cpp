/*
 * Loads textures and atlases for one owner and records a list entry for each count it takes from
 * the shared KCacheManager. The load and create methods go through registerTexture or
 * registerAtlas, which list an entry, take the count and undo the listing on failure. A count
 * leaves either early, through the entry's releaseCache and the list's remove, or in the
 * destructor. The rule to keep is one listed entry for one count taken; breaking it drops a
 * texture others still need or keeps it cached for good.
 */
#include "framework/cache/KCacheLocalManager.h"

#include "engine/render/FrameCache.h"
#include "framework/cache/KCacheManager.h"

namespace {
KCacheManager& counts() { return *KCacheManager::getInstance(); }
}  // namespace

KCacheLocalManager::KCacheLocalManager()
    : m_textures(std::make_shared<KCacheTextureList>()),
      m_atlases(std::make_shared<KCacheTextureAtlasList>()) {}

// Gives the counts back directly instead of through the lists' remove, which would erase entries
// from the list being walked. Entries released early have already left the lists, so their counts
// aren't given back twice.
KCacheLocalManager::~KCacheLocalManager() {
    for (const auto& atlas : m_atlases->entries())
        counts().releaseTextureAtlasInfo(atlas->getKey());
    for (const auto& texture : m_textures->entries())
        counts().releaseTextureInfo(texture->getKey());
}

// Each call takes its own count, even for a path this owner has already loaded: loading one path
// twice lists two entries and needs two releases.
std::shared_ptr<KCacheTexture> KCacheLocalManager::registerTexture(const char* path) {
    if (path == nullptr) return nullptr;
    auto entry = std::make_shared<KCacheTexture>(KCacheTextureHashKey(path), m_textures);
    m_textures->add(entry);
    eng::Texture* texture = counts().addTextureInfo(entry->getKey());
    if (texture == nullptr) {
        // No count was taken, so the entry is only unlinked. Calling remove here would give back a
        // count that belongs to another entry with the same path.
        m_textures->unlink(entry.get());
        return nullptr;
    }
    entry->setTexture(texture);
    return entry;
}

std::shared_ptr<KCacheTextureAtlas> KCacheLocalManager::registerAtlas(const char* imagePath,
                                                                      const char* plistPath) {
    if (imagePath == nullptr || plistPath == nullptr) return nullptr;
    auto entry = std::make_shared<KCacheTextureAtlas>(
        KCacheTextureAtlasHashKey(imagePath, plistPath), m_atlases);
    m_atlases->add(entry);
    // Takes a count of the atlas and one of its image; giving back the atlas entry returns both,
    // so the image needs no texture entry of its own.
    eng::Texture* texture = counts().addTextureAtlasInfo(entry->getKey());
    if (texture == nullptr) {
        m_atlases->unlink(entry.get());
        return nullptr;
    }
    entry->setTexture(texture);
    return entry;
}

std::weak_ptr<KCacheTexture> KCacheLocalManager::loadTexture(const char* path) {
    // The list keeps the entry alive once this temporary shared pointer is gone. A failed load
    // turns into an empty weak reference.
    return registerTexture(path);
}

std::weak_ptr<KCacheTextureAtlas> KCacheLocalManager::loadTextureAtlas(const char* imagePath,
                                                                       const char* plistPath) {
    return registerAtlas(imagePath, plistPath);
}

eng::Sprite* KCacheLocalManager::createSprite(const char* path) {
    // The entry is still listed, so without a reference to it the count simply stays until the
    // owner is destroyed.
    std::weak_ptr<KCacheBase> ignored;
    return createSprite(path, ignored);
}

eng::Sprite* KCacheLocalManager::createSprite(const char* path, std::weak_ptr<KCacheBase>& entry) {
    std::shared_ptr<KCacheTexture> texture = registerTexture(path);
    if (!texture) return nullptr;
    eng::Sprite* sprite = eng::Sprite::createWithTexture(texture->getTexture());
    if (sprite == nullptr) {
        // Here the count has been taken, so remove is used and not unlink. The caller's entry is
        // assigned only on success and keeps its old value on both failure paths.
        m_textures->remove(texture.get());
        return nullptr;
    }
    entry = texture;
    return sprite;
}

eng::SpriteBatch* KCacheLocalManager::createSpriteBatchNode(const char* path) {
    std::shared_ptr<KCacheTexture> texture = registerTexture(path);
    if (!texture) return nullptr;
    eng::SpriteBatch* batch = eng::SpriteBatch::create(texture->getTexture(), kBatchCapacity);
    // Without a batch nothing needs the texture through this call, so its count goes back at once.
    if (batch == nullptr) m_textures->remove(texture.get());
    return batch;
}

eng::SpriteBatch* KCacheLocalManager::createSpriteBatchNode(const char* imagePath,
                                                            const char* plistPath) {
    std::shared_ptr<KCacheTextureAtlas> atlas = registerAtlas(imagePath, plistPath);
    if (!atlas) return nullptr;
    eng::SpriteBatch* batch = eng::SpriteBatch::create(atlas->getTexture(), kBatchCapacity);
    if (batch == nullptr) m_atlases->remove(atlas.get());
    return batch;
}

eng::Sprite* KCacheLocalManager::createWithSpriteFrameName(const char* name) {
    if (name == nullptr) return nullptr;
    if (eng::SpriteFrame* frame = eng::FrameCache::shared().get(name)) {
        return eng::Sprite::createWithSpriteFrame(frame);
    }
    // The reload covers what all owners have counted, not just this one, so a wrong name costs a
    // pass over both maps. The second attempt is the last one.
    counts().reload();
    return eng::Sprite::createWithSpriteFrameName(name);
}

eng::MenuItemImage* KCacheLocalManager::createMenuItemImage(const char* normalFrame,
                                                            const char* selectedFrame,
                                                            eng::MenuItem::Callback callback) {
    if (normalFrame == nullptr || selectedFrame == nullptr || !callback) return nullptr;
    eng::FrameCache& frames = eng::FrameCache::shared();
    eng::SpriteFrame* normal = frames.get(normalFrame);
    eng::SpriteFrame* selected = frames.get(selectedFrame);
    // Both frames are checked before a sprite is made. Unlike createWithSpriteFrameName, a missing
    // frame isn't retried after a reload, so the atlas must already be in the frame cache.
    if (normal == nullptr || selected == nullptr) return nullptr;
    return eng::MenuItemImage::create(eng::Sprite::createWithSpriteFrame(normal),
                                      eng::Sprite::createWithSpriteFrame(selected),
                                      std::move(callback));
}

bool KCacheLocalManager::addTextureImagePath(const char* path) {
    if (path == nullptr) return false;
    // The entry gets no texture through setTexture; it serves only to give the count back. Each
    // call adds another count, repeated paths included.
    auto entry = std::make_shared<KCacheTexture>(KCacheTextureHashKey(path), m_textures);
    m_textures->add(entry);
    if (!counts().addTextureInfoNoLoad(entry->getKey())) {
        m_textures->unlink(entry.get());
        return false;
    }
    return true;
}

void KCacheLocalManager::releaseCache(std::weak_ptr<KCacheBase>& entry) {
    // The locked pointer keeps the entry alive while it takes itself off its owner's list. The
    // virtual call lets one function serve textures and atlases.
    if (std::shared_ptr<KCacheBase> alive = entry.lock()) alive->releaseCache();
    entry.reset();
}
