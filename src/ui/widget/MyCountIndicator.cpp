/*
 * Builds a sprite from a picture file or a sprite frame and lays a number over its middle. Both
 * factories end in initCommon, which creates the label, sizes it to the badge and sets the first
 * visibility. Later changes of the number go through setNumber and refresh, which need the label
 * and so a badge whose init succeeded.
 */
#include "ui/widget/MyCountIndicator.h"

#include <string>

#include "engine/render/FrameCache.h"

namespace {

// The number stands nine tenths of the badge high.
constexpr float kNumberHeight = 0.9f;

}  // namespace

MyCountIndicator* MyCountIndicator::create(const char* file, bool hideWhenZero, int number) {
    MyCountIndicator* badge = new (std::nothrow) MyCountIndicator();
    if (badge == nullptr) return nullptr;
    // A badge that fails here is still owned by this method and is deleted; autorelease comes
    // after success.
    if (!badge->initWithFile(file, hideWhenZero, number)) {
        delete badge;
        return nullptr;
    }
    badge->autorelease();
    return badge;
}

MyCountIndicator* MyCountIndicator::createWithSpriteFrame(const char* frame, bool hideWhenZero,
                                                          int number) {
    MyCountIndicator* badge = new (std::nothrow) MyCountIndicator();
    if (badge == nullptr) return nullptr;
    if (!badge->initWithSpriteFrameName(frame, hideWhenZero, number)) {
        delete badge;
        return nullptr;
    }
    badge->autorelease();
    return badge;
}

bool MyCountIndicator::initWithFile(const char* file, bool hideWhenZero, int number) {
    // The cache hands out a weak reference; locking it keeps the entry alive while its texture is
    // checked and set.
    std::shared_ptr<KCacheTexture> entry = m_cache.loadTexture(file).lock();
    if (!entry || entry->getTexture() == nullptr) return false;
    if (!eng::Sprite::init()) return false;
    setTexture(entry->getTexture());
    return initCommon(hideWhenZero, number);
}

bool MyCountIndicator::initWithSpriteFrameName(const char* frame, bool hideWhenZero, int number) {
    eng::SpriteFrame* found = frame ? eng::FrameCache::shared().get(frame) : nullptr;
    if (found == nullptr || !eng::Sprite::init(found)) return false;
    return initCommon(hideWhenZero, number);
}

bool MyCountIndicator::initCommon(bool hideWhenZero, int number) {
    m_label = eng::BitmapLabel::create(std::to_string(number), kFont);
    if (!m_label) return false;
    m_label->setAnchorPoint({0.5f, 0.5f});
    m_label->setPosition(contentSize().centre());
    const float height = m_label->contentSize().height;
    // A label 40 high on a badge 50 high is scaled by 0.9 * 50 / 40 = 1.125. The check avoids a
    // division by zero. The scale is set once and kept when the number changes.
    if (height > 0) m_label->setScale(kNumberHeight * contentSize().height / height);
    addChild(m_label);
    m_number = number;
    m_hideWhenZero = hideWhenZero;
    // Without hideWhenZero the visibility is left alone, so a caller can control it.
    if (hideWhenZero) setVisible(number != 0);
    return true;
}

void MyCountIndicator::setNumber(int number) {
    m_number = number;
    refresh();
}

void MyCountIndicator::refresh() {
    m_label->setString(std::to_string(m_number));
    if (m_hideWhenZero) setVisible(m_number != 0);
}
