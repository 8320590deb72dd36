/*
 * Lays a text out as soon as it or its style changes, but turns it into pixels only when its
 * texture is asked for. The setters return early when nothing changes; otherwise relayout renews
 * the layout and content size and marks the raster stale by setting its density to 0. draw goes
 * through texture(), which rasterises again when the mark or a new content scale calls for it.
 */
#include "engine/text/Label.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"
#include "engine/text/TextQuads.h"
#include "engine/text/TextRasterizer.h"
#include "engine/text/Utf8.h"

namespace eng {

namespace {

// Null only when the system font fails to load as well.
std::shared_ptr<Font> findFont(const std::string& name) {
    if (!name.empty()) {
        if (auto font = Font::load(name)) return font;
        log("text: using the system font for %s", name.c_str());
    }
    return Font::system();
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontName, float size) {
    return eng::create<Label>(text, fontName, size, Size{}, HAlign::Left, VAlign::Top);
}

Label* Label::create(const std::string& text, const std::string& fontName, float size, Size box,
                     HAlign hAlign, VAlign vAlign) {
    return eng::create<Label>(text, fontName, size, box, hAlign, vAlign);
}

bool Label::init(const std::string& text, const std::string& fontName, float size, Size box,
                 HAlign hAlign, VAlign vAlign) {
    // relayout dereferences the font, so init must fail here without one.
    m_font = findFont(fontName);
    if (!m_font || !Node::init()) return false;
    m_text = text;
    m_style = {size, box, hAlign, vAlign};
    setAnchorPoint({0.5f, 0.5f});
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    relayout();
}

void Label::setFontSize(float size) {
    if (size == m_style.size) return;
    m_style.size = size;
    relayout();
}

void Label::setDimensions(Size box) {
    if (box == m_style.box) return;
    m_style.box = box;
    relayout();
}

void Label::setAlignment(HAlign hAlign, VAlign vAlign) {
    if (hAlign == m_style.hAlign && vAlign == m_style.vAlign) return;
    m_style.hAlign = hAlign;
    m_style.vAlign = vAlign;
    relayout();
}

void Label::relayout() {
    m_layout = layoutText(*m_font, decodeUtf8(m_text), m_style);
    if (!m_layout.missing.empty()) {
        log("text: %zu characters of \"%s\" have no glyph in %s", m_layout.missing.size(),
            m_text.c_str(), m_font->path().c_str());
    }
    setContentSize(m_layout.frame);
    m_rasterDensity = 0;
}

Texture* Label::texture() {
    float density = Director::shared().contentScale();
    if (density == m_rasterDensity) return m_texture;
    // Noted before the result is known, so a text with nothing to draw is not rasterised again
    // each frame; the null texture is returned instead.
    m_rasterDensity = density;
    RasterizedText raster = rasterizeText(*m_font, m_layout, density);
    if (raster.image.empty()) {
        m_texture = nullptr;
        m_textureRect = {};
        return nullptr;
    }
    float height = contentSize().height;
    // The raster's y grows downwards from the top of the frame and the node's upwards from its
    // bottom. In a frame 40 high, a raster reaching down to y 35 has its lower edge at 40 - 35 =
    // 5.
    m_textureRect = {raster.rect.minX(), height - raster.rect.maxY(), raster.rect.size.width,
                     raster.rect.size.height};
    // Refilling the texture keeps the same object for as long as the text has something to draw.
    if (m_texture) {
        m_texture->setImage(std::move(raster.image));
    } else {
        m_texture = Texture::createWithImage(std::move(raster.image));
    }
    if (m_texture) m_texture->setDensity(density);
    return m_texture;
}

void Label::draw(DrawList& out, const Affine& toWorld) {
    // Must come first, since it also brings m_textureRect up to date for the quad below.
    Texture* drawn = texture();
    if (!drawn) return;
    Rect texels{0, 0, float(drawn->pixelWidth()), float(drawn->pixelHeight())};
    addTextQuad(out, drawn, toWorld, m_textureRect, texels,
                tintColor(displayedColor(), displayedOpacity()));
}

}  // namespace eng
