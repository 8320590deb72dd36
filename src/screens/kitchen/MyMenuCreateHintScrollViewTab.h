#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Menu.h"
#include "screens/kitchen/MyMenuCreateHintScrollView.h"
#include "ui/list/MyScrollViewTab.h"

class MyMenuCreateFoodstuffLayer;

// The hint window of menu creation: every dish with its number and hint, or "??????" while
// its hint is unknown, in one tab, and the dishes not made yet whose hint was bought in the
// other, on which it opens. Its back button closes it through the workbench.
class MyMenuCreateHintScrollViewTab : public MyScrollViewTabBase {
public:
    enum Tab : int {
        kTabAll = 0,
        kTabUndeveloped = 1,
    };

    // Null without a workbench or when the atlas, a list or a button can't be made.
    static MyMenuCreateHintScrollViewTab* create(MyMenuCreateFoodstuffLayer* workbench,
                                                 eng::Vec2 validOrigin, eng::Size validSize,
                                                 eng::Size backgroundSize) {
        return eng::create<MyMenuCreateHintScrollViewTab>(workbench, validOrigin, validSize,
                                                          backgroundSize);
    }
    using MyScrollViewTabBase::init;
    bool init(MyMenuCreateFoodstuffLayer* workbench, eng::Vec2 validOrigin, eng::Size validSize,
              eng::Size backgroundSize);

    // Fills the lists on the first showing; the scene calls it each time it shows the window.
    void initialize();
    // Whether the back button acts (not while the tutorial talks over the window).
    void setEnableBackButton(bool enabled) { m_backEnabled = enabled; }
    void onPressedMenuBack(eng::MenuItem* sender);

    MyMenuCreateHintScrollView* getHintList(int tab) const;
    eng::Menu* getBackMenu() const { return m_backMenu; }

private:
    MyMenuCreateFoodstuffLayer* m_workbench = nullptr;  // the workbench outlives the window
    eng::Ref<eng::Menu> m_backMenu;
    bool m_backEnabled = true;
};
