/*
 * Puts the farm, the menu bar, the tutorial's panels and the banner into the content layer, and
 * moves the scene between its modes. onCreate reads the tutorial step and picks the starting mode
 * and the extra pieces from it. From there the callbacks carry the harvest mission on: first talk,
 * harvest, clear panel, second talk, mission-start panel, new menu button, arrow. Progress is kept
 * twice, through Step::write and in m_tutorialStep, and the two are changed together before the
 * next talk is built.
 */
#include "screens/farm/SceneFarm.h"

#include "engine/action/Action.h"
#include "engine/system/Settings.h"
#include "framework/app/AppSetting.h"
#include "screens/farm/MyFarmLayer.h"
#include "screens/farm/MyFarmSounds.h"
#include "ui/system/AudioEngineManager.h"
#include "ui/tutorial/MyTutorialArrow.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {

using Step = MyTutorialStep;

// The arrow stands this far above the valid area's bottom, over the bar's buttons.
constexpr float kArrowLift = 116;
// This is the arrow's left edge; makeArrow adds half of its width, so an arrow 60 wide would be
// centred at 436.
constexpr float kArrowShopX = 406;
constexpr float kArrowFadeIn = 0.6f;
constexpr int kZPanel = 20;
constexpr int kZArrow = 20;
constexpr int kZTalk = 20;
constexpr int kZBanner = 30;

}  // namespace

SceneFarm* SceneFarm::scene() { return eng::create<SceneFarm>(); }

// Constructor and destructor are defined here because the header only declares MyFarmLayer, while
// the reference that holds it needs the full type to release it.
SceneFarm::SceneFarm() = default;

SceneFarm::~SceneFarm() = default;

// The farm, the bar and the panels and talk of the current step are required, and without one of
// them the scene is refused. The arrow and the banner are optional. The farm and the bar must
// exist before the switch, since constructTutorialLayer turns off their touches.
bool SceneFarm::onCreate(int, const KSceneParameter&) {
    const eng::Size background = getBackgroundContentSize();
    const eng::Size validSize = getValidGameContentSize();
    const eng::Vec2 validOrigin = getValidGameContentOrigin();
    const float bannerHeight = AppSetting::sharedSetting()->getAdBannerHeight();
    m_tutorialStep = Step::current();
    eng::Layer* content = getContentLayer();

    // A farm that can't be drawn is not entered: the player stays where they were.
    m_farmLayer = MyFarmLayer::create(this, background, validOrigin, validSize);
    if (!m_farmLayer) return false;
    m_farmLayer->setPosition(0, 0);
    content->addChild(m_farmLayer);
    m_sceneMenu = MySceneMenu::create(this, MySceneMenu::kFarm, validOrigin, validSize, background);
    if (!m_sceneMenu) return false;
    content->addChild(m_sceneMenu);

    switch (m_tutorialStep) {
        case Step::kMissionFarmStart:
            // Tutorial mode keeps onUpdate from asking the platform for the opening event, as that
            // happens in kModeStart alone.
            setNextMode(kModeTutorial);
            // The panel is made now but shown later by showMissionClear, so a missing picture is
            // found before the player starts to harvest.
            m_missionClear =
                MyMissionClearLayer::create(this, MyTutorialSpeakLayer::getTutorialTitle(6),
                                            background, validOrigin, validSize);
            if (!m_missionClear || !constructTutorialLayer(validOrigin, validSize)) return false;
            content->addChild(m_missionClear, kZPanel);
            // The bar stays hidden through the harvest and both talks, until onCompleteAnimateHide
            // shows it again.
            m_sceneMenu->setVisible(false);
            break;
        case Step::kMissionFarmEnd:
            setNextMode(kModeTutorial);
            if (!constructTutorialLayer(validOrigin, validSize)) return false;
            break;
        case Step::kAddFoodstuff:
            setNextMode(kModeTutorial);
            if (!showMissionStart()) return false;
            break;
        case Step::kMissionMenuCreateStart:
        case Step::kMissionBuyTableSetStart:
            setNextMode(kModeIdle);
            // The shopping step gets its arrow over the shopping button, the menu-creation step in
            // the middle of the screen.
            m_arrow = makeArrow(m_tutorialStep == Step::kMissionBuyTableSetStart);
            if (m_arrow) {
                m_arrow->runAction(MyTutorialArrow::bob({0, -1}));
                content->addChild(m_arrow, kZArrow);
            }
            break;
        default:
            setNextMode(kModeStart);
            break;
    }

    m_bannerLayer = MyVornakestBannerLayer::create(background, bannerHeight);
    if (m_bannerLayer) {
        m_bannerLayer->setPosition(0, 0);
        content->addChild(m_bannerLayer, kZBanner);
    }

    // The music changes last, after every return of false, so a farm that fails to open leaves the
    // earlier music playing.
    AudioEngineManager* music = AudioEngineManager::getInstance();
    music->stopBackgroundMusic(false);
    music->playBackgroundMusic(MyFarmSounds::kMusic, true);
    return true;
}

// The arrow comes back without a parent or an action; the caller adds it and sets it moving. Null
// when its picture can't be made.
eng::Sprite* SceneFarm::makeArrow(bool atShopping) {
    eng::Sprite* arrow = MyTutorialArrow::create(m_cache);
    if (arrow == nullptr) return nullptr;
    const eng::Size size = arrow->contentSize();
    const float x =
        atShopping ? kArrowShopX + size.width / 2 : getBackgroundContentSize().width / 2;
    arrow->setPosition(x, getValidGameContentOrigin().y + kArrowLift + size.height / 2);
    return arrow;
}

void SceneFarm::onUpdate(int mode, float) {
    if (mode != kModeStart) return;
    // The mode moves on before the request, so later updates do not ask again. The answer then
    // leads from kModeWaitEvent to kModeIdle through onResponseCode.
    setNextMode(kModeWaitEvent);
    requestEvent(kEventOpen, kModeWaitEvent, kModeIdle);
}

// A request that waits in another mode moves on only with result 1.
void SceneFarm::onResponseCode(int, int waitMode, int nextMode, int result) {
    // The farm opens whatever the platform answered.
    if (waitMode == kModeWaitEvent || result == 1) setNextMode(nextMode);
}

void SceneFarm::onBackPressed(int mode) { m_exitQuestion.ask(*this, mode); }

void SceneFarm::onExitCancel(int) { m_exitQuestion.cancel(*this); }

void SceneFarm::onHide(int) { AudioEngineManager::getInstance()->stopBackgroundMusic(false); }

void SceneFarm::onChangeScene(int sceneIndex) { changeScene(sceneIndex, false); }

// The talk is chosen by m_tutorialStep, so callers set that first. An earlier talk is taken off
// the screen before its reference is replaced. Touches are turned off only once the new talk
// exists, so a failure here does not lock the farm.
bool SceneFarm::constructTutorialLayer(const eng::Vec2& origin, const eng::Size& validSize) {
    if (m_tutorialLayer) m_tutorialLayer->removeFromParent();
    m_tutorialLayer = MyTutorialSpeakLayer::create(this, m_tutorialStep, origin, validSize);
    if (!m_tutorialLayer) return false;
    m_tutorialLayer->showOver(getContentLayer(), getValidGameContentOrigin().y, kZTalk);
    m_sceneMenu->setTouchEnabled(false);
    m_farmLayer->setTouchEnabledFarm(false);
    return true;
}

bool SceneFarm::showMissionStart() {
    if (m_missionStart) m_missionStart->removeFromParent();
    // The title is that of the coming menu-creation mission, although the panel is shown while the
    // step is still kAddFoodstuff.
    m_missionStart = MyMissionStartLayer::create(
        this, MyTutorialSpeakLayer::getTutorialTitle(Step::kMissionMenuCreateStart),
        getBackgroundContentSize());
    if (!m_missionStart) return false;
    getContentLayer()->addChild(m_missionStart, kZPanel);
    m_missionStart->show();
    return true;
}

// Does nothing unless the scene was opened at the start of the harvest mission, the one case in
// which the panel is made.
void SceneFarm::showMissionClear() {
    if (m_missionClear) m_missionClear->show();
}

void SceneFarm::hideTutorialLayer() {
    if (m_tutorialLayer) m_tutorialLayer->setVisible(false);
}

void SceneFarm::onHideTutorialLayer(MyTutorialSpeakLayer*, int tutorialId) {
    switch (tutorialId) {
        case Step::kMissionFarmStart:
            // The player harvests now.
            m_farmLayer->setTouchEnabledFarm(true);
            hideTutorialLayer();
            eng::Settings::shared().flush();
            break;
        case Step::kMissionFarmEnd:
            // The step is written before the panel slides in, so a scene created at this step
            // shows the panel again and not the talk.
            Step::write(Step::kAddFoodstuff);
            m_tutorialStep = Step::kAddFoodstuff;
            m_farmLayer->setTouchEnabledFarm(true);
            showMissionStart();
            hideTutorialLayer();
            break;
        default:
            break;
    }
}

void SceneFarm::onClose(MyMissionClearLayer*) {
    Step::write(Step::kMissionFarmEnd);
    // The step must change before the next line, which would otherwise build the first talk again.
    m_tutorialStep = Step::kMissionFarmEnd;
    constructTutorialLayer(getValidGameContentOrigin(), getValidGameContentSize());
}

// The mission-start panel has gone, so the bar returns with its touches on, undoing what the
// harvest mission and the talks had switched off.
void SceneFarm::onCompleteAnimateHide(MyMissionStartLayer*) {
    Step::write(Step::kMissionMenuCreateStart);
    m_tutorialStep = Step::kMissionMenuCreateStart;
    m_sceneMenu->setVisible(true);
    m_sceneMenu->setTouchEnabled(true);
    m_sceneMenu->addButton(MySceneMenu::kMenuCreate);
}

void SceneFarm::onCompleteAddMenu(int) {
    // An earlier arrow leaves the screen first, so there are never two. The new one starts
    // invisible and fades in before it bobs.
    if (m_arrow) m_arrow->removeFromParent();
    m_arrow = makeArrow(false);
    if (m_arrow) {
        m_arrow->setOpacity(0);
        m_arrow->runAction(
            eng::sequence({eng::fadeIn(kArrowFadeIn), MyTutorialArrow::bob({0, -1})}));
        getContentLayer()->addChild(m_arrow, kZArrow);
    }
    // The scene becomes idle even without an arrow, which ends tutorial mode and lets the back key
    // ask its question.
    setNextMode(kModeIdle);
}
