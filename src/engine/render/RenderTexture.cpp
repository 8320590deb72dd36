/*
 * Records node visits into a draw list of its own, has the director's renderer play that list into
 * a texture, and then draws the texture as one quad. The calls go begin(), capture() for each
 * node, end(); capture() and end() do nothing unless a capture is open. end() also reads the
 * result back into the texture's kept image.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace eng {

RenderTexture* RenderTexture::create(int width, int height) {
    return eng::create<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height) {
    if (!Node::init() || width <= 0 || height <= 0) return false;
    // The value-initialised pixels are all zero, so the texture starts transparent. Starting the
    // product with a size_t keeps it from overflowing int.
    Image blank{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    m_texture = Texture::createWithImage(std::move(blank));
    if (!m_texture) return false;
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void RenderTexture::begin() {
    m_capture.clear();
    m_capture.beginTarget(this);
    m_capturing = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    auto unit = [](float c) { return std::clamp(c, 0.0f, 1.0f); };
    // Alpha is clamped before the colours are multiplied by it: (1, 0.5, 0, 0.5) is kept as (0.5,
    // 0.25, 0, 0.5).
    a = unit(a);
    m_pendingClear = ClearColor{unit(r) * a, unit(g) * a, unit(b) * a, a};
    begin();
}

void RenderTexture::capture(Node* node) {
    if (!m_capturing || node == nullptr) return;
    Node* parent = node->parent();
    // visit() takes the parent's transform, so the node's own isn't passed in.
    node->visit(m_capture, parent ? parent->nodeToWorldTransform() : Affine::identity(), true);
}

void RenderTexture::end() {
    if (!m_capturing) return;
    m_capturing = false;
    m_capture.endTarget();
    if (Renderer* renderer = Director::shared().renderer()) {
        renderer->renderOffscreen(m_capture);
        // A copy on our side, so that the picture survives a lost context like every texture.
        Image drawn = renderer->readTarget(*this);
        // setImage() would mark the texture for upload; an empty read-back leaves the earlier copy
        // in place.
        if (!drawn.empty()) m_texture->keepGpuPixels(std::move(drawn));
    }
    // A clear that no renderer took must not carry over to a later plain begin().
    m_pendingClear.reset();
    m_capture.clear();
}

bool RenderTexture::saveToFile(const std::string& path) {
    Renderer* renderer = Director::shared().renderer();
    Image picture = renderer ? renderer->readTarget(*this) : Image{};
    if (picture.empty()) {
        log("RenderTexture: no picture to write to %s without GL", path.c_str());
        return false;
    }
    return picture.savePng(path);
}

void RenderTexture::draw(DrawList& out, const Affine& toWorld) {
    Size size = contentSize();
    std::uint8_t alpha = displayedOpacity();
    Color3 tint = displayedColor();
    // Tint 200 at alpha 128 gives 200 * 128 / 255 = 100, rounded down.
    auto scaled = [alpha](std::uint8_t c) { return static_cast<std::uint8_t>(c * alpha / 255); };
    Color4 color{scaled(tint.r), scaled(tint.g), scaled(tint.b), alpha};
    // The texture's first row is the picture's top, so the top corners take v = 0.
    Vertex corners[4] = {
        {0, 0, 0, 1, color},
        {size.width, 0, 1, 1, color},
        {0, size.height, 0, 0, color},
        {size.width, size.height, 1, 0, color},
    };
    for (Vertex& corner : corners) {
        Vec2 p = toWorld.apply({corner.x, corner.y});
        corner.x = p.x, corner.y = p.y;
    }
    out.addQuad(m_texture, Blend::Normal, corners);
}

}  // namespace eng
