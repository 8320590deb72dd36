#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/menu/MyMenuItem.h"
#include "model/stock/MyCookwareItem.h"
#include "model/stock/MyFoodstuffItem.h"
#include "screens/kitchen/MyMenuCreateCookwareItemLayer.h"
#include "screens/kitchen/MyMenuCreateCookwareScrollView.h"
#include "screens/kitchen/MyMenuCreateFoodstuffItemLayer.h"
#include "screens/kitchen/MyMenuCreateFoodstuffScrollViewTab.h"
#include "ui/widget/MyNotificationLayer.h"

class SceneMenuCreate;

// The workbench of menu creation: the foodstuff and cookware panels, the pickers they open, the
// develop, see-menu and see-hint buttons and a toast for warnings. Touching a panel opens its
// picker; while a picker or the hint window is open, the panels and buttons take no touch.
// Developing spends one unit of each chosen foodstuff before the recipe is looked up.
class MyMenuCreateFoodstuffLayer : public eng::Layer {
public:
    // Null without a scene or when any of its parts can't be built.
    static MyMenuCreateFoodstuffLayer* create(SceneMenuCreate* scene, eng::Size backgroundSize,
                                              eng::Vec2 validOrigin, eng::Size validSize,
                                              float adBannerHeight, float statusBarHeight) {
        return eng::create<MyMenuCreateFoodstuffLayer>(scene, backgroundSize, validOrigin,
                                                       validSize, adBannerHeight, statusBarHeight);
    }
    bool init() override { return false; }
    bool init(SceneMenuCreate* scene, eng::Size backgroundSize, eng::Vec2 validOrigin,
              eng::Size validSize, float adBannerHeight, float statusBarHeight);

    // The chosen foodstuffs, in the order the picker handed them over.
    std::vector<MyFoodstuffItem::StuffId>& getFoodstuffIdArray();
    // -1 while none is chosen.
    MyCookwareItem::CookwareId getCookwareId() const;
    void updateFoodstuffCell();
    // Nothing for id -1 or a null name.
    void setCookwareItem(MyCookwareItem::CookwareId id, const char* name);
    void initializeCookwareCell();

    // Checks the choice, spends one unit of every chosen foodstuff and looks the combination
    // up; a dish not made before is now found. False, spending nothing, when a warning was
    // shown instead (no cookware, no foodstuff). ids receives the foodstuffs in ascending
    // order, menuId the dish or -1.
    bool createMenu(std::vector<MyFoodstuffItem::StuffId>& ids,
                    MyCookwareItem::CookwareId& cookware, MenuId& menuId, bool& alreadyDiscovered);
    // -1 when the dish is found already; else finds it and answers its id.
    MenuId updateDiscoveredMenu(MenuId id);
    // The develop button pulses while foodstuffs and a cookware are chosen.
    void animateDevelopButton();

    void showFoodstuffScrollView();
    void hideFoodstuffScrollView();
    void showCookwareScrollView();
    void hideCookwareScrollView();
    void showHintScrollView();
    void hideHintScrollView();
    void onPressedMenuHint(eng::MenuItem* sender);

    void showWarningMessage(const char* text);
    void showInformationMessage(const char* text);
    // The buttons, the panels and the reset button.
    void setTouchEnabledMenu(bool on);
    // The buttons only.
    void setTouchEnabledCommand(bool on);
    // Empties the foodstuff panel and the picker's picks; the cookware stays.
    void resetFoodstuffScrollView();

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override {}
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;

    MyMenuCreateFoodstuffItemLayer* getFoodstuffPanel() const { return m_foodstuffPanel; }
    MyMenuCreateCookwareItemLayer* getCookwarePanel() const { return m_cookwarePanel; }
    MyMenuCreateFoodstuffScrollViewTab* getFoodstuffPicker() const { return m_foodstuffPicker; }
    MyMenuCreateCookwareScrollView* getCookwarePicker() const { return m_cookwarePicker; }
    eng::Menu* getCommandMenu() const { return m_commandMenu; }
    eng::MenuItem* getDevelopButton() const { return m_developButton; }
    eng::MenuItem* getSeeHintButton() const { return m_seeHintButton; }
    MyNotificationLayer* getToast() const { return m_toast; }

private:
    bool isPickerOrHintOpen() const;
    void setButtonsAndResetEnabled(bool on);
    bool addCommands(eng::Size size, eng::Vec2 origin);

    SceneMenuCreate* m_scene = nullptr;  // the scene holds this layer
    int m_step = -1;
    eng::Ref<MyMenuCreateFoodstuffItemLayer> m_foodstuffPanel;
    eng::Ref<MyMenuCreateCookwareItemLayer> m_cookwarePanel;
    eng::Ref<MyMenuCreateFoodstuffScrollViewTab> m_foodstuffPicker;
    eng::Ref<MyMenuCreateCookwareScrollView> m_cookwarePicker;
    eng::Ref<eng::Menu> m_commandMenu;
    eng::Ref<eng::MenuItem> m_developButton;
    eng::Ref<eng::MenuItem> m_seeMenuButton;
    eng::Ref<eng::MenuItem> m_seeHintButton;
    eng::Ref<MyNotificationLayer> m_toast;
    bool m_panelTouchEnabled = true;
    bool m_tracking = false;
    int m_touchId = 0;
    KCacheLocalManager m_cache;
};
