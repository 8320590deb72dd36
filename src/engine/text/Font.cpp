/*
 * Reads typefaces through FreeType and answers in two scales: metrics, advances and kerning in
 * unscaled font units, coverage bitmaps in pixels. load fills a cache by path that shares
 * ownership of each font with its users, and glyph keeps its own cache by character inside the
 * font. The glyph index that glyph returns is what kerning and render take. glyph and render both
 * load into the face's single glyph slot, so each copies what it needs out before returning.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace eng {

namespace {

constexpr const char* kSystemFontAsset = "font/RocknRollOne-Regular.ttf";
constexpr const char* kInstalledSystemFont =
    "/usr/share/fonts/truetype/rocknroll/RocknRollOne-Regular.ttf";
constexpr float kSubpixelUnits = 64;  // FreeType's 26.6 fixed point

// Started once, on first use; a failed start is not tried again, and load then finds null here and
// gives up.
FT_Library library() {
    static FT_Library ft = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) log("text: FreeType won't start");
        return made;
    }();
    return ft;
}

std::map<std::string, std::shared_ptr<Font>>& cache() {
    static std::map<std::string, std::shared_ptr<Font>> fonts;
    return fonts;
}

}  // namespace

struct Font::Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

// Defined here because unique_ptr needs the complete Face to delete it. Members go in reverse
// order of declaration, so the face is closed before the bytes it reads from are freed.
Font::~Font() = default;

std::shared_ptr<Font> Font::load(const std::string& path) {
    // Only fonts that loaded fully are in the cache, so a path that failed is read again at the
    // next call.
    if (auto it = cache().find(path); it != cache().end()) return it->second;
    std::shared_ptr<Font> font(new Font);
    font->m_path = path;
    auto bytes = Files::readAll(path);
    if (!bytes || bytes->empty()) {
        log("text: can't read the font %s", path.c_str());
        return nullptr;
    }
    // FreeType does not copy a memory font, so the bytes move into the Font first and must not
    // change while the face is open.
    font->m_bytes = std::move(*bytes);
    FT_Library ft = library();
    FT_Face face = nullptr;
    if (!ft || FT_New_Memory_Face(ft, font->m_bytes.data(), FT_Long(font->m_bytes.size()), 0,
                                  &face) != 0) {
        log("text: %s is not a usable font", path.c_str());
        return nullptr;
    }
    // Owned from here on, so the early return below closes the face too.
    font->m_face = std::make_unique<Face>();
    font->m_face->face = face;
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        log("text: %s is not a usable font", path.c_str());
        return nullptr;
    }
    font->m_unitsPerEm = face->units_per_EM;
    font->m_ascender = face->ascender;
    font->m_descender = face->descender;
    // The line is never lower than ascender to descender: with height 1000, ascender 900 and
    // descender -300 it becomes 1200.
    font->m_lineHeight = std::max<int>(face->height, face->ascender - face->descender);
    font->m_hasKerning = FT_HAS_KERNING(face);
    cache()[path] = font;
    return font;
}

std::shared_ptr<Font> Font::system() { return load(systemFontPath()); }

void Font::clearCache() { cache().clear(); }

Font::Glyph Font::glyph(char32_t character) {
    if (auto it = m_glyphs.find(character); it != m_glyphs.end()) return it->second;
    FT_Face face = m_face->face;
    Glyph glyph;
    glyph.index = FT_Get_Char_Index(face, character);
    if (glyph.index != 0) {
        // Unscaled loading gives the advance in font units and doesn't depend on the size that
        // render last set.
        if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0) {
            glyph.advance = int(face->glyph->advance.x);
        } else {
            glyph.index = 0;  // a broken glyph counts as missing
        }
    }
    // Missing characters are stored as well, with index 0, so they are looked up only once.
    m_glyphs[character] = glyph;
    return glyph;
}

int Font::kerning(std::uint32_t left, std::uint32_t right) const {
    if (!m_hasKerning || left == 0 || right == 0) return 0;
    FT_Vector delta{};
    if (FT_Get_Kerning(m_face->face, left, right, FT_KERNING_UNSCALED, &delta) != 0) return 0;
    return int(delta.x);
}

bool Font::render(std::uint32_t index, float pixelsPerEm, float shiftX, GlyphBitmap& out) {
    FT_Face face = m_face->face;
    // At 72 dpi a point is a pixel, so 24.5 pixels per em is passed as 24.5 * 64 = 1568.
    if (FT_Set_Char_Size(face, 0, FT_F26Dot6(std::lround(pixelsPerEm * kSubpixelUnits)), 72, 72) !=
            0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return false;
    }
    // The shift has to come before rendering, while the glyph is still an outline; 0.25 pixels
    // moves it 16 units.
    FT_Outline_Translate(&face->glyph->outline, FT_Pos(std::lround(shiftX * kSubpixelUnits)), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    out.width = int(bitmap.width);
    out.height = int(bitmap.rows);
    out.coverage.resize(std::size_t(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        // A negative pitch means the rows are stored from the bottom up: of 3 rows, the top one
        // starts 2 rows into the buffer. Copying row by row also drops the padding that pitch may
        // include.
        const unsigned char* src = bitmap.pitch >= 0
                                       ? bitmap.buffer + row * bitmap.pitch
                                       : bitmap.buffer + (out.height - 1 - row) * -bitmap.pitch;
        std::copy(src, src + out.width, out.coverage.begin() + std::size_t(row) * out.width);
    }
    return true;
}

std::string systemFontPath() {
    return Files::exists(kSystemFontAsset) ? Files::assetPath(kSystemFontAsset)
                                           : kInstalledSystemFont;
}

}  // namespace eng
