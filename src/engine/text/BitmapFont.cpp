/*
 * Turns the text of a .fnt file into glyph and kerning tables. load fetches the file, read goes
 * through its lines, and readRecord splits each into fields and stores what passes its checks;
 * only a finished font enters the cache. parse takes the same road from text in memory, but
 * without the cache and with the page name left as written.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace eng {

namespace {

constexpr int kMaxCodePoint = 0x10FFFF;
// The limit also keeps sums such as x + width far inside the range of int.
constexpr int kMaxPixels = 1 << 16;  // no page is this large: a bigger number is garbage

// A record's key=value fields; a value may be quoted to hold spaces.
class Fields {
public:
    // The first word is the record's kind, the rest its fields. Both are kept as views into the
    // line, which must outlive this object.
    explicit Fields(std::string_view line) {
        std::size_t i = 0;
        auto skipSpaces = [&] {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        };
        skipSpaces();
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        m_kind = line.substr(0, i);
        while (true) {
            skipSpaces();
            if (i >= line.size()) break;
            std::size_t keyStart = i;
            while (i < line.size() && line[i] != '=' && line[i] != ' ') ++i;
            std::string_view key = line.substr(keyStart, i - keyStart);
            // A word without "=" is kept as a key with an empty value.
            std::string_view value;
            if (i < line.size() && line[i] == '=') {
                ++i;
                bool quoted = i < line.size() && line[i] == '"';
                // quoted counts as 1 here and steps over the opening quote: page="my font.png"
                // gives my font.png, and the closing quote is skipped below.
                std::size_t valueStart = i + quoted;
                i = valueStart;
                while (i < line.size() && (quoted ? line[i] != '"' : line[i] != ' ')) ++i;
                value = line.substr(valueStart, i - valueStart);
                if (quoted && i < line.size()) ++i;
            }
            m_fields.emplace_back(key, value);
        }
    }

    std::string_view kind() const { return m_kind; }
    bool text(std::string_view key, std::string& out) const {
        // With a repeated key the first field wins.
        for (const auto& [k, v] : m_fields) {
            if (k == key) return out.assign(v), true;
        }
        return false;
    }
    // False when the field is absent, not a whole number, or outside [low, high].
    bool number(std::string_view key, int& out, int low, int high) const {
        std::string value;
        if (!text(key, value)) return false;
        int parsed = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        // from_chars stops at the first character that doesn't fit, so "12px" is caught by the end
        // check; a number too large for int comes back as an error.
        if (error != std::errc() || end != value.data() + value.size()) return false;
        if (parsed < low || parsed > high) return false;
        // out changes only on success, so the caller's default survives a bad field.
        out = parsed;
        return true;
    }

private:
    std::string_view m_kind;
    std::vector<std::pair<std::string_view, std::string_view>> m_fields;
};

std::map<std::string, std::shared_ptr<const BitmapFont>>& cache() {
    static std::map<std::string, std::shared_ptr<const BitmapFont>> fonts;
    return fonts;
}

std::string besideFile(const std::string& path, const std::string& file) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? file : path.substr(0, slash + 1) + file;
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& path) {
    // The path as given is the key, so two spellings of one file make two entries. Failures aren't
    // cached, and the next load tries again.
    if (auto it = cache().find(path); it != cache().end()) return it->second;
    auto bytes = Files::readAll(path);
    if (!bytes) {
        log("text: can't read the bitmap font %s", path.c_str());
        return nullptr;
    }
    auto font = read(std::string(bytes->begin(), bytes->end()), path);
    if (!font) return nullptr;
    // The file names its page relative to itself: "font/a.fnt" with the page "b.png" gives
    // "font/b.png".
    font->m_pagePath = besideFile(path, font->m_pagePath);
    cache()[path] = font;
    return font;
}

// Whoever still holds a font keeps it; only the cache's share goes.
void BitmapFont::clearCache() { cache().clear(); }

std::shared_ptr<const BitmapFont> BitmapFont::parse(const std::string& text,
                                                    const std::string& name) {
    return read(text, name);
}

std::shared_ptr<BitmapFont> BitmapFont::read(const std::string& text, const std::string& name) {
    auto font = std::make_shared<BitmapFont>();
    font->m_path = name;
    std::istringstream lines(text);
    std::string line;
    int broken = 0;
    while (std::getline(lines, line)) {
        if (!font->readRecord(line)) ++broken;
    }
    // A page name and a line height are what a font can't do without. size and base may stay 0,
    // and a font with no glyphs passes.
    if (font->m_pagePath.empty() || font->m_lineHeight <= 0) {
        log("text: %s is not a bitmap font", name.c_str());
        return nullptr;
    }
    if (broken > 0) log("text: skipped %d broken records in %s", broken, name.c_str());
    return font;
}

bool BitmapFont::readRecord(const std::string& line) {
    Fields fields(line);
    if (fields.kind() == "font") {
        fields.number("size", m_size, 0, kMaxPixels);
        fields.number("base", m_base, 0, kMaxPixels);
        return fields.number("lineHeight", m_lineHeight, 1, kMaxPixels) &&
               fields.text("page", m_pagePath) && !m_pagePath.empty();
    }
    if (fields.kind() == "char") {
        int id = 0;
        Glyph g;
        bool whole = fields.number("id", id, 0, kMaxCodePoint) &&
                     fields.number("x", g.x, 0, kMaxPixels) &&
                     fields.number("y", g.y, 0, kMaxPixels) &&
                     fields.number("width", g.width, 0, kMaxPixels) &&
                     fields.number("height", g.height, 0, kMaxPixels) &&
                     fields.number("xoffset", g.xOffset, -kMaxPixels, kMaxPixels) &&
                     fields.number("yoffset", g.yOffset, -kMaxPixels, kMaxPixels) &&
                     fields.number("xadvance", g.xAdvance, -kMaxPixels, kMaxPixels);
        // One bad field drops the whole glyph, so none is stored half-filled; a repeated id
        // replaces the earlier glyph.
        if (whole) m_glyphs[char32_t(id)] = g;
        return whole;
    }
    if (fields.kind() == "kern") {
        int first = 0, second = 0, amount = 0;
        bool whole = fields.number("first", first, 0, kMaxCodePoint) &&
                     fields.number("second", second, 0, kMaxCodePoint) &&
                     fields.number("amount", amount, -kMaxPixels, kMaxPixels);
        // The order of the pair counts: "AV" and "VA" have separate amounts.
        if (whole) m_kerning[{char32_t(first), char32_t(second)}] = amount;
        return whole;
    }
    // Blank lines are fine; any other record is not ours.
    return fields.kind().empty();
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    auto it = m_glyphs.find(character);
    return it == m_glyphs.end() ? nullptr : &it->second;
}

int BitmapFont::kerning(char32_t first, char32_t second) const {
    auto it = m_kerning.find({first, second});
    return it == m_kerning.end() ? 0 : it->second;
}

}  // namespace eng
