#pragma once

#include "model/menu/MyMenu.h"
#include "screens/kitchen/MyMenuScrollView.h"
#include "ui/list/MyScrollViewTab.h"

// The menu book's five tabs, one per MenuKind, each listing every dish of its kind, found or
// not, numbered by its place among all dishes.
class MyMenuScrollViewTab : public MyScrollViewTabBase, public MyMenuIterateEventListener {
public:
    static constexpr int kKinds = 5;
    static constexpr float kWidth = 540;
    // The tab row's height above the lists.
    static constexpr float kTabRowHeight = 90;
    // Between the tab row and the lists.
    static constexpr float kListGap = 5;

    // Null when the atlas, a list or a tab can't be made.
    static MyMenuScrollViewTab* create(eng::Size contentSize, float topHeight, float bottomHeight) {
        return eng::create<MyMenuScrollViewTab>(contentSize, topHeight, bottomHeight);
    }
    using MyScrollViewTabBase::init;
    bool init(eng::Size contentSize, float topHeight, float bottomHeight);

    bool onIterate(const MyMenu* menu, MenuId menuId, MyMenuItem& item, void* context) override;

    MyMenuScrollView* getMenuList(MenuKind kind) const;

private:
    int m_number = 1;
};
