// The tutorial's first steps on the floor, and the two explanations after it.

#include "engine/action/Action.h"
#include "engine/system/Settings.h"
#include "model/game/MyGameManager.h"
#include "screens/floor/MyBonusTimeStartButtonLayer.h"
#include "screens/floor/SceneMain.h"
#include "ui/tutorial/MyExplanationFlag.h"
#include "ui/tutorial/MyTutorialArrow.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {

constexpr int kDialogueZ = 30;
constexpr int kArrowZ = 30;
constexpr int kMissionClearZ = 30;
constexpr float kCaptionLift = 116;
constexpr float kRevealDelay = 0.3f;
constexpr float kAfterRevealDelay = 0.2f;
// Explanations have their own numbering, apart from the tutorial steps. onHideTutorialLayer()
// receives both kinds of id and tells them apart by the layer's type.
constexpr int kChatExplanation = 0;
constexpr int kBonusTimeExplanation = 1;
constexpr int kFirstMission = 1;
constexpr int kFarmMission = 6;
constexpr int kMenuMission = 9;
constexpr int kTableMission = 13;

}  // namespace

// Sets the floor up for the step in m_tutorialStep, so that a visit can resume in the middle of
// the tutorial. The objects made here are mostly only prepared; the callbacks further down show
// them when the dialogue or popup before them has closed.
void SceneMain::buildTutorial(bool& peek) {
    const eng::Vec2 origin = getValidGameContentOrigin();
    const eng::Size size = getValidGameContentSize();
    const eng::Vec2 arrowAt(m_arrowPoint.x - 20, m_arrowPoint.y);
    // These defaults hold for steps without a case, and for a finished tutorial whose chat
    // explanation was closed earlier.
    peek = true;
    m_initialMode = kModeStart;
    switch (m_tutorialStep) {
        case MyTutorialStep::kOpeningFinish:
            m_initialMode = kModeDialogue;
            peek = false;
            // The popup is created but not shown. It waits behind the dialogue, and
            // onHideTutorialLayer() shows it once the dialogue closes.
            showStartPopup(kFirstMission);
            constructTutorialLayer(origin, size);
            addArrow(arrowAt, true);
            break;
        case MyTutorialStep::kMissionCoffeeStart:
            m_initialMode = kModeDialogue;
            showStartPopup(kFirstMission);
            // On this step the order is reversed: the popup shows at once, and its dialogue is
            // opened by onCompleteAnimateHide() when the popup has gone. The floor buttons stay
            // off until that dialogue closes.
            if (m_missionStart) m_missionStart->show();
            setFloorButtonsTouch(false);
            addArrow(arrowAt, true);
            break;
        case MyTutorialStep::kCookingStart:
            setCaption(kFirstMission);
            addArrow(arrowAt, true);
            if (m_arrow) m_arrow->setVisible(true);
            break;
        case MyTutorialStep::kCookingFinish:
            m_initialMode = kModeDialogue;
            peek = false;
            constructTutorialLayer(origin, size);
            // Prepared now and shown when the dialogue closes; closing this panel in turn moves
            // the tutorial on in onClose().
            m_missionClear = MyMissionClearLayer::create(
                this, MyTutorialSpeakLayer::getTutorialTitle(kFirstMission),
                getBackgroundContentSize(), origin, size);
            if (m_missionClear) getContentLayer()->addChild(m_missionClear, kMissionClearZ);
            break;
        case MyTutorialStep::kMissionCoffeeEnd:
            m_initialMode = kModeDialogue;
            peek = false;
            constructTutorialLayer(origin, size);
            break;
        case MyTutorialStep::kShowFarmButton:
            m_initialMode = kModeDialogue;
            peek = false;
            showStartPopup(kFarmMission);
            // Starts a chain: after 0.3 the floor button is added, then the farm button, and 0.2
            // after that the dialogue for this step opens.
            showFarmButton();
            break;
        case MyTutorialStep::kMissionFarmStart:
            m_initialMode = kModeIdle;
            setCaption(kFarmMission);
            break;
        case MyTutorialStep::kMissionMenuCreateStart:
        case MyTutorialStep::kGoingHint:
        case MyTutorialStep::kSelectFoodstuff:
        case MyTutorialStep::kMenuCreateSuccess:
            m_initialMode = kModeIdle;
            setCaption(kMenuMission);
            break;
        case MyTutorialStep::kMissionBuyTableSetStart:
        case MyTutorialStep::kGoingFuniture:
            m_initialMode = kModeIdle;
            setCaption(kTableMission);
            break;
        case MyTutorialStep::kAllFinish:
            // Once closed, the explanation is not built again, and the floor starts with the
            // defaults above.
            if (MyExplanationFlag::isClosed(kChatExplanation)) break;
            m_initialMode = kModeDialogue;
            peek = false;
            // Released through peekNotificationItem() when the explanation closes: the floor stops
            // being busy once no notification is left.
            m_busy = true;
            addArrow(m_chatButtonPoint + eng::Vec2(20, 0), false);
            if (m_arrow) m_arrow->setAnchorPoint({0.5f, 1});
            // The balloon stays away during the explanation; onHideTutorialLayer() allows it
            // again.
            m_balloonAllowed = false;
            if (m_supplyBalloon) m_supplyBalloon->setVisible(false);
            constructExplanationLayer(origin, size, kChatExplanation);
            break;
        default:
            break;
    }
}

void SceneMain::addArrow(eng::Vec2 at, bool flipX) {
    m_arrow = MyTutorialArrow::create(m_textures);
    if (!m_arrow) return;
    m_arrow->setPosition(at);
    m_arrow->setFlipX(flipX);
    m_arrow->setFlipY(true);
    // Added hidden and already moving, so a later step only has to make it visible.
    m_arrow->setVisible(false);
    m_arrow->runAction(MyTutorialArrow::bob({0, -1}));
    getContentLayer()->addChild(m_arrow, kArrowZ);
}

// Replaces an earlier popup and leaves the new one unshown; the caller decides when to call
// show().
void SceneMain::showStartPopup(TutorialId title) {
    if (m_missionStart) m_missionStart->removeFromParent();
    m_missionStart = MyMissionStartLayer::create(
        this, MyTutorialSpeakLayer::getTutorialTitle(title), getBackgroundContentSize());
    if (m_missionStart) getContentLayer()->addChild(m_missionStart);
}

void SceneMain::setCaption(TutorialId title) {
    if (m_missionCaption) m_missionCaption->removeFromParent();
    m_missionCaption = MyMissionLayer::create(MyTutorialSpeakLayer::getTutorialTitle(title));
    if (!m_missionCaption) return;
    const float width = getBackgroundContentSize().width;
    // Centred across the background and lifted 116 above the valid area's lower edge: a caption
    // 200 wide on a background 320 wide stands at x 60, and with an origin y of 20 at y 136.
    m_missionCaption->setPosition((width - m_missionCaption->contentSize().width) / 2,
                                  getValidGameContentOrigin().y + kCaptionLift);
    getContentLayer()->addChild(m_missionCaption);
}

// The text depends on m_tutorialStep, so a caller that moves the tutorial on must set the new step
// before calling this.
void SceneMain::constructTutorialLayer(const eng::Vec2& origin, const eng::Size& size) {
    showDialogue(MyTutorialSpeakLayer::create(this, m_tutorialStep, origin, size), origin);
}

void SceneMain::constructExplanationLayer(const eng::Vec2& origin, const eng::Size& size,
                                          ExplanationId id) {
    showDialogue(MyExplanationLayer::create(this, id, origin, size), origin);
}

// Shared by tutorial and explanation dialogues. Closing a dialogue only hides it, so the old layer
// is still attached and is removed here. Touch on the menu and the floor is turned off, and the
// callbacks that follow a closed dialogue turn it back on where the step allows it.
void SceneMain::showDialogue(MyTutorialSpeakLayer* layer, const eng::Vec2& origin) {
    if (m_startButton) m_startButton->hide();
    if (m_dialogueLayer) m_dialogueLayer->removeFromParent();
    m_dialogueLayer = layer;
    if (m_dialogueLayer) m_dialogueLayer->showOver(getContentLayer(), origin.y, kDialogueZ);
    setMenuTouch(false);
    setFloorButtonsTouch(false);
}

void SceneMain::showFarmButton() {
    runAction(eng::sequence(
        {eng::delay(kRevealDelay), eng::call([this] { onTutorailShowFarmButton(); })}));
}

void SceneMain::onTutorailShowFarmButton() {
    if (!m_sceneMenu) return;
    m_sceneMenu->setVisible(true);
    m_sceneMenu->addButton(MySceneMenu::kFloor);
}

// Links the two buttons: the farm button is added only after the floor button is complete, and the
// farm button's completion leads to the dialogue. Other ids are ignored.
void SceneMain::onCompleteAddMenu(int menuItemId) {
    if (menuItemId == MySceneMenu::kFloor) {
        if (m_sceneMenu) m_sceneMenu->addButton(MySceneMenu::kFarm);
    } else if (menuItemId == MySceneMenu::kFarm) {
        runAction(eng::sequence({
            eng::delay(kAfterRevealDelay),
            eng::call([this] { onTutorailCompleteShowFarmButton(); }),
        }));
    }
}

void SceneMain::onTutorailCompleteShowFarmButton() {
    setMenuTouch(true);
    constructTutorialLayer(getValidGameContentOrigin(), getValidGameContentSize());
}

void SceneMain::onChangeTalkIndex(MyTutorialSpeakLayer* layer, int id, int index) {
    // The arrow to the chat button appears when the chat explanation reaches talk index 1, not
    // when it opens. Tutorial dialogues pass through here without effect.
    if (dynamic_cast<MyExplanationLayer*>(layer) && id == kChatExplanation && index == 1 &&
        m_arrow) {
        m_arrow->setVisible(true);
    }
}

// Moves the floor on after a dialogue closes. Explanations are handled first and return, so their
// ids never reach the switch over tutorial steps.
void SceneMain::onHideTutorialLayer(MyTutorialSpeakLayer* layer, int id) {
    if (dynamic_cast<MyExplanationLayer*>(layer)) {
        if (id == kBonusTimeExplanation) {
            MyExplanationFlag::markClosed(kBonusTimeExplanation);
            setMenuTouch(true);
            setFloorButtonsTouch(true);
            m_pressLock = false;
            if (m_sceneMenu) m_sceneMenu->setTouchEnabledMenu(true);
            // Besides starting a waiting notification, this call clears the busy flag when the
            // queue is empty.
            peekNotificationItem();
        } else if (id == kChatExplanation) {
            MyExplanationFlag::markClosed(kChatExplanation);
            setMenuTouch(true);
            setFloorButtonsTouch(true);
            if (m_arrow) m_arrow->setVisible(false);
            m_balloonAllowed = true;
            const int onDisplay =
                MyGameManager::sharedManager()->getShowcaseContainer()->getShowcaseItemSize();
            // The balloon returns only when nothing is on display: with 0 showcase items it is
            // shown, with 1 it stays hidden.
            if (m_supplyBalloon && onDisplay == 0) m_supplyBalloon->setVisible(true);
            peekNotificationItem();
        }
        setNextMode(kModeIdle);
        if (m_dialogueLayer) m_dialogueLayer->setVisible(false);
        eng::Settings::shared().flush();
        return;
    }
    switch (id) {
        case MyTutorialStep::kOpeningFinish:
            // The written step and m_tutorialStep must change together, and before show(): when
            // the popup has gone, onCompleteAnimateHide() chooses what follows from
            // m_tutorialStep.
            MyTutorialStep::write(MyTutorialStep::kMissionCoffeeStart);
            m_tutorialStep = MyTutorialStep::kMissionCoffeeStart;
            if (m_missionStart) m_missionStart->show();
            break;
        case MyTutorialStep::kMissionCoffeeStart:
            if (m_arrow) m_arrow->setVisible(true);
            setFloorButtonsTouch(true);
            MyTutorialStep::write(MyTutorialStep::kCookingStart);
            m_tutorialStep = MyTutorialStep::kCookingStart;
            peekNotificationItem();
            break;
        case MyTutorialStep::kCookingFinish:
            // The step is not advanced here but in onClose(), so a visit that ends before the
            // panel is closed resumes at this step.
            if (m_missionClear) m_missionClear->show();
            break;
        case MyTutorialStep::kMissionCoffeeEnd:
            MyTutorialStep::write(MyTutorialStep::kShowFarmButton);
            m_tutorialStep = MyTutorialStep::kShowFarmButton;
            showFarmButton();
            break;
        case MyTutorialStep::kShowFarmButton:
            MyTutorialStep::write(MyTutorialStep::kMissionFarmStart);
            m_tutorialStep = MyTutorialStep::kMissionFarmStart;
            // The popup is built again because a player who comes from kMissionCoffeeEnd in the
            // same visit has none for the farm mission yet.
            showStartPopup(kFarmMission);
            if (m_missionStart) m_missionStart->show();
            break;
        default:
            return;
    }
    // Reached by the handled steps only; an unknown id has already returned, leaving its dialogue
    // visible.
    if (m_dialogueLayer) m_dialogueLayer->setVisible(false);
    eng::Settings::shared().flush();
}

// What follows the popup depends on the step. The farm mission gives touch back and starts play,
// while the coffee mission first opens its dialogue, which keeps the floor buttons off.
void SceneMain::onCompleteAnimateHide(MyMissionStartLayer*) {
    if (m_tutorialStep == MyTutorialStep::kMissionFarmStart) {
        setCaption(kFarmMission);
        setNextMode(kModeIdle);
        setFloorButtonsTouch(true);
        setMenuTouch(true);
    } else if (m_tutorialStep == MyTutorialStep::kMissionCoffeeStart) {
        constructTutorialLayer(getValidGameContentOrigin(), getValidGameContentSize());
    }
}

void SceneMain::onClose(MyMissionClearLayer*) {
    // Also stops a repeated close: the first one moves the step to kMissionCoffeeEnd, so a second
    // would not start the time again.
    if (m_tutorialStep != MyTutorialStep::kCookingFinish) return;
    MyTutorialStep::write(MyTutorialStep::kMissionCoffeeEnd);
    m_tutorialStep = MyTutorialStep::kMissionCoffeeEnd;
    MyGameManager* manager = MyGameManager::sharedManager();
    manager->getVisittorContainer()->initTime();
    manager->startTime(true);
    // Opens the dialogue of the step set just above, not of the one that ended.
    constructTutorialLayer(getValidGameContentOrigin(), getValidGameContentSize());
}
