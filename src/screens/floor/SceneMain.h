#pragma once

#include <memory>

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheLocalManager.h"
#include "framework/scene/KScene.h"
#include "model/floor/MyEaringsBank.h"
#include "model/floor/MyNotificationItem.h"
#include "model/game/MyGameManagerListeners.h"
#include "model/menu/MyMenu.h"
#include "model/showcase/MyShowcaseListeners.h"
#include "ui/menu/MySceneMenu.h"
#include "ui/mission/MyMissionClearLayer.h"
#include "ui/mission/MyMissionLayer.h"
#include "ui/mission/MyMissionStartLayer.h"
#include "ui/system/MyExitQuestion.h"
#include "ui/tutorial/MyTutorialSpeakLayer.h"
#include "ui/widget/MyVornakestBannerLayer.h"

class MyBonusTimeClockLayer;
class MyBonusTimeNoticeLayer;
class MyBonusTimeStartButtonLayer;
class MyBonusTimeStartLayer;
class MyBonusTimeVideoAdsConfirmLayer;
class MyBonusTimeVideoAdsLayer;
class MyDisplayFloorLayer;
class MyDisplayFloorStatusLayer;
class MyMainRankUpLayer;
class MyNotificationMoneyLayer;
class MyNotificationRarityUpExperienceStarLayer;
class MyNotificationRarityUpMenuItemLayer;
class MyNumberOfVisitorsLayer;
class MySalesAtYesterdayLayer;

// Scene 4, the restaurant floor: the diner with its guests and cooks, the status plate, the
// cooking and chat buttons, the menu bar, the takings collected from the bank, the queued
// notification panels one at a time, bonus time with its video offer, and the first steps of
// the tutorial. The guests' model runs by itself; this screen watches it.
class SceneMain : public KScene,
                  public MySceneMenuEventListener,
                  public MyEaringsBankReceiptOfMoneyEventListener,
                  public MyShopRankConditionContainerRankUpEventListener,
                  public MyGameManagerUpdateEventListener,
                  public MyTutorialSpeakLayerEventListener,
                  public MyMissionStartLayerEventListener,
                  public MyMissionClearLayerEventListener,
                  public MyShowcaseNoticeEventListener,
                  public MyMenuItemRarityUpEventListener {
public:
    enum Mode : int {
        kModeStart = 0,
        kModeWaitVideoAvailable = 1,
        kModeVideoPlaying = 2,
        kModeDialogue = 3,
        kModeIdle = 4,
        kModeNotification = 5,
        kModeLeaving = 6,
        kModeExitQuestion = 7,
    };
    enum Event : int {
        kEventVideoAvailable = 0,
        kEventPlayVideo = 1,
        kEventChat = 2,
        kEventNoVideo = 3,
    };
    static constexpr const char* kMusicBonusTime = "sound/bgm_highspeed.ogg";
    static constexpr const char* kPanelArrival = "sound/hyoushigi2.ogg";
    static constexpr int kBalloonFadeTag = 4215;
    static constexpr int kPanelZ = 15;

    static SceneMain* scene();

    SceneMain();
    ~SceneMain() override;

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

    void onChangeScene(int index) override;
    void onCompleteAddMenu(int menuItemId) override;
    void onReciptMoney(MyEaringsBank* bank) override;
    void onRankUp(MyGameManager* manager, ShopRank oldRank, ShopRank newRank) override;
    void onUpdateNumberOfVisitors(MyGameManager* manager, int milestone) override;
    void onUpdateProfitAtYesterday(MyGameManager* manager, int profit) override;
    void onChangeTalkIndex(MyTutorialSpeakLayer* layer, int id, int index) override;
    void onHideTutorialLayer(MyTutorialSpeakLayer* layer, int id) override;
    void onBonusTimeStart(MyGameManager* manager, long duration) override;
    void onBonusTimeUpdate(MyGameManager* manager, long remaining) override;
    void onBonusTimeEnd(MyGameManager* manager) override;
    void onCompleteAnimateHide(MyMissionStartLayer* popup) override;
    void onClose(MyMissionClearLayer* popup) override;
    void onAddShowcaseItem(MyShowCaseContainer* container, int itemTotal, int slotTotal) override;
    void onRemoveShowcaseItem(MyShowCaseContainer* container, int itemTotal,
                              int slotTotal) override;
    void onRarityUpMenuItem(MyMenu& menu, MyMenuItem& item) override;

    // The floor's buttons.
    void onPressedMenuCooking(eng::MenuItem* sender);
    void onPressedMenuCookingFromBalloon(eng::MenuItem* sender);
    void onPressedMenuLobi(eng::MenuItem* sender);

    // Notifications.
    void peekNotificationItem();
    void rankUp(ShopRank before, ShopRank after);
    void profitAtYesterday(int profit);
    void numberOfVisitors(int total);
    void rarityUpMenuItem(MenuId id, int rarity);
    void hideRankUpLayer();
    void onCompleteAnimateRankUp();
    void onPopupNotificationItem();
    void onCompleteAnimateProfitAtYesterday();
    void onCompleteAnimateNumberOfVisitors();

    // Bonus time and its video.
    void startBonusTime();
    void onCompleteAnimateBonusTime();
    void onPressedBonusTimeStartButton();
    bool isVisibleVideoAdsConfirmLayer() const;
    void constructBonusTimeVideoAdsLayer(bool delayed);
    void onPressedPlayAtVideoAds();
    void onPressedCancelAtVideoAds();

    // The tutorial.
    void constructTutorialLayer(const eng::Vec2& origin, const eng::Size& size);
    void constructExplanationLayer(const eng::Vec2& origin, const eng::Size& size,
                                   ExplanationId id);
    void showFarmButton();
    void onTutorailShowFarmButton();
    void onTutorailCompleteShowFarmButton();

    void showSupplyMenuBalloon();
    void hideSupplyMenuBalloon();

    // What a test or the driver looks at.
    bool isBusy() const { return m_busy; }
    bool isPressLocked() const { return m_pressLock; }
    int getTutorialStep() const { return m_tutorialStep; }
    MyDisplayFloorLayer* getFloorLayer() const { return m_floorLayer; }
    MySceneMenu* getSceneMenu() const { return m_sceneMenu; }
    MyDisplayFloorStatusLayer* getStatusLayer() const { return m_statusLayer; }
    MyNotificationMoneyLayer* getMoneyLayer() const { return m_moneyLayer; }
    MyBonusTimeClockLayer* getBonusTimeClock() const { return m_bonusClock; }
    MyBonusTimeStartButtonLayer* getBonusTimeStartButton() const { return m_startButton; }
    MyBonusTimeNoticeLayer* getBonusTimeNotice() const { return m_bonusNotice; }
    MyBonusTimeVideoAdsLayer* getVideoAdsLayer() const { return m_videoOffer; }
    MyBonusTimeVideoAdsConfirmLayer* getVideoAdsConfirmLayer() const { return m_videoDialog; }
    MyTutorialSpeakLayer* getDialogueLayer() const { return m_dialogueLayer; }
    eng::MenuItem* getSupplyBalloon() const { return m_supplyBalloon; }
    eng::Sprite* getArrow() const { return m_arrow; }

private:
    void buildButtons();
    void buildBonusTime();
    void buildTutorial(bool& peek);
    void playMusicAtEntry(int prevIndex);
    void setFloorButtonsTouch(bool on);
    void setMenuTouch(bool on);
    bool dialogueShowing() const;
    // Starts the panel of one item; false when the item can't be shown.
    bool presentNotificationItem(const MyNotificationItem& item);
    // Takes the item that was shown off the queue, and only that one.
    void popShownItem();
    // Frees the floor after the last panel.
    void finishNotifications();
    void hideBonusTimeWidgets();
    // Slides a card in from the right to the middle, and the sound on arrival.
    void slideInCard(eng::Node* card, float& y);
    eng::Action* slideOutCard(eng::Node* card, float y);
    void onBonusTimeStartEffectFinished();
    void freeBonusGatesWithoutStart();
    void addArrow(eng::Vec2 at, bool flipX);
    eng::Action* balloonFade(bool in);
    void showStartPopup(TutorialId title);
    void setCaption(TutorialId title);
    // A talk or an explanation in place of the one before it, over a floor that waits.
    void showDialogue(MyTutorialSpeakLayer* layer, const eng::Vec2& origin);

    MyExitQuestion m_exitQuestion{kModeIdle, kModeExitQuestion, MyExitQuestion::Back::kIdleMode};
    int m_language;
    eng::Ref<MyDisplayFloorLayer> m_floorLayer;
    eng::Ref<MySceneMenu> m_sceneMenu;
    eng::Ref<eng::Menu> m_floorButtons;
    eng::Ref<MyNotificationMoneyLayer> m_moneyLayer;
    eng::Ref<MyMainRankUpLayer> m_rankUpLayer;
    eng::Ref<MySalesAtYesterdayLayer> m_yesterdayLayer;
    eng::Ref<MyNumberOfVisitorsLayer> m_visitorsLayer;
    eng::Ref<MyBonusTimeClockLayer> m_bonusClock;
    eng::Ref<MyBonusTimeStartButtonLayer> m_startButton;
    eng::Ref<MyBonusTimeNoticeLayer> m_bonusNotice;
    eng::Ref<MyBonusTimeStartLayer> m_startEffect;
    eng::Ref<MyBonusTimeVideoAdsLayer> m_videoOffer;
    eng::Ref<MyBonusTimeVideoAdsConfirmLayer> m_videoDialog;
    bool m_busy = false;
    eng::Ref<MyTutorialSpeakLayer> m_dialogueLayer;
    int m_tutorialStep = -1;
    eng::Ref<eng::Sprite> m_arrow;
    eng::Vec2 m_arrowPoint;
    eng::Ref<MyVornakestBannerLayer> m_bannerLayer;
    eng::Ref<MyMissionStartLayer> m_missionStart;
    eng::Ref<MyMissionLayer> m_missionCaption;
    eng::Ref<MyMissionClearLayer> m_missionClear;
    eng::Vec2 m_chatButtonPoint;
    bool m_pressLock = false;
    eng::Ref<eng::MenuItemImage> m_supplyBalloon;
    bool m_balloonAllowed = false;
    int m_initialMode = kModeStart;
    eng::Ref<MyDisplayFloorStatusLayer> m_statusLayer;
    bool m_videoAvailable = false;
    KCacheLocalManager m_textures;

    // The item whose panel is on screen; a newer item of its kind may take its place in the
    // queue meanwhile, and must wait for its own panel.
    std::shared_ptr<MyNotificationItem> m_shownItem;
    bool m_panelOpen = false;
    // The rarity card and its star, held so that leaving the floor mid-way releases them.
    eng::Ref<MyNotificationRarityUpMenuItemLayer> m_rarityLayer;
    eng::Ref<MyNotificationRarityUpExperienceStarLayer> m_experienceStar;
    // The video was asked for and its answer has not come.
    bool m_awaitingVideo = false;
    // The start button was pressed and the model has not started the bonus time yet.
    bool m_awaitingBonusStart = false;
    bool m_listening = false;
};
