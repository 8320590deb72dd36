/*
 * Builds the empty lists first, fills them in one pass over the menu, and adds the tab buttons
 * last. The pass comes back through onIterate, which hands a dish to the list of its kind with
 * that list's own row counter, while m_number runs on across the kinds.
 */
#include "screens/kitchen/MyMenuScrollViewTab.h"

#include <vector>

#include "model/game/MyGameManager.h"
#include "screens/kitchen/MyKitchenLook.h"

bool MyMenuScrollViewTab::init(eng::Size contentSize, float topHeight, float bottomHeight) {
    if (!MyScrollViewTabBase::init()) return false;
    if (!loadTabAtlas(MyKitchenLook::kSceneAtlas)) return false;
    // With a height of 960, 50 above and 100 below, a list gets 960 - 50 - 100 - 90 - 5 = 715.
    const eng::Size listSize(
        kWidth, contentSize.height - topHeight - bottomHeight - kTabRowHeight - kListGap);
    for (MenuKind kind = 0; kind < kKinds; ++kind) {
        if (!addList(kind, MyMenuScrollView::create(listSize, kind), {0, bottomHeight})) {
            return false;
        }
    }
    showList(0);

    std::vector<int> counters(kKinds, 0);
    m_number = 1;
    MyGameManager::sharedManager()->getMenu()->iterate(this, &counters);
    reloadLists();

    for (MenuKind kind = 0; kind < kKinds; ++kind) {
        const MyKitchenLook::Frames& frames = MyKitchenLook::kTabFrames[kind];
        if (!addTab(kind, frames.on, frames.off)) return false;
    }
    const float rowBottom = contentSize.height - topHeight - kTabRowHeight;
    placeTabRow(rowBottom, kWidth);
    setContentSize({kWidth, rowBottom + getTab(0)->contentSize().height});
    return true;
}

bool MyMenuScrollViewTab::onIterate(const MyMenu* menu, MenuId menuId, MyMenuItem& item,
                                    void* context) {
    auto* counters = static_cast<std::vector<int>*>(context);
    const MenuKind kind = item.getMenuKind();
    MyMenuScrollView* list = getMenuList(kind);
    if (list && counters && kind < static_cast<int>(counters->size())) {
        list->onIterate(m_number, menu, menuId, item, &(*counters)[kind]);
    }
    // Counts a dish even when no list took it, so its number remains its place in the pass.
    ++m_number;
    return true;
}

MyMenuScrollView* MyMenuScrollViewTab::getMenuList(MenuKind kind) const {
    return static_cast<MyMenuScrollView*>(getList(kind));
}
