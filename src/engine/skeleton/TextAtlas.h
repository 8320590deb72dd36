#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A skeleton's text atlas: pages (pictures beside the atlas file) and named regions on them,
// in pixels from the page's top left.
struct TextAtlas {
    struct Page {
        std::string path;  // asset-relative
        int width = 0;
        int height = 0;
    };
    struct Region {
        std::string name;
        int page = 0;
        int x = 0, y = 0, width = 0, height = 0;
    };

    std::vector<Page> pages;
    std::vector<Region> regions;

    const Region* findRegion(std::string_view name) const;

    // Nothing (and why, in error) when the text is malformed. Page files are taken relative to
    // folder ("skeleton/").
    static std::optional<TextAtlas> parse(std::string_view text, const std::string& folder,
                                          std::string& error);
};

}  // namespace eng
