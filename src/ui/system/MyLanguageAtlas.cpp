#include "ui/system/MyLanguageAtlas.h"

MyLanguageAtlas::MyLanguageAtlas(const char* stem, int language) {
    const std::string base = std::string(stem) + (language == eng::Language::kJapanese ? "" : "_e");
    image = base + ".png";
    plist = base + ".plist";
}
