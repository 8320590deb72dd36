#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace eng {

// A bitmap font's description, read from a .fnt file (see docs/content.md): where each glyph
// lies on the page picture and how the pen moves. The page itself goes through the texture
// cache, so that the font's description outlives a cache purge without holding the picture.
class BitmapFont {
public:
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;  // pixels on the page, from its top left
        int xOffset = 0, yOffset = 0;             // from the pen's top left
        int xAdvance = 0;
    };

    // The font in a file, parsed once and cached by path; null and a log line when the file is
    // missing or holds no font. Broken records are skipped, with one log line for the file.
    static std::shared_ptr<const BitmapFont> load(const std::string& path);
    static void clearCache();
    // Reads a font from the text of a .fnt file; `name` is for the log.
    static std::shared_ptr<const BitmapFont> parse(const std::string& text,
                                                   const std::string& name);

    int size() const { return m_size; }
    int lineHeight() const { return m_lineHeight; }
    int base() const { return m_base; }
    const std::string& path() const { return m_path; }
    // The page picture's asset path: the file beside the .fnt file.
    const std::string& pagePath() const { return m_pagePath; }
    const Glyph* glyph(char32_t character) const;
    int kerning(char32_t first, char32_t second) const;
    std::size_t glyphCount() const { return m_glyphs.size(); }

private:
    static std::shared_ptr<BitmapFont> read(const std::string& text, const std::string& name);
    bool readRecord(const std::string& line);

    std::string m_path;
    int m_size = 0;
    int m_lineHeight = 0;
    int m_base = 0;
    std::string m_pagePath;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, int> m_kerning;
};

}  // namespace eng
