#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheLocalManager.h"
#include "framework/scene/KScene.h"
#include "screens/kitchen/MyCookingScrollViewTab.h"
#include "screens/kitchen/MyCookingSortLayer.h"
#include "ui/tutorial/MyTutorialSpeakLayer.h"
#include "ui/widget/MyNotificationLayer.h"

// Scene 6, the cooking screen, opened from the floor: the player picks portions of found
// dishes in five tabs and OK puts them into the showcases at once. It runs the tutorial's
// cooking step and, some visits after the tutorial, explains dish rarity once.
class SceneCooking : public KScene, public MyTutorialSpeakLayerEventListener {
public:
    // A talk holds the screen (and the whole of the tutorial's step), or the screen is free.
    static constexpr int kModeTalk = 1;
    static constexpr int kModeIdle = 2;
    static constexpr int kRarityExplanation = 2;
    static constexpr int kRarityExplanationAfterVisits = 5;
    static constexpr const char* kRarityCountKey = "key_score_explanation_cooking_rarity_count";

    static SceneCooking* scene();

    SceneCooking();

    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    void onHide(int) override {}
    void onUpdate(int, float) override {}
    void onResponseCode(int eventId, int waitMode, int nextMode, int result) override;
    void onResponseDialogCode(int, int, int) override {}
    bool useAdBannerTop() override { return false; }
    bool useAdBannerBottom() override { return true; }
    bool isDefaultShowAdBannerTop() override { return false; }
    bool isDefaultShowAdBannerBottom() override { return true; }
    void onBackPressed(int mode) override;

    void onChangeTalkIndex(MyTutorialSpeakLayer* layer, int id, int nextIndex) override;
    void onHideTutorialLayer(MyTutorialSpeakLayer* layer, int id) override;

    void onMenuBack(eng::MenuItem* sender);
    void onMenuOk(eng::MenuItem* sender);
    void onMenuSort(eng::MenuItem* sender);
    void onCloseSortLayer(int sortType);

    void showWarningMessage(const char* text);
    void showInformationMessage(const char* text);

    MyCookingScrollViewTab* getTabLayer() const { return m_tabLayer; }
    MyCookingSortLayer* getSortLayer() const { return m_sortLayer; }
    MyTutorialSpeakLayer* getTalkLayer() const { return m_talkLayer; }
    eng::Sprite* getTutorialFrame() const { return m_tutorialFrame; }
    eng::Menu* getButtonMenu() const { return m_menu; }
    MyNotificationLayer* getToast() const { return m_toast; }

private:
    bool buildButtons(eng::Size size, float banner);
    void chooseFirstMode();
    void constructTutorialLayer(eng::Vec2 origin, eng::Size size);
    void constructExplanationLayer(eng::Vec2 origin, eng::Size size, int explanationId);
    void showTalk(MyTutorialSpeakLayer* layer, eng::Vec2 position);
    void setTouchEnabledScreen(bool enabled);
    void warnTutorialDish();

    int m_language;
    int m_previousIndex = -1;
    int m_tutorialStep = -1;
    eng::Ref<eng::Menu> m_menu;
    eng::Ref<MyCookingScrollViewTab> m_tabLayer;
    eng::Ref<MyNotificationLayer> m_toast;
    eng::Ref<MyTutorialSpeakLayer> m_talkLayer;
    eng::Ref<eng::Sprite> m_tutorialFrame;
    eng::Ref<MyCookingSortLayer> m_sortLayer;
    KCacheLocalManager m_cache;
};
