#pragma once

#include <string>
#include <string_view>

namespace eng {

// One text in both of the game's languages.
struct TextPair {
    const char* ja = "";
    const char* en = "";
};

// The device language. The game knows two: Japanese (code 9) and English, which stands for every
// other language. Texts and the pictures that carry text are chosen here, one way for both.
class Language {
public:
    static constexpr int kEnglish = 0;
    static constexpr int kJapanese = 9;

    // Starts from the host's locale (LC_ALL, LC_MESSAGES, LANG: "ja…" is Japanese).
    static int current();
    static void set(int code);
    static bool isJapanese() { return current() == kJapanese; }

    template <class T>
    static const T& pick(const T& ja, const T& en) {
        return isJapanese() ? ja : en;
    }
    static const char* pick(const char* ja, const char* en) { return isJapanese() ? ja : en; }
    static const char* pick(const TextPair& text) { return pick(text.ja, text.en); }

    // A picture's English twin: "image/x.png" becomes "image/x_e.png" unless the language is
    // Japanese.
    static std::string assetForLanguage(std::string_view path);
    static std::string englishTwin(std::string_view path);
};

}  // namespace eng
