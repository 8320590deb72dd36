/*
 * Builds a sheet's two file names from a stem and a language and has the cache load them, as a
 * batch node or as frames known by name.
 */
#include "ui/system/MyLanguageAtlas.h"

#include "framework/cache/KCacheLocalManager.h"

MyLanguageAtlas::MyLanguageAtlas(const char* stem, int language) {
    const std::string base = std::string(stem) + (language == eng::Language::kJapanese ? "" : "_e");
    image = base + ".png";
    plist = base + ".plist";
}

eng::SpriteBatch* MyLanguageAtlas::batch(KCacheLocalManager& cache) const {
    return cache.createSpriteBatchNode(image.c_str(), plist.c_str());
}

bool MyLanguageAtlas::load(KCacheLocalManager& cache) const {
    return !cache.loadTextureAtlas(image.c_str(), plist.c_str()).expired();
}
