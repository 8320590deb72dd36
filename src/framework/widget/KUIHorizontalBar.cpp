/*
 * Shows a bar that shrinks over a set time by narrowing a stencil, while the fill behind it keeps
 * its full size. init() builds the fill, the stencil and the clip node that joins them; start()
 * sets the time, and update() turns the elapsed share into the stencil's horizontal scale. The
 * stencil's anchor decides which end stays. The gradient bar replaces just the fill, through
 * createFill().
 */
#include "framework/widget/KUIHorizontalBar.h"

#include <algorithm>

namespace {
constexpr eng::Color4 kClear{0, 0, 0, 0};
constexpr eng::Color4 kStencilWhite{255, 255, 255, 255};
}  // namespace

KUIHorizontalBar* KUIHorizontalBar::create(const eng::Size& size, eng::Color4 color) {
    return eng::create<KUIHorizontalBar>(size, color);
}

bool KUIHorizontalBar::init(const eng::Size& size, eng::Color4 color) {
    if (size.width <= 0 || size.height <= 0) return false;
    // Stored before initClippingNode(), whose createFill() reads it. The bar's own layer is clear,
    // so the colour comes from the clipped fill alone.
    m_color = color;
    if (!eng::ColorLayer::init(kClear, size)) return false;
    return initClippingNode(size);
}

eng::Layer* KUIHorizontalBar::createFill(const eng::Size& size) {
    return eng::ColorLayer::create(m_color, size.width, size.height);
}

bool KUIHorizontalBar::initClippingNode(const eng::Size& size) {
    m_fill = createFill(size);
    m_stencil = eng::PolygonNode::create();
    if (!m_fill || !m_stencil) return false;
    m_clip = eng::ClipNode::create(m_stencil);
    if (!m_clip) return false;
    m_clip->setContentSize(size);
    m_clip->setAnchorPoint({0, 0});
    m_clip->setPosition(0, 0);
    addChild(m_clip);
    drawStencil(size);
    m_clip->addChild(m_fill);
    // Follows drawStencil(), because the anchor's position in points depends on the content size
    // set there.
    anchorStencil();
    scheduleUpdate();
    return true;
}

void KUIHorizontalBar::drawStencil(const eng::Size& size) {
    m_stencil->clear();
    m_stencil->setContentSize(size);
    m_stencil->drawPolygon({{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}},
                           kStencilWhite, 0, kStencilWhite);
}

// The stencil shrinks towards its anchor, which sits on the end that stays.
void KUIHorizontalBar::anchorStencil() {
    if (!m_stencil) return;
    m_stencil->setAnchorPoint({m_direction == kDirectionKeepRight ? 1.0f : 0.0f, 0});
    // Placing the stencil at its own anchor keeps it over the bar. At width 200 with the right end
    // kept, both lie at x 200, so a scale of 0.5 leaves 100 to 200 showing.
    m_stencil->setPosition(m_stencil->anchorInPoints());
}

bool KUIHorizontalBar::start(float duration, bool reset) {
    if (duration <= 0 || !m_stencil) return false;
    // Without reset the old width stays until the next running update sets it from the new elapsed
    // time.
    if (reset) m_stencil->setScaleX(1);
    m_animationTime = duration;
    m_elapsed = 0;
    m_running = true;
    return true;
}

// Leaves the stencil's scale alone, so the bar stays at the width it had.
void KUIHorizontalBar::stop() {
    m_running = false;
    m_elapsed = 0;
    m_animationTime = 0;
}

bool KUIHorizontalBar::setAnimationDirection(int direction) {
    if (direction != kDirectionKeepLeft && direction != kDirectionKeepRight) return false;
    m_direction = direction;
    anchorStencil();
    return true;
}

void KUIHorizontalBar::setContentSize(eng::Size size) {
    if (size.width <= 0 || size.height <= 0) return;
    eng::ColorLayer::setContentSize(size);
    if (m_fill) m_fill->setContentSize(size);
    if (m_clip) m_clip->setContentSize(size);
    // The polygon is drawn in points and must be redrawn for a new size; its scale is kept, so the
    // share shown doesn't change.
    if (m_stencil) {
        drawStencil(size);
        anchorStencil();
    }
}

void KUIHorizontalBar::addEalpseTime(float seconds) {
    // Negative seconds turn the time back. At 4 s of 10, adding 8 gives 10 and adding -6 gives 0;
    // the width follows in a later running update.
    m_elapsed = std::clamp(m_elapsed + seconds, 0.0f, m_animationTime);
}

void KUIHorizontalBar::update(float dt) {
    if (m_running && !m_paused) {
        m_elapsed += dt;
        if (m_elapsed > m_animationTime) {
            m_running = false;
            m_elapsed = m_animationTime;
        } else {
            // After 3 s of 10 the scale is 0.7. start() refuses a duration of 0, and stop() clears
            // m_running along with the time, so neither leads to a division by zero here.
            m_stencil->setScaleX(std::clamp(1 - m_elapsed / m_animationTime, 0.0f, 1.0f));
        }
    }
    eng::ColorLayer::update(dt);
}

KUIHorizontalGradientBar* KUIHorizontalGradientBar::create(const eng::Size& size, eng::Color4 start,
                                                           eng::Color4 end, eng::Vec2 vector) {
    return eng::create<KUIHorizontalGradientBar>(size, start, end, vector);
}

bool KUIHorizontalGradientBar::init(const eng::Size& size, eng::Color4 start, eng::Color4 end,
                                    eng::Vec2 vector) {
    // The colours and the vector are set before the base init(), which calls createFill() and so
    // reads them.
    m_start = start;
    m_end = end;
    m_vector = vector;
    return KUIHorizontalBar::init(size, m_start);
}

eng::Layer* KUIHorizontalGradientBar::createFill(const eng::Size& size) {
    eng::GradientLayer* fill = eng::GradientLayer::create(m_start, m_end, m_vector);
    // The gradient is created without a size, so it is given the bar's here.
    if (fill) fill->setContentSize(size);
    return fill;
}
