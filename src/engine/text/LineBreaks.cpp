#include "engine/text/LineBreaks.h"

#include <linebreak.h>

#include <algorithm>
#include <iterator>

namespace eng {

namespace {

// Japanese characters that must not begin a line; the line-breaking library lets some of them.
constexpr char32_t kNoBreakBefore[] = {
    U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ゎ', U'ゕ', U'ゖ',
    U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'ヮ', U'ヵ', U'ヶ',
    U'ー', U'ｰ',  U'。', U'、', U'」', U'』', U'）', U'！', U'？', U'】', U'〉', U'》',
    U'〕', U'，', U'．', U'・', U'：', U'；', U'…',  U'ゝ', U'ゞ', U'ヽ', U'ヾ', U'々',
};
// Small katakana of the phonetic extensions and of the half-width forms.
constexpr char32_t kSmallKanaRanges[][2] = {{0x31F0, 0x31FF}, {0xFF67, 0xFF6F}};
// Opening brackets, which must not end a line.
constexpr char32_t kNoBreakAfter[] = {U'「', U'『', U'（', U'【', U'〈', U'《', U'〔'};

bool contains(const auto& table, char32_t c) {
    return std::find(std::begin(table), std::end(table), c) != std::end(table);
}

bool mustNotStartLine(char32_t c) {
    if (contains(kNoBreakBefore, c)) return true;
    return std::any_of(std::begin(kSmallKanaRanges), std::end(kSmallKanaRanges),
                       [c](const auto& range) { return c >= range[0] && c <= range[1]; });
}

}  // namespace

bool isLineEnd(char32_t c) {
    return c == U'\n' || c == U'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 ||
           c == 0x2029;
}

std::vector<BreakAfter> findLineBreaks(std::u32string_view text) {
    static const bool ready = (init_linebreak(), true);
    (void)ready;
    std::vector<char> raw(text.size());
    if (!text.empty()) {
        static_assert(sizeof(utf32_t) == sizeof(char32_t));
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr,
                             raw.data());
    }
    std::vector<BreakAfter> breaks(text.size(), BreakAfter::Never);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (raw[i] == LINEBREAK_MUSTBREAK) {
            breaks[i] = BreakAfter::Must;
        } else if (raw[i] == LINEBREAK_ALLOWBREAK) {
            bool forbidden = contains(kNoBreakAfter, text[i]) ||
                             (i + 1 < text.size() && mustNotStartLine(text[i + 1]));
            breaks[i] = forbidden ? BreakAfter::Never : BreakAfter::May;
        }
    }
    return breaks;
}

}  // namespace eng
