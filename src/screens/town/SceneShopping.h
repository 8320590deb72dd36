#pragma once

#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheLocalManager.h"
#include "framework/scene/KScene.h"
#include "screens/floor/MyNoticeLayer.h"
#include "screens/town/MyShoppingLayer.h"
#include "ui/menu/MySceneMenu.h"
#include "ui/mission/MyMissionClearLayer.h"
#include "ui/system/MyExitQuestion.h"
#include "ui/tutorial/MyTutorialSpeakLayer.h"

// Scene 11: the town map, where every shop returns to. It also tells the last steps of the
// tutorial: the talk that sends the player to the furniture shop (13), the arrow to it (14),
// and after the table set (15) the mission-clear popup, the notice of the new settings button,
// a last talk and the grant that ends the tutorial (16).
class SceneShopping : public KScene,
                      public MySceneMenuEventListener,
                      public MyTutorialSpeakLayerEventListener,
                      public MyMissionClearLayerEventListener,
                      public MyNoticeLayerEventListener {
public:
    enum Mode : int {
        kModeIdle = 1,
        kModeExitQuestion = 2,
    };
    // The arrow to the furniture shop: its lower-left corner before it turns.
    static constexpr eng::Vec2 kArrowAt{350, 739};

    static SceneShopping* scene();

    SceneShopping();
    ~SceneShopping() override;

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

    void onChangeScene(int sceneIndex) override;
    void onCompleteAddMenu(int id) override;
    void onChangeTalkIndex(MyTutorialSpeakLayer*, int, int) override {}
    void onHideTutorialLayer(MyTutorialSpeakLayer* layer, int tutorialId) override;
    void onClose(MyMissionClearLayer* layer) override;
    void onCompeleteMove(MyNoticeLayer* layer) override;

    void constructTutorialLayer(const eng::Vec2& validOrigin, const eng::Size& validSize);
    void onShowNoticeLayer();

    int getTutorialStep() const { return m_tutorialStep; }
    MyShoppingLayer* getShoppingLayer() const { return m_shoppingLayer; }
    MySceneMenu* getSceneMenu() const { return m_sceneMenu; }
    MyTutorialSpeakLayer* getTutorialLayer() const { return m_tutorialLayer; }
    MyMissionClearLayer* getMissionClearLayer() const { return m_missionClearLayer; }
    MyNoticeLayer* getNoticeLayer() const { return m_noticeLayer; }
    eng::Sprite* getArrow() const { return m_arrow; }

private:
    void createArrow(bool visible);
    void setTouchEnabledMenus(bool enabled);
    // The gifts of the tutorial's end, written to the save at once.
    void grantTutorialGifts();
    // Both talks end here.
    void finishTalk(MyTutorialSpeakLayer* layer);

    int m_tutorialStep = -1;
    MyExitQuestion m_exitQuestion{kModeIdle, kModeExitQuestion};
    int m_language;
    bool m_talkFinished = true;
    eng::Ref<MyShoppingLayer> m_shoppingLayer;
    eng::Ref<MySceneMenu> m_sceneMenu;
    eng::Ref<MyTutorialSpeakLayer> m_tutorialLayer;
    eng::Ref<eng::Sprite> m_arrow;
    eng::Ref<MyMissionClearLayer> m_missionClearLayer;
    eng::Ref<MyNoticeLayer> m_noticeLayer;
    KCacheLocalManager m_cache;
};
