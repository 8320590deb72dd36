#pragma once

#include <string>

#include "engine/system/Language.h"

// A picture sheet of one language: "stem.png" with "stem.plist" in Japanese, "stem_e.png" with
// "stem_e.plist" otherwise.
struct MyLanguageAtlas {
    explicit MyLanguageAtlas(const char* stem, int language = eng::Language::current());
    std::string image;
    std::string plist;
};
