/*
 * Decodes in one forward pass: the lead byte gives the length and first bits, continuation bytes
 * add six bits each, and the result is checked before it is appended. Each round consumes at least
 * one byte, so the loop ends for any input.
 */
#include "engine/text/Utf8.h"

namespace eng {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the sequence that a lead byte opens, and the smallest code point it may encode.
struct Lead {
    int length;
    char32_t bits;
    char32_t minimum;
};

Lead lead(unsigned char byte) {
    if (byte < 0x80) return {1, byte, 0};
    if ((byte & 0xE0) == 0xC0) return {2, char32_t(byte & 0x1F), 0x80};
    if ((byte & 0xF0) == 0xE0) return {3, char32_t(byte & 0x0F), 0x800};
    if ((byte & 0xF8) == 0xF0) return {4, char32_t(byte & 0x07), 0x10000};
    return {0, 0, 0};
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        Lead l = lead(static_cast<unsigned char>(text[i]));
        if (l.length == 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t c = l.bits;
        int taken = 1;
        // Stops before a byte that is no continuation, leaving it to open the next sequence: E2 82
        // 41 gives U+FFFD, then 'A'.
        while (taken < l.length && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        // C0 AF decodes to 0x2F, below the minimum 0x80, so it is overlong.
        bool bad =
            taken < l.length || c < l.minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF);
        out.push_back(bad ? kReplacement : c);
        i += taken;
    }
    return out;
}

}  // namespace eng
