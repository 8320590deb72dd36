/*
 * Builds the hint window: a background, a title, two scrolling lists, a tab button for either list
 * and a back button in front. init gives up with false as soon as one of these can't be made, so a
 * finished window has all of them. The rows come later, through initialize, which passes the call
 * on to both lists. A press on the back button goes to the workbench, which hides the window,
 * unless m_backEnabled is off.
 */
#include "screens/kitchen/MyMenuCreateHintScrollViewTab.h"

#include "screens/kitchen/MyMenuCreateAtlas.h"
#include "screens/kitchen/MyMenuCreateFoodstuffLayer.h"
#include "screens/kitchen/MyMenuCreateHintScrollViewUndeveloped.h"
#include "ui/list/MyScrollViewCell.h"
#include "ui/widget/MyPictureButton.h"

namespace {

constexpr float kTitleDrop = 68;
constexpr float kTabRowDrop = 140;
constexpr float kTabInset = 179;
constexpr float kListLift = 76;
constexpr float kBackLift = 11;

}  // namespace

bool MyMenuCreateHintScrollViewTab::init(MyMenuCreateFoodstuffLayer* workbench,
                                         eng::Vec2 validOrigin, eng::Size validSize,
                                         eng::Size backgroundSize) {
    if (!MyScrollViewTabBase::init() || workbench == nullptr) return false;
    // The atlas has to be loaded before the title, tabs and back button, which are asked for by
    // frame name.
    if (!loadTabAtlas(MyMenuCreateAtlas::kMain)) return false;
    m_workbench = workbench;
    const eng::Size& size = backgroundSize;
    setContentSize(size);

    eng::Sprite* background = m_cache.createSprite(MyMenuCreateAtlas::kBackground);
    eng::Sprite* title = m_cache.createWithSpriteFrameName("create_hint_title.png");
    if (background == nullptr || title == nullptr) return false;
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    // The negative depths keep the background under the title, and both of them under children
    // added at 0 or above.
    addChild(background, -2);
    title->setPosition(size.width / 2, size.height - kTitleDrop - title->contentSize().height / 2);
    addChild(title, -1);

    const eng::Vec2 listAt(validOrigin.x, validOrigin.y + kListLift);
    if (!addList(kTabAll, MyMenuCreateHintScrollView::create(validOrigin, validSize, size),
                 listAt) ||
        !addList(kTabUndeveloped,
                 MyMenuCreateHintScrollViewUndeveloped::create(validOrigin, validSize, size),
                 listAt)) {
        return false;
    }
    showList(kTabUndeveloped);

    KUIToggleButton* all =
        addTab(kTabAll, "create_hint_tab_all_on.png", "create_hint_tab_all_off.png");
    KUIToggleButton* undeveloped = addTab(kTabUndeveloped, "create_hint_tab_undeveloped_on.png",
                                          "create_hint_tab_undeveloped_off.png");
    if (all == nullptr || undeveloped == nullptr) return false;
    const float allWidth = all->contentSize().width;
    // Both tabs hang from one line and stand edge to edge. With validOrigin.x at 0 and an "all"
    // tab 200 wide, its centre is at 179 + 100 = 279, and the other tab starts at 379.
    all->setPosition(validOrigin.x + kTabInset + allWidth / 2,
                     size.height - kTabRowDrop - all->contentSize().height / 2);
    undeveloped->setPosition(
        validOrigin.x + kTabInset + allWidth + undeveloped->contentSize().width / 2,
        size.height - kTabRowDrop - undeveloped->contentSize().height / 2);

    eng::MenuItemImage* back =
        createPictureButton(m_cache, "create_hint_button_back.png", this,
                            &MyMenuCreateHintScrollViewTab::onPressedMenuBack);
    if (back == nullptr) return false;
    back->setPosition(size.width / 2, validOrigin.y + kBackLift + back->contentSize().height / 2);
    m_backMenu = eng::Menu::create({back});
    m_backMenu->setContentSize(size);
    m_backMenu->setAnchorPoint({0, 0});
    m_backMenu->setPosition(0, 0);
    addChild(m_backMenu, 2);
    return true;
}

void MyMenuCreateHintScrollViewTab::initialize() {
    for (int tab : {kTabAll, kTabUndeveloped}) {
        if (MyMenuCreateHintScrollView* list = getHintList(tab)) list->initialize();
    }
}

void MyMenuCreateHintScrollViewTab::onPressedMenuBack(eng::MenuItem*) {
    if (m_backEnabled) m_workbench->hideHintScrollView();
}

MyMenuCreateHintScrollView* MyMenuCreateHintScrollViewTab::getHintList(int tab) const {
    // The cast holds because init adds nothing but a MyMenuCreateHintScrollView and its subclass;
    // a list of another class under a tab would break it.
    return static_cast<MyMenuCreateHintScrollView*>(getList(tab));
}
