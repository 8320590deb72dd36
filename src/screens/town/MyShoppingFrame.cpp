/*
 * Lays the fixed parts of a shop around its list, placing them from one MyShoppingLook and one
 * MyShoppingGeometry. loadAtlas has to run on the same cache before build, because build asks that
 * cache for its frames by name. The menu and the payment panel are kept as members, so the shop's
 * body can reach them through the getters once build has returned true.
 */
#include "screens/town/MyShoppingFrame.h"

#include "ui/list/MyScrollViewCell.h"

namespace {
constexpr eng::Color4 kPage{248, 248, 248, 255};
constexpr int kZPage = -1;
// Back and OK stand this far in from the valid area's sides and above the ad banner.
constexpr float kButtonInset = 17;
constexpr float kButtonLift = 8;
// The title's centre above the top band's bottom.
constexpr float kTitleLift = 27;
}  // namespace

bool MyShoppingFrame::loadAtlas(KCacheLocalManager& cache, const MyShoppingLook& look) {
    return MyLanguageAtlas(look.atlasStem).load(cache);
}

// The page and bands are added before the pictures are checked, so after false the body already
// holds those three layers.
bool MyShoppingFrame::build(eng::Layer* body, KCacheLocalManager& cache, const MyShoppingLook& look,
                            const MyShoppingGeometry& geometry, ZOrders z, eng::SpriteBatch* batch,
                            Handler back, Handler ok) {
    const float w = geometry.background.width;
    const float h = geometry.background.height;
    const float top = geometry.topBand();
    const float bottom = geometry.bottomBand();
    // Under the lists, which a tabbed shop adds first.
    body->addChild(eng::ColorLayer::create(kPage, w, h), kZPage);
    eng::ColorLayer* topBand = eng::ColorLayer::create(look.band, w, top);
    topBand->setPosition(0, h - top);
    body->addChild(topBand, z.bands);
    eng::ColorLayer* bottomBand = eng::ColorLayer::create(look.band, w, bottom);
    bottomBand->setPosition(0, 0);
    body->addChild(bottomBand, z.bands);

    eng::Sprite* title = cache.createWithSpriteFrameName(look.title);
    eng::MenuItemImage* backItem =
        cache.createMenuItemImage(look.backOff, look.backOn, std::move(back));
    eng::MenuItemImage* okItem = cache.createMenuItemImage(look.okOff, look.okOn, std::move(ok));
    if (!title || !backItem || !okItem) return false;
    // Counted from the band's lower edge: with a status bar of 40 the band is 96 high, and the
    // title's centre lies 27 above its bottom, 29 below the status bar.
    title->setPosition(w / 2, h - top + kTitleLift);
    if (batch) {
        // Inside the batch the order counts among the batch's own children, so z.bands has no
        // meaning there.
        batch->addChild(title, 1);
    } else {
        body->addChild(title, z.bands + 1);
    }

    // Items are placed by their centres, hence the half sizes. In a valid area from 0 to 640, an
    // OK button 100 wide gets its centre at 573 and its right edge at 623.
    const float y = geometry.adBannerHeight + kButtonLift;
    const eng::Size backSize = backItem->contentSize();
    backItem->setPosition(geometry.validOrigin.x + kButtonInset + backSize.width / 2,
                          y + backSize.height / 2);
    const eng::Size okSize = okItem->contentSize();
    okItem->setPosition(
        geometry.validOrigin.x + geometry.validSize.width - kButtonInset - okSize.width / 2,
        y + okSize.height / 2);
    m_menu = eng::Menu::create({backItem, okItem});
    m_menu->setContentSize(geometry.background);
    m_menu->setAnchorPoint({0, 0});
    m_menu->setPosition(0, 0);
    body->addChild(m_menu, z.menu);

    m_panel = MyShoppingPaymentLayer::create();
    if (!m_panel) return false;
    m_panel->setPosition(0, bottom);
    body->addChild(m_panel, z.panel);
    return true;
}
