#pragma once

#include <algorithm>
#include <list>
#include <memory>

#include "engine/base/Object.h"
#include "engine/render/Texture.h"
#include "framework/cache/KCacheKeys.h"

// One count that an owner took: it can be given back early.
class KCacheBase {
public:
    virtual ~KCacheBase() = default;
    // Leaves the owner's list and gives the count back; false when the owner is gone.
    virtual bool releaseCache() = 0;
};

// An owner's entries of one kind, in the order they were registered.
template <class Entry>
class KCacheList {
public:
    virtual ~KCacheList() = default;

    bool add(std::shared_ptr<Entry> entry) {
        if (!entry) return false;
        m_entries.push_back(std::move(entry));
        return true;
    }
    // Gives back the entry's count when it is listed; true whether or not it was.
    bool remove(Entry* entry) {
        if (entry == nullptr) return false;
        auto found = find(entry);
        if (found == m_entries.end()) return true;
        std::shared_ptr<Entry> keep = *found;
        m_entries.erase(found);
        keep->giveBackCount();
        return true;
    }
    // Drops an entry that took no count.
    void unlink(Entry* entry) {
        auto found = find(entry);
        if (found != m_entries.end()) m_entries.erase(found);
    }
    const std::list<std::shared_ptr<Entry>>& entries() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }

private:
    auto find(Entry* entry) {
        return std::find_if(m_entries.begin(), m_entries.end(),
                            [entry](const std::shared_ptr<Entry>& e) { return e.get() == entry; });
    }

    std::list<std::shared_ptr<Entry>> m_entries;
};

class KCacheTexture;
class KCacheTextureAtlas;
class KCacheTextureList : public KCacheList<KCacheTexture> {};
class KCacheTextureAtlasList : public KCacheList<KCacheTextureAtlas> {};

// A counted texture of one owner.
class KCacheTexture : public KCacheBase {
public:
    KCacheTexture(const KCacheTextureHashKey& key, std::weak_ptr<KCacheTextureList> list)
        : m_key(key), m_list(std::move(list)) {}

    bool releaseCache() override;
    // Gives the entry back when it still exists; the reference is emptied in any case.
    static void releaseCache(std::weak_ptr<KCacheTexture>& entry);

    eng::Texture* getTexture() const { return m_texture; }
    void setTexture(eng::Texture* texture) { m_texture = texture; }
    const KCacheTextureHashKey& getKey() const { return m_key; }
    bool giveBackCount() const;

private:
    eng::Ref<eng::Texture> m_texture;
    KCacheTextureHashKey m_key;
    std::weak_ptr<KCacheTextureList> m_list;
};

// A counted atlas of one owner.
class KCacheTextureAtlas : public KCacheBase {
public:
    KCacheTextureAtlas(const KCacheTextureAtlasHashKey& key,
                       std::weak_ptr<KCacheTextureAtlasList> list)
        : m_key(key), m_list(std::move(list)) {}

    bool releaseCache() override;

    eng::Texture* getTexture() const { return m_texture; }
    void setTexture(eng::Texture* texture) { m_texture = texture; }
    const KCacheTextureAtlasHashKey& getKey() const { return m_key; }
    bool giveBackCount() const;

private:
    eng::Ref<eng::Texture> m_texture;
    KCacheTextureAtlasHashKey m_key;
    std::weak_ptr<KCacheTextureAtlasList> m_list;
};
