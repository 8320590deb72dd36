/*
 * Builds the floor screen, routes its buttons and reacts to the model's events. onCreate stacks
 * the layers on the content layer and registers the listeners after the widgets they touch exist.
 * From then on callbacks drive the screen: money starts an animation, showcase changes fade the
 * supply balloon, and rank, visitor, profit and rarity events lead to peekNotificationItem.
 * m_busy, m_pressLock and a visible dialogue are the shared gates that hold those notifications
 * back. Requests to the platform come back through onResponseCode, told apart by the mode that
 * waited for them.
 */
#include "screens/floor/SceneMain.h"

#include "engine/action/Action.h"
#include "engine/audio/Audio.h"
#include "engine/system/Language.h"
#include "engine/system/Settings.h"
#include "framework/app/AppSetting.h"
#include "model/game/MyGameManager.h"
#include "screens/floor/MyBonusTimeClockLayer.h"
#include "screens/floor/MyBonusTimeNoticeLayer.h"
#include "screens/floor/MyBonusTimeStartButtonLayer.h"
#include "screens/floor/MyBonusTimeStartLayer.h"
#include "screens/floor/MyBonusTimeVideoAdsConfirmLayer.h"
#include "screens/floor/MyBonusTimeVideoAdsLayer.h"
#include "screens/floor/MyDisplayFloorLayer.h"
#include "screens/floor/MyDisplayFloorStatusLayer.h"
#include "screens/floor/MyMainRankUpLayer.h"
#include "screens/floor/MyNotificationMoneyLayer.h"
#include "screens/floor/MyNotificationRarityUpExperienceStarLayer.h"
#include "screens/floor/MyNotificationRarityUpMenuItemLayer.h"
#include "screens/floor/MyNumberOfVisitorsLayer.h"
#include "screens/floor/MySalesAtYesterdayLayer.h"
#include "ui/system/AudioEngineManager.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"
#include "ui/tutorial/MyTutorialStep.h"
#include "ui/widget/MyPictureButton.h"

namespace {

constexpr const char* kAtlasImage = "image/floor_texture.png";
constexpr const char* kAtlasPlist = "image/floor_texture.plist";
constexpr const char* kAtlasImageEnglish = "image/floor_texture_e.png";
constexpr const char* kAtlasPlistEnglish = "image/floor_texture_e.plist";
constexpr const char* kCookingButton = "floor_status_button_cooking.png";
constexpr const char* kChatButton = "floor_status_button_setting.png";
constexpr const char* kBalloon = "floor_status_supply_menu_balloon.png";
constexpr const char* kBalloonEnglish = "floor_status_supply_menu_balloon_e.png";
constexpr float kEdge = 5;
constexpr float kArrowBelow = 40;
constexpr float kBalloonAbove = 60;
constexpr float kBob = 30;
constexpr float kBalloonFade = 0.6f;

// Children of the content layer, from back to front: the status plate, the bonus widgets at 8,
// these buttons, the panels at kPanelZ 15, the start effect at 16, the money, the banner, and the
// video dialog at 50.
constexpr int kButtonsZ = 9;
constexpr int kStatusZ = 1;
constexpr int kMoneyZ = 20;
constexpr int kBannerZ = 40;

}  // namespace

SceneMain* SceneMain::scene() { return eng::create<SceneMain>(); }

// The language is read once here, so the atlas and the balloon frame, both chosen by it, match for
// the life of the screen.
SceneMain::SceneMain() : m_language(eng::Language::current()) {}

SceneMain::~SceneMain() {
    // The flag is set at the end of onCreate. A scene destroyed before that has registered
    // nothing, so there is nothing to remove.
    if (!m_listening) return;
    MyGameManager* manager = MyGameManager::sharedManager();
    manager->removeUpdateEventListener(this);
    manager->getShowcaseContainer()->removeShowcaseNoticeEventListener(this);
    manager->getMenu()->removeMenuItemRarityUpEventListener(this);
    // Left without onHide (the scene could not be shown): the bank and rank listeners too.
    manager->getEarningsBank()->removeReceiptOfMoenyEventListener(this);
    manager->removeRankUpEventListener(this);
}

bool SceneMain::onCreate(int prevIndex, const KSceneParameter&) {
    MyGameManager* manager = MyGameManager::sharedManager();
    eng::Layer* content = getContentLayer();
    const eng::Size background = getBackgroundContentSize();
    const eng::Vec2 gameOrigin = getValidGameContentOrigin();
    const eng::Size gameSize = getValidGameContentSize();
    // Read once and kept: the menu bar, the chat button, the balloon and bonus time are all
    // decided by this value while the screen is built.
    m_tutorialStep = MyTutorialStep::current();

    const bool japanese = m_language == eng::Language::kJapanese;
    m_textures.loadTextureAtlas(japanese ? kAtlasImage : kAtlasImageEnglish,
                                japanese ? kAtlasPlist : kAtlasPlistEnglish);

    m_floorLayer = MyDisplayFloorLayer::create(gameOrigin, gameSize, background,
                                               AppSetting::sharedSetting()->getVisibleSize());
    if (m_floorLayer) content->addChild(m_floorLayer, 0);

    m_sceneMenu = MySceneMenu::create(this, MySceneMenu::kFloor, gameOrigin, gameSize, background);
    if (m_sceneMenu) {
        m_sceneMenu->setVisible(m_tutorialStep > MyTutorialStep::kShowFarmButton);
        content->addChild(m_sceneMenu, 0);
    }

    m_statusLayer = KCreateFunc<MyDisplayFloorStatusLayer>::create();
    if (m_statusLayer) {
        AppSetting* setting = AppSetting::sharedSetting();
        const eng::Vec2 visibleOrigin = setting->getVisibleOrigin();
        const eng::Size visibleSize = setting->getVisibleSize();
        const eng::Size size = m_statusLayer->contentSize();
        // The plate hangs from the top of the game area with a gap of 2 but is centred across the
        // visible area, which may have another origin and width.
        const float top = gameOrigin.y + gameSize.height;
        m_statusLayer->setPosition(visibleOrigin.x + (visibleSize.width - size.width) / 2,
                                   top - size.height - 2);
        content->addChild(m_statusLayer, kStatusZ);
    }

    // Also sets m_arrowPoint and m_supplyBalloon, so it comes before the tutorial and before the
    // showcase listener that fades the balloon.
    buildButtons();

    m_moneyLayer = MyNotificationMoneyLayer::create(background, gameOrigin.y + gameSize.height);
    if (m_moneyLayer) content->addChild(m_moneyLayer, kMoneyZ);

    if (m_tutorialStep > MyTutorialStep::kMissionBuyTableSetEnd) buildBonusTime();

    // Passed by reference: the tutorial can clear it, and the notification queue is then not
    // looked at on entry.
    bool peek = true;
    buildTutorial(peek);

    m_bannerLayer = MyVornakestBannerLayer::create(
        background, AppSetting::sharedSetting()->getAdBannerHeight());
    if (m_bannerLayer) {
        m_bannerLayer->setPosition(0, 0);
        content->addChild(m_bannerLayer, kBannerZ);
    }

    playMusicAtEntry(prevIndex);

    // Money that gathered before the screen listened is collected here in one sum. Later receipts
    // come through onReciptMoney, whose listener is added just below. An empty bank starts no
    // animation.
    const int takings = manager->getEarningsBank()->takeMoneyOut();
    if (takings >= 1 && m_moneyLayer) m_moneyLayer->startAnimation(takings);

    manager->getEarningsBank()->addReceiptOfMoenyEventListener(this);
    manager->addRankUpEventListener(this);
    if (peek) peekNotificationItem();
    // After the peek: the mode 5 of an opened panel gives way to the entry's mode.
    setNextMode(m_initialMode);

    // These three are removed in the destructor, while the bank and rank listeners already go in
    // onHide.
    manager->addUpdateEventListener(this);
    manager->getShowcaseContainer()->addShowcaseNoticeEventListener(this);
    manager->getMenu()->addMenuItemRarityUpEventListener(this);
    m_listening = true;
    return true;
}

// The cooking button has to be placed before the balloon, because its position gives m_arrowPoint,
// from which the balloon's height is taken.
void SceneMain::buildButtons() {
    const eng::Size background = getBackgroundContentSize();
    AppSetting* setting = AppSetting::sharedSetting();
    const eng::Vec2 visibleOrigin = setting->getVisibleOrigin();
    const eng::Size visibleSize = setting->getVisibleSize();
    const float top = getValidGameContentOrigin().y + getValidGameContentSize().height;

    // One frame for both looks, greyed while pressed.
    auto button = [this](const char* frame, void (SceneMain::*handler)(eng::MenuItem*)) {
        return createPictureButton(m_textures, frame, this, handler);
    };

    eng::Menu* menu = eng::Menu::create();
    m_floorButtons = menu;
    menu->setContentSize(background);
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    getContentLayer()->addChild(menu, kButtonsZ);

    if (eng::MenuItemImage* cooking = button(kCookingButton, &SceneMain::onPressedMenuCooking)) {
        const eng::Size size = cooking->contentSize();
        cooking->setPosition(visibleOrigin.x + visibleSize.width - kEdge - size.width / 2,
                             top - kEdge - size.height / 2);
        // A point 40 below the button's lower edge, since position() is the button's centre.
        m_arrowPoint = cooking->position() - eng::Vec2(0, size.height / 2 + kArrowBelow);
        menu->addChild(cooking);
    }

    const bool japanese = m_language == eng::Language::kJapanese;
    m_supplyBalloon =
        button(japanese ? kBalloon : kBalloonEnglish, &SceneMain::onPressedMenuCookingFromBalloon);
    if (m_supplyBalloon) {
        // Anchored at its top right corner. Its top lies 60 above the arrow point, which is 40
        // below the button, so it starts 20 above the button's lower edge.
        m_supplyBalloon->setAnchorPoint({1, 1});
        m_supplyBalloon->setPosition(visibleOrigin.x + visibleSize.width - kEdge,
                                     m_arrowPoint.y + kBalloonAbove);
        // Down 30 in one second and up 30 in the next, so the balloon doesn't drift. This action
        // carries no tag, and stopping a fade by kBalloonFadeTag leaves the bobbing alone.
        m_supplyBalloon->runAction(eng::repeatForever(eng::sequence({
            eng::easeInOut(eng::moveBy(1, {0, -kBob}), 2),
            eng::easeInOut(eng::moveBy(1, {0, kBob}), 2),
        })));
        // Until that step is passed the balloon stays hidden, also when the showcase runs empty
        // later, because showSupplyMenuBalloon tests the same flag.
        m_balloonAllowed = m_tutorialStep > MyTutorialStep::kMissionBuyTableSetEnd;
        const int onDisplay =
            MyGameManager::sharedManager()->getShowcaseContainer()->getShowcaseItemSize();
        m_supplyBalloon->setVisible(m_balloonAllowed && onDisplay == 0);
        menu->addChild(m_supplyBalloon);
    }

    if (m_tutorialStep > MyTutorialStep::kMissionBuyTableSetEnd) {
        if (eng::MenuItemImage* chat = button(kChatButton, &SceneMain::onPressedMenuLobi)) {
            const eng::Size size = chat->contentSize();
            chat->setPosition(visibleOrigin.x + kEdge + size.width / 2,
                              top - kEdge - size.height / 2);
            m_chatButtonPoint = chat->position();
            menu->addChild(chat);
        }
    }
}

void SceneMain::playMusicAtEntry(int prevIndex) {
    AudioEngineManager* music = AudioEngineManager::getInstance();
    // Coming from the loading scene, the music still playing is stopped first; from elsewhere the
    // new track is simply requested.
    if (prevIndex == kSceneLoading) music->stopBackgroundMusic(true);
    const bool bonus = MyGameManager::sharedManager()->isBonusTimeFromTime();
    music->playBackgroundMusic(bonus ? kMusicBonusTime : MySounds::kMusic, true);
}

// Acts in kModeStart alone. The mode changes before the request goes out, so the next frame
// doesn't ask again. While the tutorial is unfinished the screen stays in kModeStart and never
// asks about a video.
void SceneMain::onUpdate(int mode, float) {
    if (mode != kModeStart || m_tutorialStep < MyTutorialStep::kAllFinish) return;
    setNextMode(kModeWaitVideoAvailable);
    requestEvent(kEventVideoAvailable, kModeWaitVideoAvailable, kModeIdle);
}

// The case is chosen by the waiting mode given to requestEvent, not by the event id. The next mode
// given there comes back here and is set once the answer is handled.
void SceneMain::onResponseCode(int eventId, int waitMode, int nextMode, int result) {
    switch (waitMode) {
        case kModeWaitVideoAvailable:
            m_videoAvailable = result == 1;
            // Must follow the assignment above, because the offer reads m_videoAvailable to decide
            // whether it may appear.
            constructBonusTimeVideoAdsLayer(false);
            setNextMode(nextMode);
            break;
        case kModeVideoPlaying:
            m_awaitingVideo = false;
            AudioEngineManager::getInstance()->resumeBackgroundMusic();
            // Only the result 1 brings the next bonus time forward. With another result the music
            // and the floor come back without it.
            if (result == 1) MyGameManager::sharedManager()->updateBonusTimeNextNow();
            setNextMode(nextMode);
            // A panel that opened meanwhile keeps the floor until it ends and peeks itself.
            if (!m_panelOpen) {
                // Both gates were closed by onPressedPlayAtVideoAds. Listeners that fired
                // meanwhile returned without showing anything, so the queue is looked at as soon
                // as the gates are open.
                m_busy = false;
                m_pressLock = false;
                peekNotificationItem();
            }
            break;
        default:
            KScene::onResponseCode(eventId, waitMode, nextMode, result);
            break;
    }
}

void SceneMain::onBackPressed(int mode) { m_exitQuestion.ask(*this, mode); }

void SceneMain::onExitCancel(int) { m_exitQuestion.cancel(*this); }

// The update, showcase and rarity listeners stay until the destructor, so their callbacks can
// still arrive after this.
void SceneMain::onHide(int nextIndex) {
    MyGameManager* manager = MyGameManager::sharedManager();
    manager->getEarningsBank()->removeReceiptOfMoenyEventListener(this);
    manager->removeRankUpEventListener(this);
    // For these two scenes the floor's music ends here; for other targets it is left playing.
    if (nextIndex == kSceneMenuCreate || nextIndex == kSceneFarm) {
        AudioEngineManager::getInstance()->stopBackgroundMusic(false);
    }
}

void SceneMain::setFloorButtonsTouch(bool on) {
    if (m_floorButtons) m_floorButtons->setEnabled(on);
}

void SceneMain::setMenuTouch(bool on) {
    if (m_sceneMenu) m_sceneMenu->setTouchEnabled(on);
}

// The lock covers panels, the video and the wait for bonus time. The mode is set to kModeLeaving
// before the scene change is asked for.
void SceneMain::onPressedMenuCooking(eng::MenuItem*) {
    if (isTransitionMode() || m_pressLock) return;
    MySounds::playEffect(MySounds::kCursor);
    setNextMode(kModeLeaving);
    changeScene(kSceneCooking, false);
}

// The balloon counts as visible until its fade-out has ended, so a press during those 0.6 s still
// opens the cooking scene.
void SceneMain::onPressedMenuCookingFromBalloon(eng::MenuItem* sender) {
    if (!m_supplyBalloon || !m_supplyBalloon->isVisible()) return;
    onPressedMenuCooking(sender);
}

void SceneMain::onPressedMenuLobi(eng::MenuItem*) {
    if (isTransitionMode() || m_pressLock) return;
    MySounds::playEffect(MySounds::kCursor);
    sendGAEvent("Lobi", "Scene Main", "Click", 0);
    // Both modes are -1: the floor waits in no mode of its own for this answer, and one that came
    // back with it would go to the default case of onResponseCode.
    requestEvent(kEventChat, -1, -1);
}

// The fade-out ends with hide, so isVisible turns false only after the full fade. The common tag
// lets a new fade replace the one still running.
eng::Action* SceneMain::balloonFade(bool in) {
    eng::Action* fade = in ? eng::fadeTo(kBalloonFade, 255)
                           : eng::sequence({eng::fadeTo(kBalloonFade, 0), eng::hide()});
    fade->setTag(kBalloonFadeTag);
    return fade;
}

void SceneMain::hideSupplyMenuBalloon() {
    if (!m_supplyBalloon || !m_supplyBalloon->isVisible()) return;
    m_supplyBalloon->stopActionByTag(kBalloonFadeTag);
    m_supplyBalloon->runAction(balloonFade(false));
}

void SceneMain::showSupplyMenuBalloon() {
    if (!m_supplyBalloon || !m_balloonAllowed) return;
    // Without this a fade-out still running would work against the new fade, and its final hide
    // would take away the balloon just shown.
    m_supplyBalloon->stopActionByTag(kBalloonFadeTag);
    m_supplyBalloon->setVisible(true);
    m_supplyBalloon->runAction(balloonFade(true));
}

void SceneMain::onAddShowcaseItem(MyShowCaseContainer*, int, int) { hideSupplyMenuBalloon(); }

// Only the last item matters: going from 2 items to 1 changes nothing, from 1 to 0 brings the
// balloon back.
void SceneMain::onRemoveShowcaseItem(MyShowCaseContainer*, int itemTotal, int) {
    if (itemTotal == 0) showSupplyMenuBalloon();
}

void SceneMain::onChangeScene(int index) { changeScene(index, false); }

void SceneMain::onReciptMoney(MyEaringsBank* bank) {
    // The bank is emptied even when there is no money layer to show the sum.
    const int amount = bank->takeMoneyOut();
    if (m_moneyLayer) m_moneyLayer->startAnimation(amount);
}

bool SceneMain::dialogueShowing() const { return m_dialogueLayer && m_dialogueLayer->isVisible(); }

// The ranks passed in are not used, since the panel comes from the queue. While a dialogue, a
// panel or the video holds the floor nothing is started here; after the video, for one,
// onResponseCode peeks again. The three handlers below follow the same rule.
void SceneMain::onRankUp(MyGameManager*, ShopRank, ShopRank) {
    if (dialogueShowing() || m_busy || m_pressLock) return;
    peekNotificationItem();
}

void SceneMain::onUpdateNumberOfVisitors(MyGameManager*, int) {
    if (dialogueShowing() || m_busy || m_pressLock) return;
    peekNotificationItem();
}

void SceneMain::onUpdateProfitAtYesterday(MyGameManager*, int) {
    if (dialogueShowing() || m_busy || m_pressLock) return;
    peekNotificationItem();
}

void SceneMain::onRarityUpMenuItem(MyMenu&, MyMenuItem&) {
    if (dialogueShowing() || m_busy || m_pressLock) return;
    peekNotificationItem();
}
