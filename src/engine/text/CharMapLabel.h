#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextQuads.h"

namespace eng {

// A text drawn from a picture of equal cells holding consecutive characters from `firstChar`,
// left to right and then down (a digit strip "0123456789", say). Every character takes one
// cell; one that the picture lacks leaves its cell empty and is counted. It anchors at its
// lower left and takes the size of its text.
class CharMapLabel : public Node {
public:
    static CharMapLabel* create(const std::string& text, const std::string& imagePath,
                                int cellWidth, int cellHeight, char32_t firstChar);
    bool init(const std::string& text, const std::string& imagePath, int cellWidth, int cellHeight,
              char32_t firstChar);

    void setString(const std::string& text);
    const std::string& string() const { return m_text; }
    std::size_t missingGlyphCount() const { return m_missing; }
    const std::vector<GlyphQuad>& glyphQuads() const { return m_quads; }
    Texture* texture() const { return m_map; }

    void draw(DrawList& out, const Affine& toWorld) override;

private:
    void relayout();

    std::string m_text;
    Ref<Texture> m_map;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    char32_t m_firstChar = 0;
    std::vector<GlyphQuad> m_quads;
    std::size_t m_missing = 0;
};

}  // namespace eng
