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

bool isKana(char32_t c) { return c >= 0x3041 && c <= 0x30FF; }
bool isKanji(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF); }
bool isJapanese(char32_t c) { return isKana(c) || isKanji(c) || (c >= 0x3000 && c <= 0x303F); }

constexpr char32_t kPhraseEnds[] = {U'、', U'。', U'！', U'？', U'　', U'…', U'」', U'』', U'）'};
// Particles that end a phrase when they follow a word in kanji or katakana ("話を",
// "ストーリーは", "今日も"); after kana they may be part of a word.
constexpr char32_t kParticles[] = {U'は', U'が', U'を', U'も', U'へ'};

bool isHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }

// Whether a Japanese phrase ends after text[i].
bool endsPhrase(std::u32string_view text, std::size_t i) {
    const char32_t c = text[i];
    const char32_t next = text[i + 1];
    if (!isJapanese(c) && !isJapanese(next)) return false;
    if (contains(kPhraseEnds, c) || c == U' ') return true;
    if (contains(kParticles, c) && i > 0 && isJapanese(text[i - 1]) && !isHiragana(text[i - 1])) {
        return true;
    }
    return isKana(c) && c != U'ー' && isKanji(next);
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
            const bool last = i + 1 == text.size();
            bool forbidden =
                contains(kNoBreakAfter, text[i]) || (!last && mustNotStartLine(text[i + 1]));
            if (forbidden) continue;
            breaks[i] = !last && endsPhrase(text, i) ? BreakAfter::Phrase : BreakAfter::May;
        }
    }
    return breaks;
}

}  // namespace eng
