/*
 * Settles the game's language on first use, from the host's environment unless one was set before,
 * and derives the picture names that go with it.
 */
#include "engine/system/Language.h"

#include <cstdlib>
#include <cstring>
#include <optional>

namespace eng {

namespace {

constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

int hostLanguage() {
    for (const char* name : kLocaleVariables) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        // The first variable that isn't empty decides alone: LC_ALL=en_US with LANG=ja_JP gives
        // English.
        return std::strncmp(value, "ja", 2) == 0 ? Language::kJapanese : Language::kEnglish;
    }
    return Language::kEnglish;
}

std::optional<int> g_code;

}  // namespace

int Language::current() {
    if (!g_code) g_code = hostLanguage();
    return *g_code;
}

void Language::set(int code) { g_code = code; }

std::string Language::assetForLanguage(std::string_view path) {
    return isJapanese() ? std::string(path) : englishTwin(path);
}

std::string Language::englishTwin(std::string_view path) {
    std::size_t slash = path.rfind('/');
    std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "a.b/c" becomes "a.b/c_e".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return std::string(path) + "_e";
    }
    return std::string(path.substr(0, dot)) + "_e" + std::string(path.substr(dot));
}

}  // namespace eng
