#pragma once

#include <memory>

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "framework/cache/KCacheBase.h"

// The textures and atlases one screen or layer uses: it loads through this member and, when it
// is destroyed, every count it took is given back (atlases first, then textures, each in the
// order taken). Entries handed out are weak, so one may outlive its owner without harm.
class KCacheLocalManager {
public:
    static constexpr std::size_t kBatchCapacity = 29;

    KCacheLocalManager();
    virtual ~KCacheLocalManager();
    KCacheLocalManager(const KCacheLocalManager&) = delete;
    KCacheLocalManager& operator=(const KCacheLocalManager&) = delete;

    // Empty for a null path or a file that can't be loaded.
    std::weak_ptr<KCacheTexture> loadTexture(const char* path);
    std::weak_ptr<KCacheTextureAtlas> loadTextureAtlas(const char* imagePath,
                                                       const char* plistPath);
    eng::Sprite* createSprite(const char* path);
    // Also hands out the texture's entry so that the caller can give it back early.
    eng::Sprite* createSprite(const char* path, std::weak_ptr<KCacheBase>& entry);
    eng::SpriteBatch* createSpriteBatchNode(const char* path);
    eng::SpriteBatch* createSpriteBatchNode(const char* imagePath, const char* plistPath);
    // From the engine's frame cache, reloading what is counted once when the frame is missing.
    // Takes no count.
    eng::Sprite* createWithSpriteFrameName(const char* name);
    // A menu item from two frames calling handler on target; null when anything is missing.
    template <class T>
    eng::MenuItemImage* createMenuItemImage(const char* normalFrame, const char* selectedFrame,
                                            T* target, void (T::*handler)(eng::MenuItem*)) {
        if (target == nullptr || handler == nullptr) return nullptr;
        return createMenuItemImage(
            normalFrame, selectedFrame,
            [target, handler](eng::MenuItem* item) { (target->*handler)(item); });
    }
    eng::MenuItemImage* createMenuItemImage(const char* normalFrame, const char* selectedFrame,
                                            eng::MenuItem::Callback callback);
    // Counts a texture that the engine loads by other means (a skeleton, a font's page), so that
    // it is given back with the owner.
    bool addTextureImagePath(const char* path);
    // Gives the entry back at once when it still exists; the reference is emptied in any case.
    static void releaseCache(std::weak_ptr<KCacheBase>& entry);

    const KCacheTextureList& textures() const { return *m_textures; }
    const KCacheTextureAtlasList& atlases() const { return *m_atlases; }

private:
    std::shared_ptr<KCacheTexture> registerTexture(const char* path);
    std::shared_ptr<KCacheTextureAtlas> registerAtlas(const char* imagePath, const char* plistPath);

    std::shared_ptr<KCacheTextureList> m_textures;
    std::shared_ptr<KCacheTextureAtlasList> m_atlases;
};
