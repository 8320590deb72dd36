#pragma once

#include <array>

#include "engine/base/Object.h"
#include "engine/scene/Menu.h"
#include "framework/cache/KCacheLocalManager.h"
#include "framework/scene/KScene.h"
#include "screens/kitchen/MyMenuScrollViewTab.h"

// Scene 8, the menu book: every dish of the catalogue, found or not, in five tabs by kind. It is
// opened from the workbench of menu creation and always goes back there; its back button hands
// the workbench's choice back, the back key does not.
class SceneMenu : public KScene {
public:
    static constexpr int kModeShowing = 1;
    // The workbench's picked foodstuffs under keys 0 to 3 and its cookware under key 4.
    static constexpr int kWorkbenchKeys = 5;

    static SceneMenu* scene();

    SceneMenu();

    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    void onHide(int) override {}
    void onUpdate(int, float) override {}
    void onResponseCode(int, int, int, int) override {}
    void onResponseDialogCode(int, int, int) override {}
    void onBackPressed(int mode) override;
    bool useAdBannerTop() override { return false; }
    bool useAdBannerBottom() override { return true; }
    bool isDefaultShowAdBannerTop() override { return false; }
    bool isDefaultShowAdBannerBottom() override { return true; }

    void onMenuBack(eng::MenuItem* sender);

    MyMenuScrollViewTab* getTabLayer() const { return m_tabLayer; }

private:
    std::array<int, kWorkbenchKeys> m_workbench;
    int m_language;
    eng::Ref<eng::Menu> m_backMenu;
    eng::Ref<MyMenuScrollViewTab> m_tabLayer;
    KCacheLocalManager m_cache;
};
