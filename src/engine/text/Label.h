#pragma once

#include <memory>
#include <string>

#include "engine/base/Object.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace eng {

class Font;

// A text in the system font, set in an optional box and drawn as one quad of its own texture.
// It anchors at its centre; its content size is the box, or the text's extent where the box
// leaves a side open. The text is laid out at once and rasterised when next drawn, at the
// frame's pixel density. Text too long for its box is set smaller until it fits.
class Label : public Node {
public:
    // An empty font name is the system font; another names a font file (in the assets folder).
    static Label* create(const std::string& text, const std::string& fontName, float size);
    static Label* create(const std::string& text, const std::string& fontName, float size, Size box,
                         HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);
    bool init(const std::string& text, const std::string& fontName, float size, Size box,
              HAlign hAlign, VAlign vAlign);

    void setString(const std::string& text);
    const std::string& string() const { return m_text; }
    void setFontSize(float size);
    float fontSize() const { return m_style.size; }
    // A side of 0 is left to the text (no wrapping, or as many lines as it takes).
    void setDimensions(Size box);
    Size dimensions() const { return m_style.box; }
    void setAlignment(HAlign hAlign, VAlign vAlign);
    HAlign hAlignment() const { return m_style.hAlign; }
    VAlign vAlignment() const { return m_style.vAlign; }

    // What the layout did: the size used, whether it shrank, characters without a glyph.
    const TextLayout& layout() const { return m_layout; }
    float usedFontSize() const { return m_layout.size; }
    bool didShrink() const { return m_layout.shrank; }
    const std::u32string& missingCharacters() const { return m_layout.missing; }
    // The texture at the frame's present density, rasterised when out of date; null while the
    // text draws nothing.
    Texture* texture();
    // Where that texture lies in node space.
    Rect textureRect() const { return m_textureRect; }

    void draw(DrawList& out, const Affine& toWorld) override;

private:
    void relayout();

    std::string m_text;
    TextStyle m_style;
    std::shared_ptr<Font> m_font;
    TextLayout m_layout;
    Ref<Texture> m_texture;
    Rect m_textureRect;
    float m_rasterDensity = 0;  // 0: to be rasterised
};

}  // namespace eng
