/*
 * Reads an atlas from text, one record to a line, and looks regions up by name. A region belongs
 * to the page record last read before it, so the order of lines matters. The first bad line ends
 * the parse with its number in the error, and nothing read so far is returned.
 */
#include "engine/skeleton/TextAtlas.h"

#include <charconv>

namespace eng {

namespace {

// Splits a line at runs of spaces and tabs.
std::vector<std::string_view> fields(std::string_view line) {
    // The pieces are views into the line, valid only while its text lives. A carriage return also
    // separates, so files with Windows line ends read the same.
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        std::size_t end = line.find_first_of(" \t\r", start);
        if (end == std::string_view::npos) end = line.size();
        out.push_back(line.substr(start, end - start));
        at = end;
    }
    return out;
}

bool number(std::string_view text, int& out) {
    // The whole field must be a number: "12px" stops at the p and fails, as do "-1" and values too
    // large for an int.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 0;
}

}  // namespace

const TextAtlas::Region* TextAtlas::findRegion(std::string_view name) const {
    // With duplicate names the first one wins. The pointer goes stale if regions is changed.
    for (const Region& region : regions) {
        if (region.name == name) return &region;
    }
    return nullptr;
}

std::optional<TextAtlas> TextAtlas::parse(std::string_view text, const std::string& folder,
                                          std::string& error) {
    TextAtlas atlas;
    int lineNumber = 0;
    auto fail = [&](const char* why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    while (!text.empty()) {
        // Blank lines count too, so the number in an error matches the file.
        ++lineNumber;
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        std::vector<std::string_view> f = fields(line);
        if (f.empty()) continue;
        if (f[0] == "page") {
            Page page;
            // The field count is tested first, as the later tests index into f.
            if (f.size() != 4 || !number(f[2], page.width) || !number(f[3], page.height) ||
                page.width == 0 || page.height == 0) {
                return fail("a page is \"page <file> <width> <height>\"");
            }
            page.path = folder + std::string(f[1]);
            atlas.pages.push_back(std::move(page));
        } else if (f[0] == "region") {
            Region r;
            if (f.size() != 6 || !number(f[2], r.x) || !number(f[3], r.y) ||
                !number(f[4], r.width) || !number(f[5], r.height)) {
                return fail("a region is \"region <name> <x> <y> <width> <height>\"");
            }
            if (atlas.pages.empty()) return fail("a region before any page");
            r.name = std::string(f[1]);
            r.page = static_cast<int>(atlas.pages.size()) - 1;
            const Page& page = atlas.pages.back();
            // Added as long long, since two large ints could overflow. On a page 256 wide, x 200
            // with width 56 fits and 57 doesn't.
            if (static_cast<long long>(r.x) + r.width > page.width ||
                static_cast<long long>(r.y) + r.height > page.height) {
                return fail("a region reaches past its page");
            }
            atlas.regions.push_back(std::move(r));
        } else {
            return fail("unknown record");
        }
    }
    // Reached by empty or blank text, where no line is to blame.
    if (atlas.pages.empty()) {
        error = "no page";
        return std::nullopt;
    }
    return atlas;
}

}  // namespace eng
