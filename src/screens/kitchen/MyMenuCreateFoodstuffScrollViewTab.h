#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Menu.h"
#include "engine/text/BitmapLabel.h"
#include "model/stock/MyFoodstuffContainer.h"
#include "screens/kitchen/MyMenuCreateFoodstuffScrollView.h"
#include "ui/list/MyScrollViewTab.h"

class MyMenuCreateFoodstuffLayer;

// The foodstuff picker that the workbench lays over itself: the found foodstuffs in four tabs
// by kind, up to four picks over all of them, counted on each tab's badge and in the top bar.
// OK hands the picks to the workbench, by kind and then by row; back leaves its choice alone.
class MyMenuCreateFoodstuffScrollViewTab : public MyScrollViewTabBase,
                                           public MyFoodstuffIterateHandler {
public:
    static constexpr int kKinds = 4;
    static constexpr unsigned kPickLimit = 4;
    static constexpr float kListWidth = 540;

    // Null without a workbench or when the atlas, a list or a button can't be made.
    static MyMenuCreateFoodstuffScrollViewTab* create(MyMenuCreateFoodstuffLayer* workbench,
                                                      eng::Size backgroundSize,
                                                      eng::Vec2 validOrigin, eng::Size validSize,
                                                      float adBannerHeight, float statusBarHeight) {
        return eng::create<MyMenuCreateFoodstuffScrollViewTab>(
            workbench, backgroundSize, validOrigin, validSize, adBannerHeight, statusBarHeight);
    }
    using MyScrollViewTabBase::init;
    bool init(MyMenuCreateFoodstuffLayer* workbench, eng::Size backgroundSize,
              eng::Vec2 validOrigin, eng::Size validSize, float adBannerHeight,
              float statusBarHeight);

    bool onIterate(MyFoodstuffContainer* container, MyFoodstuffItem& item, void* context) override;

    // The count label reads the picks out of four ("2/4").
    void updateSelectedItem();
    // One more pick on the list's tab; false, counting nothing, at the limit.
    bool select(MyScrollViewBase* list);
    void unselect(MyScrollViewBase* list);
    bool isLimitSelected() const { return m_selected >= kPickLimit; }
    // Marks the workbench's choice, just before the picker shows.
    void initialize();
    // Unpicks everything.
    void reset();
    void showWarningMessage(const char* text);

    void onPressedMenuBack(eng::MenuItem* sender);
    void onPressedMenuOk(eng::MenuItem* sender);

    MyMenuCreateFoodstuffScrollView* getFoodstuffList(int kind) const;
    const eng::BitmapLabel* getCountLabel() const { return m_countLabel; }
    eng::Menu* getButtonMenu() const { return m_buttonMenu; }

private:
    // The title and the pick count on the top band.
    bool addBandParts(eng::Size size, float top);
    bool addTabs(eng::Size size, float top);
    bool addButtons(eng::Vec2 origin, eng::Size validSize, float banner, eng::Size size);
    void clearPicks();

    MyMenuCreateFoodstuffLayer* m_workbench = nullptr;  // the workbench holds this picker
    unsigned m_selected = 0;
    eng::Ref<eng::BitmapLabel> m_countLabel;
    eng::Ref<eng::Menu> m_buttonMenu;
};
