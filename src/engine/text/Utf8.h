#pragma once

#include <string>
#include <string_view>

namespace eng {

// Decodes UTF-8 into code points; a malformed or overlong sequence becomes U+FFFD, so that any
// bytes lay out without reading past the end.
std::u32string decodeUtf8(std::string_view text);

}  // namespace eng
