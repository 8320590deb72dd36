/*
 * Converts text between UTF-8 and UTF-16 one code point at a time: each direction decodes a code
 * point, puts U+FFFD in place of a malformed one and encodes the result in the other form. The
 * decoder moves its index forward on every path, which is what ends the loop in fromUtf8. Bad
 * input is not reported to the caller.
 */
#include "framework/jni/KUtf16.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

struct Lead {
    int length = 0;  // 0 for a byte that can't start a sequence
    char32_t bits = 0;
    char32_t smallest = 0;  // below it the sequence is an overlong form
};

Lead classify(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return {2, lead & 0x1Fu, 0x80};
    if ((lead & 0xF0) == 0xE0) return {3, lead & 0x0Fu, 0x800};
    if ((lead & 0xF8) == 0xF0) return {4, lead & 0x07u, 0x10000};
    return {};
}

// One code point from the front of text; advances by the bytes it used (one for a bad byte).
char32_t decodeUtf8(std::string_view text, std::size_t& at) {
    const auto first = static_cast<unsigned char>(text[at]);
    if (first < 0x80) {
        ++at;
        return first;
    }
    const Lead lead = classify(first);
    // A sequence cut off by the end of the text is caught here, before the loop below could read
    // past it.
    if (lead.length == 0 || at + lead.length > text.size()) {
        ++at;
        return kReplacement;
    }
    char32_t c = lead.bits;
    for (int i = 1; i < lead.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) {
            // Stepping over the lead byte alone lets the byte that broke the sequence be decoded
            // afresh: E2 41 gives U+FFFD, then "A".
            ++at;
            return kReplacement;
        }
        c = (c << 6) | (byte & 0x3F);
    }
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, so it is refused.
    if (c < lead.smallest || c > 0x10FFFF || isSurrogate(c)) {
        ++at;
        return kReplacement;
    }
    at += lead.length;
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::u16string KUtf16::fromUtf8(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: a byte yields at most one unit, and four bytes yield two.
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = decodeUtf8(utf8, at);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // U+1F600 less 0x10000 is 0xF600: the top ten bits, 0x3D, give D83D and the low ten,
            // 0x200, give DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string KUtf16::toUtf8(std::u16string_view utf16) {
    std::string out;
    // Three bytes per unit is the worst case; a surrogate pair needs four for its two units.
    out.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (isSurrogate(c)) {
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}
