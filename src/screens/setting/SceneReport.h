#pragma once

#include <string>

#include "engine/scene/Menu.h"
#include "framework/cache/KCacheLocalManager.h"
#include "framework/scene/KScene.h"
#include "ui/widget/MyVornakestBannerLayer.h"

// Scene 17: the shop's report, eight figures on one sheet, built once when the scene is made:
// the rank, today's and all sales, visitors, dishes found, tables, the experience still needed
// and the time played. It returns to the screen that opened it.
class SceneReport : public KScene {
public:
    enum Mode : int { kModeIdle = 1 };
    static constexpr const char* kScreenLabel = "Scene Report";

    SceneReport();
    static SceneReport* scene();

    // False when the report atlas is missing.
    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    void onHide(int) override {}
    void onUpdate(int, float) override {}
    void onResponseCode(int, int, int, int) override {}
    void onBackPressed(int mode) override;
    bool useAdBannerTop() override { return false; }
    bool useAdBannerBottom() override { return true; }
    bool isDefaultShowAdBannerTop() override { return false; }
    bool isDefaultShowAdBannerBottom() override { return true; }

    void onPressedMenuBack(eng::MenuItem* sender);
    void onPressedMenuRanking(eng::MenuItem* sender);

    // The value texts of the eight rows, top to bottom.
    const std::vector<std::string>& getFigures() const { return m_figures; }

private:
    int m_language;
    int m_rank = 1;
    int m_backIndex;
    std::vector<std::string> m_figures;
    eng::Ref<eng::Menu> m_menu;
    eng::Ref<MyVornakestBannerLayer> m_bannerStrip;
    KCacheLocalManager m_cache;
};
