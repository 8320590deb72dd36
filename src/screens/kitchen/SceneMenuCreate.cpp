/*
 * Builds the menu creation screen and runs its part of the tutorial. onCreate stacks the
 * workbench, the menu bar and the hidden hint window, then setUpTutorial locks or unlocks them to
 * suit m_step. From there presses and listener callbacks drive the sequence: a talk ends in
 * onHideTutorialLayer, which unlocks what comes next or advances the step. The step is also
 * written through MyTutorialStep, so a new instance of the scene picks the sequence up where the
 * last one left it. Choices travel to the result scene and the menu book in the scene manager's
 * parameter.
 */
#include "screens/kitchen/SceneMenuCreate.h"

#include <vector>

#include "engine/action/Action.h"
#include "engine/system/Settings.h"
#include "framework/app/AppSetting.h"
#include "framework/scene/KSceneManager.h"
#include "model/game/MyGameManager.h"
#include "screens/kitchen/MyMenuCreateAtlas.h"
#include "ui/system/AudioEngineManager.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"
#include "ui/tutorial/MyTutorialArrow.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {

using Step = MyTutorialStep;

// The dish the tutorial has the player make, and the foodstuff it takes.
constexpr MenuId kTutorialMenu = 2;
constexpr MyFoodstuffItem::StuffId kTutorialFoodstuff = 2;
// Given only when the stock is zero, so the player then holds exactly 10; a stock of 1 or more is
// left as it is.
constexpr int kTutorialTopUp = 10;
// Under the see-hint button, pointing up at it.
constexpr eng::Vec2 kArrowAtHint = {474, 600};
// Over the develop button's right, pointing down to the menu bar's shopping button.
constexpr float kArrowAtDevelopX = 406;
// Measured from the bottom of the valid area, unlike the fixed point at the hint button: with that
// area starting at y 50 the arrow's lower edge is at 166.
constexpr float kArrowAtDevelopLift = 116;
// makeArrow waits 0.3 and then fades for 0.6, so a fading arrow is fully shown after 0.9 and
// starts to bob then.
constexpr float kArrowDelay = 0.3f;
constexpr float kArrowFadeIn = 0.6f;

}  // namespace

SceneMenuCreate* SceneMenuCreate::scene() { return eng::create<SceneMenuCreate>(); }

bool SceneMenuCreate::onCreate(int prevIndex, const KSceneParameter& parameter) {
    AppSetting* setting = AppSetting::sharedSetting();
    const eng::Size size = getBackgroundContentSize();
    const eng::Size validSize = getValidGameContentSize();
    const eng::Vec2 origin = getValidGameContentOrigin();
    m_step = Step::current();
    // The range test relies on the step numbers rising in the order of play. Through these steps
    // the tutorial dish's hint counts as bought, and the inner test keeps it from being set a
    // second time.
    if (m_step >= Step::kMissionMenuCreateStart && m_step <= Step::kSelectFoodstuff) {
        MyMenuItem* dish = MyGameManager::sharedManager()->getMenu()->getItem(kTutorialMenu);
        if (!dish->isPurchaseHint()) dish->setPurchaseHint(true, false);
    }
    // Before the workbench, whose picker lists what is found when it is built.
    if (m_step == Step::kMissionMenuCreateStart || m_step == Step::kGoingHint) {
        topUpTutorialFoodstuff();
    }
    eng::Layer* content = getContentLayer();
    if (eng::Sprite* background = m_cache.createSprite(MyMenuCreateAtlas::kBackground)) {
        background->setAnchorPoint({0, 0});
        background->setPosition(0, 0);
        content->addChild(background, -1);
    }

    // Without its workbench, its menu bar or its hint window the screen can't be used: it is
    // not made, and the player stays where they were.
    m_workbench = MyMenuCreateFoodstuffLayer::create(
        this, size, origin, validSize, setting->getAdBannerHeight(), setting->getStatusBarHeight());
    if (!m_workbench) return false;
    m_workbench->setPosition(0, 0);
    content->addChild(m_workbench, 1);
    // Keys 0 to 4 are read back only on return from the book. After any other scene they are
    // ignored, since they need not hold a workbench choice.
    if (prevIndex == kSceneMenu) restoreFromMenuBook(parameter);

    m_sceneMenu = MySceneMenu::create(this, MySceneMenu::kMenuCreate, origin, validSize, size);
    m_hintWindow = MyMenuCreateHintScrollViewTab::create(m_workbench, origin, validSize, size);
    if (!m_sceneMenu || !m_hintWindow) return false;
    content->addChild(m_sceneMenu, 2);
    m_hintWindow->setVisible(false);
    content->addChild(m_hintWindow, 10);

    // Must follow the creation of the workbench, the bar and the hint window: the steps below
    // switch their touch and visibility without testing for null, and a talk that fails to open
    // runs its closing handler at once.
    if (!setUpTutorial(size)) return false;

    m_banner = MyVornakestBannerLayer::create(size, setting->getAdBannerHeight());
    if (m_banner) {
        m_banner->setPosition(0, 0);
        content->addChild(m_banner, 30);
    }
    AudioEngineManager::getInstance()->playBackgroundMusic(kMusic, true);
    setNextMode(kModeIdle);
    return true;
}

// Edits the workbench's own list through the reference, so the cells must be redrawn afterwards.
// Empty keys are skipped and the order of choosing is kept: keys holding 7, 4, none, none give the
// list 7, 4. A cookware of -1 means that none was chosen, and the workbench is then left without a
// call.
void SceneMenuCreate::restoreFromMenuBook(const KSceneParameter& parameter) {
    std::vector<MyFoodstuffItem::StuffId>& chosen = m_workbench->getFoodstuffIdArray();
    chosen.clear();
    for (int key = 0; key < kBookFoodstuffKeys; ++key) {
        const int id = parameter.getInt(key, MyFoodstuffItem::kNone);
        if (id != MyFoodstuffItem::kNone) chosen.push_back(id);
    }
    m_workbench->updateFoodstuffCell();
    const int cookware = parameter.getInt(kBookCookwareKey, -1);
    if (cookware != -1) m_workbench->setCookwareItem(cookware, MyCookwareItem::getName(cookware));
}

bool SceneMenuCreate::setUpTutorial(eng::Size size) {
    const eng::Vec2 origin = getValidGameContentOrigin();
    const eng::Size validSize = getValidGameContentSize();
    switch (m_step) {
        case Step::kMissionMenuCreateStart:
            // The arrow is made and hidden before the talk. Should the talk fail to be created,
            // its closing handler runs inside constructTutorialLayer and shows the arrow, which
            // hiding it afterwards would undo.
            makeArrow(kArrowAtHint, 1, true);
            setArrowVisible(false);
            m_sceneMenu->setVisible(false);
            constructTutorialLayer(origin, validSize);
            break;
        // The opening talk was read on an earlier visit, so no talk is shown. The arrow is visible
        // at once and the workbench takes command presses but no menu presses, the same state the
        // end of that talk leaves.
        case Step::kGoingHint:
            makeArrow(kArrowAtHint, 1, true);
            m_sceneMenu->setVisible(false);
            m_sceneMenu->setTouchEnabledMenu(false);
            m_workbench->setTouchEnabledMenu(false);
            m_workbench->setTouchEnabledCommand(true);
            break;
        case Step::kSelectFoodstuff:
            constructTutorialLayer(origin, validSize);
            break;
        case Step::kMenuCreateSuccess:
            setSceneMenuTouch(false);
            m_workbench->setTouchEnabledMenu(false);
            m_missionClear = MyMissionClearLayer::create(
                this, MyTutorialSpeakLayer::getTutorialTitle(Step::kMissionMenuCreateStart), size,
                origin, validSize);
            // Without the panel nobody would report its closing, and the screen would stay locked.
            // Calling onClose here moves straight on to the talk.
            if (!m_missionClear) {
                onClose(nullptr);
                break;
            }
            getContentLayer()->addChild(m_missionClear, 20);
            m_missionClear->show();
            break;
        case Step::kMissionBuyTableSetStart:
            m_exitAllowed = true;
            makeArrow(arrowAtDevelop(), -1, false);
            break;
        default:
            m_exitAllowed = true;
            break;
    }
    return true;
}

// Leaves a missing foodstuff or a stock above zero untouched.
void SceneMenuCreate::topUpTutorialFoodstuff() {
    MyFoodstuffItem* stuff =
        MyGameManager::sharedManager()->getFoodstuffContainer()->getItem(kTutorialFoodstuff);
    if (stuff == nullptr || stuff->getSize() != 0) return;
    stuff->increase(kTutorialTopUp);
    // The picker lists only found foodstuffs: what the tutorial hands over must be found.
    if (!stuff->isDiscoverd()) stuff->setDiscoverd(true, false);
}

eng::Vec2 SceneMenuCreate::arrowAtDevelop() const {
    return {kArrowAtDevelopX, getValidGameContentOrigin().y + kArrowAtDevelopLift};
}

// Replaces any earlier arrow, so at most one is on the screen. The position set is the sprite's
// middle, hence the half sizes: an arrow 40 wide and 60 high asked for at 474, 600 is placed at
// 494, 630. When creation fails m_arrow stays null, which setArrowVisible allows for.
void SceneMenuCreate::makeArrow(eng::Vec2 at, float bobUp, bool flipped, bool fadeIn) {
    if (m_arrow) m_arrow->removeFromParent();
    m_arrow = MyTutorialArrow::create(m_cache);
    if (!m_arrow) return;
    const eng::Size arrow = m_arrow->contentSize();
    m_arrow->setFlipY(flipped);
    m_arrow->setPosition(at.x + arrow.width / 2, at.y + arrow.height / 2);
    eng::Action* bob = MyTutorialArrow::bob({0, bobUp});
    if (fadeIn) {
        m_arrow->setOpacity(0);
        m_arrow->runAction(
            eng::sequence({eng::delay(kArrowDelay), eng::fadeIn(kArrowFadeIn), bob}));
    } else {
        m_arrow->runAction(bob);
    }
    getContentLayer()->addChild(m_arrow, 20);
}

void SceneMenuCreate::setArrowVisible(bool visible) {
    if (m_arrow) m_arrow->setVisible(visible);
}

void SceneMenuCreate::setSceneMenuTouch(bool on) { m_sceneMenu->setTouchEnabled(on); }

// Changes the member and the stored step together, because onCreate takes its step from the stored
// one. The flush to disk is left to the callers.
void SceneMenuCreate::advanceStep(int step) {
    m_step = step;
    Step::write(step);
}

void SceneMenuCreate::constructTutorialLayer(eng::Vec2 origin, eng::Size size) {
    if (m_talk) m_talk->removeFromParent();
    m_talk = MyTutorialSpeakLayer::create(this, m_step, origin, size);
    // The locks come before the null test because the fallback handler releases what its step
    // allows; locking after it would take that back and leave the player stuck.
    setSceneMenuTouch(false);
    m_workbench->setTouchEnabledMenu(false);
    if (!m_talk) {
        onHideTutorialLayer(nullptr, m_step);
        return;
    }
    m_talk->showOver(getContentLayer(), origin.y, 20);
}

// Switches on the id of the talk and not on m_step, which some cases advance. The layer argument
// is unused, so the fallback can pass null. An unknown id returns before the talk is hidden or the
// settings are flushed.
void SceneMenuCreate::onHideTutorialLayer(MyTutorialSpeakLayer*, int id) {
    switch (id) {
        case Step::kMissionMenuCreateStart:
            advanceStep(Step::kGoingHint);
            m_workbench->setTouchEnabledCommand(true);
            setArrowVisible(true);
            break;
        case Step::kGoingHint:
            // showHintScrollView disabled this button for the length of the talk, so the hints
            // can't be left before the talk is read.
            m_hintWindow->setEnableBackButton(true);
            break;
        case Step::kSelectFoodstuff:
            m_workbench->setTouchEnabledMenu(true);
            // The bar was hidden and its presses refused since the hints began: both come
            // back now, for the rest of the visit.
            m_sceneMenu->setVisible(true);
            m_sceneMenu->setTouchEnabledMenu(true);
            setSceneMenuTouch(true);
            m_exitAllowed = true;
            break;
        case Step::kMenuCreateSuccess:
            // Touch on the bar and the workbench stays locked here. It comes back in
            // onCompleteAnimateHide, once the mission start panel has gone.
            advanceStep(Step::kMissionBuyTableSetStart);
            m_sceneMenu->addButton(MySceneMenu::kShopping);
            break;
        default:
            return;
    }
    if (m_talk) m_talk->setVisible(false);
    eng::Settings::shared().flush();
}

// m_step is still kMenuCreateSuccess at this point, so the talk opened is the one that follows the
// mission clear panel.
void SceneMenuCreate::onClose(MyMissionClearLayer*) {
    constructTutorialLayer(getValidGameContentOrigin(), getValidGameContentSize());
}

void SceneMenuCreate::onCompleteAddMenu(int) {
    runAction(eng::call([this] { onShowTutorailLayer(); }));
}

void SceneMenuCreate::onShowTutorailLayer() {
    if (m_missionStart) m_missionStart->removeFromParent();
    m_missionStart = MyMissionStartLayer::create(
        this, MyTutorialSpeakLayer::getTutorialTitle(Step::kMissionBuyTableSetStart),
        getBackgroundContentSize());
    // As with the other panels, one that can't be made counts as finished, or the touch locks
    // would never be released.
    if (!m_missionStart) {
        onCompleteAnimateHide(nullptr);
        return;
    }
    getContentLayer()->addChild(m_missionStart, 20);
    m_missionStart->show();
}

void SceneMenuCreate::onCompleteAnimateHide(MyMissionStartLayer*) {
    setSceneMenuTouch(true);
    m_workbench->setTouchEnabledMenu(true);
    makeArrow(arrowAtDevelop(), -1, false, true);
    m_exitAllowed = true;
}

// The window is refreshed through initialize before it is shown. During kGoingHint the talk for
// that step is laid over it.
void SceneMenuCreate::showHintScrollView() {
    setSceneMenuTouch(false);
    m_hintWindow->initialize();
    m_hintWindow->setVisible(true);
    setArrowVisible(false);
    if (m_step == Step::kGoingHint) {
        m_hintWindow->setEnableBackButton(false);
        constructTutorialLayer(getValidGameContentOrigin(), getValidGameContentSize());
    }
}

void SceneMenuCreate::hideHintScrollView() {
    // Has to come first: in the kGoingHint branch constructTutorialLayer locks the bar again for
    // its talk, and a later unlock would cancel that.
    setSceneMenuTouch(true);
    m_hintWindow->setVisible(false);
    eng::Settings& store = eng::Settings::shared();
    store.setBool(MySceneMenu::kNewMenuKey, false);
    store.flush();
    if (m_step == Step::kGoingHint) {
        // The step is advanced before the talk is built, because constructTutorialLayer picks the
        // talk by m_step.
        advanceStep(Step::kSelectFoodstuff);
        constructTutorialLayer(getValidGameContentOrigin(), getValidGameContentSize());
    } else if (m_step != Step::kSelectFoodstuff) {
        setArrowVisible(true);
    }
}

bool SceneMenuCreate::isVisibleHintScrollView() const { return m_hintWindow->isVisible(); }

void SceneMenuCreate::showScrollView() {
    setSceneMenuTouch(false);
    m_sceneMenu->setVisible(false);
    setNextMode(kModePicker);
    setArrowVisible(false);
}

void SceneMenuCreate::hideScrollView() {
    setSceneMenuTouch(true);
    m_sceneMenu->setVisible(true);
    setNextMode(kModeIdle);
    if (m_step != Step::kGoingHint && m_step != Step::kSelectFoodstuff) setArrowVisible(true);
}

// Ignored during the two steps before the hints are read and while a scene change is running, so a
// double press starts one change. createMenu returning false leaves the player on the workbench
// with nothing handed over.
void SceneMenuCreate::onMenuDevelop(eng::MenuItem*) {
    if (m_step == Step::kMissionMenuCreateStart || m_step == Step::kGoingHint) return;
    if (isTransitionMode()) return;
    MySounds::playEffect(MySounds::kCursor);
    std::vector<MyFoodstuffItem::StuffId> ids;
    MyCookwareItem::CookwareId cookware = -1;
    MenuId menuId = MyMenuItem::kNone;
    bool alreadyDiscovered = false;
    if (!m_workbench->createMenu(ids, cookware, menuId, alreadyDiscovered)) return;

    KSceneParameter& parameter = KSceneManager::sharedManager()->getSceneParameter();
    // Writes all four keys even for a shorter list: ids 3 and 8 give 3, 8, none, none.
    for (int key = 0; key < kResultFoodstuffKeys; ++key) {
        parameter.add(key, key < static_cast<int>(ids.size()) ? ids[key] : MyFoodstuffItem::kNone);
    }
    parameter.add(kResultCookwareKey, cookware);
    parameter.add(kResultMenuKey, menuId);
    parameter.add(kResultDiscoveredKey, alreadyDiscovered ? 1 : 0);
    changeScene(kSceneMenuCreateResult, false);

    // The result scene was made inside the change and read the step before this.
    if (m_step == Step::kSelectFoodstuff && menuId != MyMenuItem::kNone) {
        m_exitAllowed = false;
        advanceStep(Step::kMenuCreateSuccess);
    }
}

void SceneMenuCreate::onPressedMenu(eng::MenuItem*) {
    if (m_step == Step::kMissionMenuCreateStart || m_step == Step::kGoingHint) return;
    if (isTransitionMode()) return;
    MySounds::playEffect(MySounds::kCursor);
    KSceneParameter& parameter = KSceneManager::sharedManager()->getSceneParameter();
    const std::vector<MyFoodstuffItem::StuffId>& chosen = m_workbench->getFoodstuffIdArray();
    for (int key = 0; key < kBookFoodstuffKeys && key < static_cast<int>(chosen.size()); ++key) {
        parameter.add(key, chosen[key]);
    }
    parameter.add(kBookCookwareKey, m_workbench->getCookwareId());
    changeScene(kSceneMenu, false);
}

void SceneMenuCreate::onChangeScene(int index) { changeScene(index, false); }

void SceneMenuCreate::onHide(int nextIndex) {
    // The music plays on into the menu book; every other destination stops it.
    if (nextIndex != kSceneMenu) AudioEngineManager::getInstance()->stopBackgroundMusic(false);
}

void SceneMenuCreate::onBackPressed(int mode) {
    // Until a step sets m_exitAllowed, the back key does nothing for a player still in the
    // tutorial. Once the tutorial is finished the flag no longer matters.
    if (!m_exitAllowed && !MyGameManager::sharedManager()->isFinishTutorial()) return;
    m_exitQuestion.ask(*this, mode);
}

void SceneMenuCreate::onExitCancel(int) { m_exitQuestion.cancel(*this); }
