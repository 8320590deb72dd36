/*
 * Sets a text from a picture cut into equal cells and draws it as one textured quad per character
 * found. init checks the cell size and gets the texture, then relayout builds the quads, the count
 * of missing characters and the content size; setString runs it again. draw only hands the stored
 * quads on with the node's present tint, so a colour change needs no new layout.
 */
#include "engine/text/CharMapLabel.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Utf8.h"

namespace eng {

CharMapLabel* CharMapLabel::create(const std::string& text, const std::string& imagePath,
                                   int cellWidth, int cellHeight, char32_t firstChar) {
    return eng::create<CharMapLabel>(text, imagePath, cellWidth, cellHeight, firstChar);
}

bool CharMapLabel::init(const std::string& text, const std::string& imagePath, int cellWidth,
                        int cellHeight, char32_t firstChar) {
    // relayout divides by both sizes, so zero must be turned away before it runs.
    if (cellWidth <= 0 || cellHeight <= 0) {
        log("text: cells of %d x %d for %s", cellWidth, cellHeight, imagePath.c_str());
        return false;
    }
    if (!Node::init()) return false;
    m_map = TextureCache::shared().add(imagePath);
    if (!m_map) return false;
    m_text = text;
    m_cellWidth = cellWidth;
    m_cellHeight = cellHeight;
    m_firstChar = firstChar;
    setAnchorPoint({0, 0});
    relayout();
    return true;
}

void CharMapLabel::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    relayout();
}

void CharMapLabel::relayout() {
    const int columns = m_map->pixelWidth() / m_cellWidth;
    const int cells = columns * (m_map->pixelHeight() / m_cellHeight);
    m_quads.clear();
    m_missing = 0;
    float pen = 0;
    const float w = float(m_cellWidth), h = float(m_cellHeight);
    for (char32_t c : decodeUtf8(m_text)) {
        // With 10 columns and a first character of '0', '7' is cell 7: column 7, row 0. A picture
        // smaller than one cell gives 0 cells, so no character gets as far as dividing by columns.
        if (c >= m_firstChar && c - m_firstChar < char32_t(cells)) {
            const int cell = int(c - m_firstChar);
            const int row = cell / columns;
            m_quads.push_back({{pen, 0, w, h}, {float(cell % columns) * w, float(row) * h, w, h}});
        } else {
            ++m_missing;
        }
        pen += w;
    }
    setContentSize({pen, h});
}

void CharMapLabel::draw(DrawList& out, const Affine& toWorld) {
    addTextQuads(out, m_map, toWorld, m_quads, tintColor(displayedColor(), displayedOpacity()));
}

}  // namespace eng
