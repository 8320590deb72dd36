/*
 * Draws a dish with a numbered badge: initialising reads the item's count and registers the sprite
 * as its listener, onUpdateSize then rewrites the number, and the destructor ends the listening.
 */
#include "screens/floor/MyDisplayShowcaseSprite.h"

#include <string>

#include "model/showcase/MyShowCase.h"
#include "model/showcase/MyShowCaseItem.h"

MyDisplayShowcaseSprite* MyDisplayShowcaseSprite::createWithTexture(
    eng::Texture* texture, const eng::Rect& rect, MyShowCase* showcase,
    const std::shared_ptr<MyShowCaseItem>& item) {
    return eng::create<MyDisplayShowcaseSprite>(texture, rect, showcase, item);
}

MyDisplayShowcaseSprite::~MyDisplayShowcaseSprite() {
    const std::shared_ptr<MyShowCaseItem> item = m_item.lock();
    // The sprite unregisters only from an item that is still alive and that the showcase still
    // finds.
    if (item && m_showcase && m_showcase->findShowcaseItem(item)) {
        item->removeUpdateSizeListener(this);
    }
}

bool MyDisplayShowcaseSprite::initWithTexture(eng::Texture* texture, const eng::Rect& rect,
                                              MyShowCase* showcase,
                                              const std::shared_ptr<MyShowCaseItem>& item) {
    if (texture == nullptr || !eng::Sprite::init(texture, rect)) return false;
    if (showcase == nullptr || !item) return false;
    m_showcase = showcase;
    m_item = item;

    eng::Sprite* badge = m_cache.createWithSpriteFrameName("floor_menu_count_background.png");
    m_count = eng::BitmapLabel::create(std::to_string(item->getSize()), kFont);
    if (badge == nullptr || !m_count) return false;
    const eng::Size badgeSize = badge->contentSize();
    // The shared centre lies half a badge in from the right edge and half a badge up: a dish 100
    // wide with a 30 by 20 badge gives (85, 10).
    const eng::Vec2 corner(contentSize().width - badgeSize.width / 2, badgeSize.height / 2);
    badge->setPosition(corner);
    badge->setCascadeOpacity(true);
    addChild(badge);
    m_count->setAnchorPoint({0.5f, 0.5f});
    m_count->setPosition(corner);
    m_count->setCascadeOpacity(true);
    addChild(m_count);
    m_cache.addTextureImagePath(kFontPage);
    // Registered after the last check that can fail, since onUpdateSize uses m_count without
    // testing it.
    item->addUpdateSizeListener(this);
    setCascadeOpacity(true);
    return true;
}

void MyDisplayShowcaseSprite::onUpdateSize(MyShowCaseItem* item, int oldSize, int newSize) {
    m_count->setString(std::to_string(newSize));
}
