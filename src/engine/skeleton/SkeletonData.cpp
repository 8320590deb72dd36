/*
 * Looks up and loads skeleton data: cached answers from one map for the whole program and falls
 * back on load, which reads both files whole and hands their text to parse. The find functions
 * search the loaded lists by name from front to back, giving -1 or null when nothing matches.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace eng {

namespace {

using CacheKey = std::tuple<std::string, std::string, float>;

std::map<CacheKey, Ref<SkeletonData>>& cache() {
    static std::map<CacheKey, Ref<SkeletonData>> entries;
    return entries;
}

template <class T>
int indexOf(const std::vector<T>& items, std::string_view name) {
    auto found =
        std::find_if(items.begin(), items.end(), [&](const T& t) { return t.name == name; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

SkeletonData* SkeletonData::cached(const std::string& jsonPath, const std::string& atlasPath,
                                   float scale) {
    // Paths are compared as spelled and the scale exactly, so one skeleton at scales 1 and 0.5
    // makes two entries: parsing works the scale into places and sizes.
    CacheKey key{jsonPath, atlasPath, scale};
    auto found = cache().find(key);
    if (found != cache().end()) return found->second;
    SkeletonData* data = load(jsonPath, atlasPath, scale);
    if (data) cache().emplace(std::move(key), data);
    return data;
}

SkeletonData* SkeletonData::load(const std::string& jsonPath, const std::string& atlasPath,
                                 float scale) {
    auto json = Files::readAll(jsonPath);
    if (!json) {
        log("skeleton: can't read %s", jsonPath.c_str());
        return nullptr;
    }
    auto atlas = Files::readAll(atlasPath);
    if (!atlas) {
        log("skeleton: can't read %s", atlasPath.c_str());
        return nullptr;
    }
    // The views borrow the bytes without copying them, so json and atlas must stay alive until
    // parse returns.
    auto view = [](const std::vector<std::uint8_t>& bytes) {
        return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    return parse(view(*json), view(*atlas), scale, jsonPath, atlasPath);
}

void SkeletonData::clearCache() { cache().clear(); }

int SkeletonData::findBone(std::string_view name) const { return indexOf(bones, name); }

int SkeletonData::findSlot(std::string_view name) const { return indexOf(slots, name); }

const Skin* SkeletonData::findSkin(std::string_view name) const {
    int index = indexOf(skins, name);
    // Points into the vector, so it holds only until skins grows or is destroyed.
    return index < 0 ? nullptr : &skins[static_cast<std::size_t>(index)];
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    int index = indexOf(animations, name);
    return index < 0 ? nullptr : &animations[static_cast<std::size_t>(index)];
}

}  // namespace eng
