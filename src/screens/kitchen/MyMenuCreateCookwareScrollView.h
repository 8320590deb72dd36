#pragma once

#include <map>

#include "engine/base/Object.h"
#include "engine/scene/Menu.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/stock/MyCookwareContainer.h"
#include "screens/kitchen/MyMenuCreateCookwareScrollViewCell.h"
#include "screens/kitchen/MyMenuCreateCookwareScrollViewCellState.h"
#include "ui/list/MyScrollView.h"

class MyMenuCreateFoodstuffLayer;

// The cookware picker that the workbench lays over itself: one list of the cookware the player
// owns, in id order, of which at most one is marked. OK hands the marked one to the workbench,
// or clears the workbench's cookware when none is; back leaves it alone. It has no tabs, so it
// carries its own bands, title and buttons.
class MyMenuCreateCookwareScrollView : public MyScrollViewOf<MyMenuCreateCookwareScrollViewCell>,
                                       public MyCookwareIterateHandler {
public:
    static constexpr float kListWidth = 540;

    // Null without a workbench or when the atlas or a button can't be made.
    static MyMenuCreateCookwareScrollView* create(MyMenuCreateFoodstuffLayer* workbench,
                                                  eng::Size backgroundSize, eng::Vec2 validOrigin,
                                                  eng::Size validSize, float adBannerHeight,
                                                  float statusBarHeight) {
        return eng::create<MyMenuCreateCookwareScrollView>(
            workbench, backgroundSize, validOrigin, validSize, adBannerHeight, statusBarHeight);
    }
    using MyScrollViewBase::init;
    bool init(MyMenuCreateFoodstuffLayer* workbench, eng::Size backgroundSize,
              eng::Vec2 validOrigin, eng::Size validSize, float adBannerHeight,
              float statusBarHeight);

    // Adds an owned piece as row *counter; false, stopping the walk, when that row is taken.
    bool onIterate(MyCookwareContainer* container, MyCookwareItem& item, void* counter) override;
    // Marks the row of current (none for -1), just before the picker shows.
    void initialize(MyCookwareItem::CookwareId current);

    void onPressedMenuBack(eng::MenuItem* sender);
    void onPressedMenuOk(eng::MenuItem* sender);

    // Null for a row it doesn't have.
    const MyMenuCreateCookwareScrollViewCellState* getRow(std::size_t idx) const;
    // -1 while none is marked.
    int getSelectedIndex() const { return m_selectedIndex; }
    eng::Menu* getButtonMenu() const { return m_buttonMenu; }

protected:
    std::size_t rowCount() const override { return m_rows.size(); }
    void fillRow(MyMenuCreateCookwareScrollViewCell& cell, std::size_t idx) override;
    void onTouchCell(MyMenuCreateCookwareScrollViewCell& cell, std::size_t idx,
                     eng::Vec2 point) override;

private:
    MyMenuCreateFoodstuffLayer* m_workbench = nullptr;  // the workbench holds this picker
    std::map<int, MyMenuCreateCookwareScrollViewCellState> m_rows;
    int m_selectedIndex = -1;
    eng::Ref<eng::Menu> m_buttonMenu;
    KCacheLocalManager m_cache;
};
