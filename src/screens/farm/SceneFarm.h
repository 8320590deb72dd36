#pragma once

#include "engine/action/Action.h"
#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheLocalManager.h"
#include "framework/scene/KScene.h"
#include "ui/menu/MySceneMenu.h"
#include "ui/mission/MyMissionClearLayer.h"
#include "ui/mission/MyMissionStartLayer.h"
#include "ui/system/MyExitQuestion.h"
#include "ui/tutorial/MyTutorialSpeakLayer.h"
#include "ui/widget/MyVornakestBannerLayer.h"

class MyFarmLayer;

// Scene 7, the farm: the farm layer under the menu bar with the farm's button lit, the farm's
// music, and the farm's part of the tutorial: the harvest mission (steps 6 to 8, cleared when
// the first harvested foodstuff lands), the start of the menu-creation mission (step 9, which
// reveals the bar's menu-creation button and points at it) and, at step 13, an arrow at the
// shopping button. Outside the tutorial it asks the platform for event 0 when it opens. Once
// idle, the back key asks whether to leave the game.
class SceneFarm : public KScene,
                  public MySceneMenuEventListener,
                  public MyTutorialSpeakLayerEventListener,
                  public MyMissionClearLayerEventListener,
                  public MyMissionStartLayerEventListener {
public:
    enum Mode : int {
        kModeStart = 0,
        kModeWaitEvent = 1,
        kModeTutorial = 2,
        kModeIdle = 3,
        kModeExitQuestion = 5,
    };
    static constexpr int kEventOpen = 0;

    static SceneFarm* scene();

    SceneFarm();
    ~SceneFarm() override;

    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    void onHide(int nextIndex) override;
    void onUpdate(int mode, float dt) override;
    void onResponseCode(int eventId, int waitMode, int nextMode, int result) override;
    void onResponseDialogCode(int, int, int) override {}
    bool useAdBannerTop() override { return false; }
    bool useAdBannerBottom() override { return true; }
    bool isDefaultShowAdBannerTop() override { return false; }
    bool isDefaultShowAdBannerBottom() override { return true; }
    void onExitDone(int) override {}
    void onExitCancel(int mode) override;
    void onBackPressed(int mode) override;

    void onChangeScene(int sceneIndex) override;
    void onCompleteAddMenu(int menuItemId) override;
    void onChangeTalkIndex(MyTutorialSpeakLayer*, int, int) override {}
    void onHideTutorialLayer(MyTutorialSpeakLayer* layer, int tutorialId) override;
    void onClose(MyMissionClearLayer* layer) override;
    void onCompleteAnimateHide(MyMissionStartLayer* layer) override;

    // Shows the talk of the scene's tutorial step, with the farm and the bar untouchable; false
    // when the step has no talk.
    bool constructTutorialLayer(const eng::Vec2& origin, const eng::Size& validSize);
    // The farm layer's first harvested icon has landed in the farm's mission.
    void showMissionClear();

    // What a test or the driver looks at.
    MyFarmLayer* getFarmLayer() const { return m_farmLayer; }
    MySceneMenu* getSceneMenu() const { return m_sceneMenu; }
    MyTutorialSpeakLayer* getTutorialLayer() const { return m_tutorialLayer; }
    MyMissionClearLayer* getMissionClearLayer() const { return m_missionClear; }
    MyMissionStartLayer* getMissionStartLayer() const { return m_missionStart; }
    eng::Sprite* getArrow() const { return m_arrow; }
    int getTutorialStep() const { return m_tutorialStep; }

private:
    // The tutorial's arrow above the bar's menu-creation or shopping button.
    eng::Sprite* makeArrow(bool atShopping);
    // A new mission-start panel for the menu-creation mission, sliding in; false without one.
    bool showMissionStart();
    void hideTutorialLayer();

    MyExitQuestion m_exitQuestion{kModeIdle, kModeExitQuestion};
    eng::Ref<MySceneMenu> m_sceneMenu;
    eng::Ref<MyFarmLayer> m_farmLayer;
    eng::Ref<MyTutorialSpeakLayer> m_tutorialLayer;
    int m_tutorialStep = -1;
    eng::Ref<eng::Sprite> m_arrow;
    eng::Ref<MyVornakestBannerLayer> m_bannerLayer;
    eng::Ref<MyMissionClearLayer> m_missionClear;
    eng::Ref<MyMissionStartLayer> m_missionStart;
    KCacheLocalManager m_cache;
};
