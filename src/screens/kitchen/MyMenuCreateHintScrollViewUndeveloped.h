#pragma once

#include "screens/kitchen/MyMenuCreateHintScrollView.h"

// The hint window's tab of the dishes not made yet whose hint the player has bought.
class MyMenuCreateHintScrollViewUndeveloped : public MyMenuCreateHintScrollView {
public:
    static MyMenuCreateHintScrollViewUndeveloped* create(eng::Vec2 validOrigin, eng::Size validSize,
                                                         eng::Size backgroundSize) {
        return eng::create<MyMenuCreateHintScrollViewUndeveloped>(validOrigin, validSize,
                                                                  backgroundSize);
    }

    bool onIterate(const MyMenu* menu, MenuId menuId, MyMenuItem& item, void* counter) override {
        if (!item.isDiscovered() && item.isPurchaseHint()) addRow(item, counter);
        return true;
    }
};
