#pragma once

#include <string>

#include "engine/system/Language.h"

class KCacheLocalManager;

namespace eng {
class SpriteBatch;
}

// A picture sheet of one language: "stem.png" with "stem.plist" in Japanese, "stem_e.png" with
// "stem_e.plist" otherwise.
struct MyLanguageAtlas {
    explicit MyLanguageAtlas(const char* stem, int language = eng::Language::current());

    // The sheet counted by the cache as a batch node of its frames; null when it can't be read.
    eng::SpriteBatch* batch(KCacheLocalManager& cache) const;
    // The sheet counted by the cache, its frames known by name; false when it can't be read.
    bool load(KCacheLocalManager& cache) const;

    std::string image;
    std::string plist;
};
