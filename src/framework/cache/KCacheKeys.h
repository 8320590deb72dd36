/*
 * Identifies counted textures and atlases by their file paths, for use as keys of unordered maps.
 * Each key computes its hash once, when built, and offers no setter, so map lookups don't hash the
 * strings again. Equality still compares the paths themselves, so two paths whose hashes collide
 * stay separate keys. Paths are compared as written: two spellings of one file count as two keys.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The count key of a texture: its image path, with the path's hash kept.
class KCacheTextureHashKey {
public:
    struct Hash {
        std::size_t operator()(const KCacheTextureHashKey& key) const { return key.m_hash; }
    };

    explicit KCacheTextureHashKey(std::string imagePath)
        : m_imagePath(std::move(imagePath)), m_hash(std::hash<std::string>{}(m_imagePath)) {}
    virtual ~KCacheTextureHashKey() = default;

    const std::string& getTextureImagePath() const { return m_imagePath; }
    std::uint64_t hash() const { return m_hash; }
    bool operator==(const KCacheTextureHashKey& other) const {
        return m_imagePath == other.m_imagePath;
    }
    bool operator!=(const KCacheTextureHashKey& other) const { return !(*this == other); }

private:
    // Must stay declared before m_hash: members are initialized in this order, and the hash is
    // taken from this member after the argument was moved into it.
    std::string m_imagePath;
    std::uint64_t m_hash;
};

// The count key of an atlas: its image and its property list.
class KCacheTextureAtlasHashKey {
public:
    struct Hash {
        std::size_t operator()(const KCacheTextureAtlasHashKey& key) const { return key.m_hash; }
    };

    // The shift makes the order of the two paths matter and stops equal hashes from cancelling to
    // 0: hashes 5 and 3 give 5 ^ 6 = 3, swapped they give 3 ^ 10 = 9.
    KCacheTextureAtlasHashKey(std::string imagePath, std::string plistPath)
        : m_imageKey(std::move(imagePath)),
          m_plistPath(std::move(plistPath)),
          m_hash(m_imageKey.hash() ^ (std::hash<std::string>{}(m_plistPath) << 1)) {}
    virtual ~KCacheTextureAtlasHashKey() = default;

    const KCacheTextureHashKey& getImageKey() const { return m_imageKey; }
    const std::string& getTextureImagePath() const { return m_imageKey.getTextureImagePath(); }
    const std::string& getPropertyListPath() const { return m_plistPath; }
    std::uint64_t hash() const { return m_hash; }
    bool operator==(const KCacheTextureAtlasHashKey& other) const {
        return m_imageKey == other.m_imageKey && m_plistPath == other.m_plistPath;
    }
    bool operator!=(const KCacheTextureAtlasHashKey& other) const { return !(*this == other); }

private:
    KCacheTextureHashKey m_imageKey;
    // Declared before m_hash for the same reason as in the texture key: the hash reads it.
    std::string m_plistPath;
    std::uint64_t m_hash;
};
