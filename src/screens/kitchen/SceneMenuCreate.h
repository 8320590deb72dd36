#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheLocalManager.h"
#include "framework/scene/KScene.h"
#include "screens/kitchen/MyMenuCreateFoodstuffLayer.h"
#include "screens/kitchen/MyMenuCreateHintScrollViewTab.h"
#include "ui/menu/MySceneMenu.h"
#include "ui/mission/MyMissionClearLayer.h"
#include "ui/mission/MyMissionStartLayer.h"
#include "ui/system/MyExitQuestion.h"
#include "ui/tutorial/MyTutorialSpeakLayer.h"
#include "ui/widget/MyVornakestBannerLayer.h"

// Scene 9, menu creation: the workbench on which the player lays up to four foodstuffs and a
// cookware and develops a dish, the hint window and the menu bar. It runs tutorial steps 9 to
// 13 and leaves for the creation result after a development, for the menu book with the
// workbench's choice (which comes back with the book's back button), or for the menu bar's
// screens.
class SceneMenuCreate : public KScene,
                        public MySceneMenuEventListener,
                        public MyTutorialSpeakLayerEventListener,
                        public MyMissionClearLayerEventListener,
                        public MyMissionStartLayerEventListener {
public:
    enum Mode : int {
        kModeIdle = 1,
        kModePicker = 2,
        kModeExitQuestion = 3,
    };
    // The creation result reads keys 0 to 3 (the foodstuffs, ascending, -1 for none), 4 (the
    // cookware), 5 (the dish, -1 when no recipe matched) and 6 (1 when it was made before).
    static constexpr int kResultFoodstuffKeys = 4;
    static constexpr int kResultCookwareKey = 4;
    static constexpr int kResultMenuKey = 5;
    static constexpr int kResultDiscoveredKey = 6;
    // The menu book keeps keys 0 to 3 (the foodstuffs as chosen) and 4 (the cookware) and hands
    // them back.
    static constexpr int kBookFoodstuffKeys = 4;
    static constexpr int kBookCookwareKey = 4;
    static constexpr const char* kMusic = "sound/oo39_ys170.ogg";

    static SceneMenuCreate* scene();

    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    void onHide(int nextIndex) override;
    void onUpdate(int, float) override {}
    void onResponseCode(int, int, int, int) override {}
    void onResponseDialogCode(int, int, int) override {}
    bool useAdBannerTop() override { return false; }
    bool useAdBannerBottom() override { return true; }
    bool isDefaultShowAdBannerTop() override { return false; }
    bool isDefaultShowAdBannerBottom() override { return true; }
    void onExitDone(int) override {}
    void onExitCancel(int mode) override;
    void onBackPressed(int mode) override;

    void onChangeScene(int index) override;
    void onCompleteAddMenu(int id) override;
    void onChangeTalkIndex(MyTutorialSpeakLayer*, int, int) override {}
    void onHideTutorialLayer(MyTutorialSpeakLayer* layer, int id) override;
    void onClose(MyMissionClearLayer* layer) override;
    void onCompleteAnimateHide(MyMissionStartLayer* layer) override;

    // Shows the talk of the current step; a talk that can't be shown counts as read at once.
    void constructTutorialLayer(eng::Vec2 origin, eng::Size size);
    // The hint window, on behalf of the workbench.
    void showHintScrollView();
    void hideHintScrollView();
    bool isVisibleHintScrollView() const;
    // A picker of the workbench opens or closes.
    void showScrollView();
    void hideScrollView();
    void onMenuDevelop(eng::MenuItem* sender);
    void onPressedMenu(eng::MenuItem* sender);
    // The mission of the table set begins.
    void onShowTutorailLayer();

    int getTutorialStep() const { return m_step; }
    bool isExitAllowed() const { return m_exitAllowed; }
    MyMenuCreateFoodstuffLayer* getWorkbench() const { return m_workbench; }
    MyMenuCreateHintScrollViewTab* getHintWindow() const { return m_hintWindow; }
    MySceneMenu* getSceneMenu() const { return m_sceneMenu; }
    // Null while no talk, arrow or panel is up.
    MyTutorialSpeakLayer* getTalk() const { return m_talk; }
    eng::Sprite* getArrow() const { return m_arrow; }
    MyMissionClearLayer* getMissionClear() const { return m_missionClear; }
    MyMissionStartLayer* getMissionStart() const { return m_missionStart; }

private:
    bool setUpTutorial(eng::Size size);
    void topUpTutorialFoodstuff();
    // The arrow with its lower left at the point, bobbing up (1) or down (-1) and back for ever;
    // pointing up when flipped, and fading in first when asked.
    void makeArrow(eng::Vec2 at, float bobUp, bool flipped, bool fadeIn = false);
    eng::Vec2 arrowAtDevelop() const;
    void setArrowVisible(bool visible);
    // The menu bar's own touch switch.
    void setSceneMenuTouch(bool on);
    void restoreFromMenuBook(const KSceneParameter& parameter);
    void advanceStep(int step);

    MyExitQuestion m_exitQuestion{kModeIdle, kModeExitQuestion};
    eng::Ref<MySceneMenu> m_sceneMenu;
    eng::Ref<MyMenuCreateFoodstuffLayer> m_workbench;
    eng::Ref<MyMenuCreateHintScrollViewTab> m_hintWindow;
    eng::Ref<MyTutorialSpeakLayer> m_talk;
    eng::Ref<eng::Sprite> m_arrow;
    eng::Ref<MyVornakestBannerLayer> m_banner;
    eng::Ref<MyMissionClearLayer> m_missionClear;
    eng::Ref<MyMissionStartLayer> m_missionStart;
    int m_step = -1;
    bool m_exitAllowed = false;
    KCacheLocalManager m_cache;
};
