/*
 * Ties input registration to a node's time on stage, and draws rectangles of one colour. Keys are
 * registered only while the keypad is enabled and the layer is on stage, so a change to either
 * flag runs updateKeypadRegistration again. The window size is read at init and isn't followed
 * afterwards.
 */
#include "engine/scene/Layer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace eng {

bool Layer::init() {
    setPlacedByCorner(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().winSize());
    return true;
}

void Layer::setKeypadEnabled(bool on) {
    if (on == m_keypadEnabled) return;
    m_keypadEnabled = on;
    updateKeypadRegistration();
}

void Layer::updateKeypadRegistration() {
    KeyDispatcher& keys = Director::shared().keyDispatcher();
    if (m_keypadEnabled && m_onStage) {
        if (!keys.isRegistered(this)) keys.add(this);
    } else {
        // Also reached by a layer that was never registered, as when the keypad is switched on off
        // stage; registration then waits for onEnter.
        keys.remove(this);
    }
}

void Layer::onEnter() {
    // Registers before the children do, so that they are asked before it.
    m_onStage = true;
    touchStageEntered();
    updateKeypadRegistration();
    Node::onEnter();
}

void Layer::onExit() {
    // Cleared first, so that the update below takes its removing branch.
    m_onStage = false;
    touchStageExited();
    updateKeypadRegistration();
    Node::onExit();
}

bool ColorLayer::init(Color4 color) { return init(color, Director::shared().winSize()); }

bool ColorLayer::init(Color4 color, Size size) {
    if (!Layer::init()) return false;
    // Must follow Layer::init, which sets the window's size.
    setContentSize(size);
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(DrawList& out, const Affine& toWorld) {
    const Size size = contentSize();
    const Color3 c = displayedColor();
    const int a = displayedOpacity();
    if (a == 0) return;
    // Colour is scaled by opacity in int arithmetic, rounding down: 200 at opacity 128 becomes
    // 100.
    const Color4 premultiplied{
        static_cast<std::uint8_t>(c.r * a / 255), static_cast<std::uint8_t>(c.g * a / 255),
        static_cast<std::uint8_t>(c.b * a / 255), static_cast<std::uint8_t>(a)};
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = toWorld.apply(corners[i]);
        quad[i] = {p.x, p.y, 0, 0, premultiplied};
    }
    out.addQuad(nullptr, Blend::Normal, quad);
}

}  // namespace eng
