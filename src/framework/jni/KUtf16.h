#pragma once

#include <string>
#include <string_view>

// Text between the game's UTF-8 and Java's UTF-16. Java's own "modified UTF-8" differs from
// UTF-8 for characters beyond the basic plane (emoji) and for NUL, so texts cross as UTF-16.
// Malformed input becomes U+FFFD, one for each bad byte or lone surrogate.
struct KUtf16 {
    static std::u16string fromUtf8(std::string_view utf8);
    static std::string toUtf8(std::u16string_view utf16);
};
