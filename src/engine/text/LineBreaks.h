#pragma once

#include <string_view>
#include <vector>

namespace eng {

// What may follow each character of a text when it is wrapped.
enum class BreakAfter : char {
    Must,  // a line ends here ("\n", and the end of the text)
    May,
    Phrase,  // may, and a Japanese phrase ends here: a line reads best broken here
    Never,
};

// The break opportunities of a text: English breaks at spaces and after hyphens, Japanese
// between characters, but never before small kana, the long vowel mark or closing punctuation,
// and never after opening brackets. A Japanese phrase ends after punctuation and spaces, and
// where kana give way to a kanji (a particle or an ending, then the next word).
std::vector<BreakAfter> findLineBreaks(std::u32string_view text);

// Characters that end a line without being drawn.
bool isLineEnd(char32_t c);

}  // namespace eng
