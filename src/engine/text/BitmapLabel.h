#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextQuads.h"

namespace eng {

class BitmapFont;

// A text in a bitmap font (.fnt): white glyphs of the font's page, tinted by the node's colour.
// It anchors at its centre and takes the size of its text: the widest line by the line height
// times the lines. Characters the font lacks are skipped and counted.
class BitmapLabel : public Node {
public:
    // A width above 0 makes the label at least that wide, its lines aligned inside it.
    static BitmapLabel* create(const std::string& text, const std::string& fontPath,
                               float width = 0, HAlign align = HAlign::Left);
    bool init(const std::string& text, const std::string& fontPath, float width, HAlign align);

    void setString(const std::string& text);
    const std::string& string() const { return m_text; }
    // Characters of the present text that were left out: not in the font, or off its page.
    std::size_t missingGlyphCount() const { return m_missing; }
    const std::vector<GlyphQuad>& glyphQuads() const { return m_quads; }
    Texture* texture() const { return m_page; }

    void draw(DrawList& out, const Affine& toWorld) override;

private:
    void relayout();

    std::string m_text;
    std::shared_ptr<const BitmapFont> m_font;
    Ref<Texture> m_page;
    float m_width = 0;
    HAlign m_align = HAlign::Left;
    std::vector<GlyphQuad> m_quads;
    std::size_t m_missing = 0;
};

}  // namespace eng
