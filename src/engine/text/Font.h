#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// Coverage of one glyph, rows from the top; left and top place it from the pen on the baseline
// (top grows upwards).
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// A scalable typeface read through FreeType. Layout works in font units, which scale linearly
// with the size, so that a text measures the same at every pixel density; only rasterising asks
// for a pixel size. A file is read once and shared by every label that names it.
class Font {
public:
    struct Glyph {
        std::uint32_t index = 0;  // 0: the font has no glyph for the character
        int advance = 0;          // font units
    };

    // The font in a file, cached by path; null and a log line when it can't be read or parsed.
    static std::shared_ptr<Font> load(const std::string& path);
    // The game's system font (see systemFontPath).
    static std::shared_ptr<Font> system();
    // Forgets every loaded font (labels keep theirs).
    static void clearCache();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return m_path; }
    int unitsPerEm() const { return m_unitsPerEm; }
    int ascender() const { return m_ascender; }
    int descender() const { return m_descender; }  // below the baseline: negative
    int lineHeight() const { return m_lineHeight; }

    Glyph glyph(char32_t character);
    int kerning(std::uint32_t left, std::uint32_t right) const;
    // The glyph at `pixelsPerEm`, its outline shifted right by `shiftX` pixels (0 to 1) so that
    // pens need not sit on whole pixels. False when the glyph can't be rendered.
    bool render(std::uint32_t index, float pixelsPerEm, float shiftX, GlyphBitmap& out);

private:
    struct Face;
    Font() = default;

    std::string m_path;
    std::vector<std::uint8_t> m_bytes;  // the face reads from these for as long as it lives
    std::unique_ptr<Face> m_face;
    int m_unitsPerEm = 1;
    int m_ascender = 0;
    int m_descender = 0;
    int m_lineHeight = 0;
    bool m_hasKerning = false;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

// Where the system font is: the copy in the assets folder's font/ when there is one, else the
// system's installed RocknRoll One. Every label finds it through here.
std::string systemFontPath();

}  // namespace eng
