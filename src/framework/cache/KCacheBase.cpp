#include "framework/cache/KCacheBase.h"

#include "framework/cache/KCacheManager.h"

// The list may drop the last hold on this entry: nothing of it is touched after remove.
bool KCacheTexture::releaseCache() {
    std::shared_ptr<KCacheTextureList> list = m_list.lock();
    return list ? list->remove(this) : false;
}

void KCacheTexture::releaseCache(std::weak_ptr<KCacheTexture>& entry) {
    if (std::shared_ptr<KCacheTexture> alive = entry.lock()) alive->releaseCache();
    entry.reset();
}

bool KCacheTexture::giveBackCount() const {
    return KCacheManager::getInstance()->releaseTextureInfo(m_key);
}

bool KCacheTextureAtlas::releaseCache() {
    std::shared_ptr<KCacheTextureAtlasList> list = m_list.lock();
    return list ? list->remove(this) : false;
}

bool KCacheTextureAtlas::giveBackCount() const {
    return KCacheManager::getInstance()->releaseTextureAtlasInfo(m_key);
}
