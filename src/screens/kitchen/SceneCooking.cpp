/*
 * Builds the cooking screen from tabbed lists, a sort popup, a toast and a band of buttons, then
 * picks the first mode from the tutorial step read on entry. Talks go through showTalk, which
 * takes touch away from the lists and buttons, and onHideTutorialLayer gives it back when a talk
 * ends. OK hands over to the tab layer's startCooking and then returns to the scene the player
 * came from. The lists and the button menu must exist before chooseFirstMode runs, because a talk
 * switches their touch off.
 */
#include "screens/kitchen/SceneCooking.h"

#include "engine/action/Action.h"
#include "engine/system/Language.h"
#include "engine/system/Settings.h"
#include "framework/app/AppSetting.h"
#include "model/game/MyGameManager.h"
#include "screens/kitchen/MyKitchenLook.h"
#include "ui/system/AudioEngineManager.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"
#include "ui/tutorial/MyExplanationFlag.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {

// Added to the banner's height, this gives both the band's height and the bottom margin passed to
// the lists, so that the two stay in line.
constexpr float kBottomBand = 91;
constexpr float kButtonLift = 8;
constexpr float kButtonInset = 20;
constexpr float kSortPopupBottom = 275;
// The talk stands this far below the valid area's origin, except in the tutorial's step.
constexpr float kFrameBlink = 0.5f;

// The tutorial has the player cook the first dish.
constexpr MyFoodstuffItem::StuffId kTutorialFoodstuff = 1;
constexpr int kTutorialFoodstuffAtLeast = 4;
constexpr int kTutorialFrameLine = 2;

constexpr const char* kTutorialDishJapanese = "「たまごかけごはん」を選択してね！";
constexpr const char* kTutorialDishEnglish = "Let's select \"Egg sause over rice\".";

}  // namespace

SceneCooking* SceneCooking::scene() { return eng::create<SceneCooking>(); }

SceneCooking::SceneCooking() : m_language(eng::Language::current()) {}

bool SceneCooking::onCreate(int prevIndex, const KSceneParameter&) {
    m_previousIndex = prevIndex;
    // Read once on entry: onMenuOk writes the next step to the settings but leaves this member as
    // it was.
    m_tutorialStep = eng::Settings::shared().getInt(MyTutorialStep::kKey, -1);
    MyGameManager* game = MyGameManager::sharedManager();
    if (m_tutorialStep == MyTutorialStep::kCookingStart) {
        // Tops the stock up for the tutorial and never lowers it: 1 becomes 4, while 6 stays 6.
        MyFoodstuffItem* egg = game->getFoodstuffContainer()->getItem(kTutorialFoodstuff);
        if (egg && egg->getSize() < kTutorialFoodstuffAtLeast) {
            egg->setSize(kTutorialFoodstuffAtLeast);
        }
    }
    if (!MyKitchenLook::addBackdrop(m_cache, getContentLayer())) return false;

    AppSetting* setting = AppSetting::sharedSetting();
    const float banner = setting->getAdBannerHeight();
    const eng::Size size = getBackgroundContentSize();
    const eng::Vec2 origin = getValidGameContentOrigin();
    const eng::Size valid = getValidGameContentSize();
    eng::Layer* content = getContentLayer();

    // The screen is its lists: without them it is not made.
    m_tabLayer = MyCookingScrollViewTab::create(this, size, banner + kBottomBand,
                                                setting->getStatusBarHeight());
    // The callback holds a bare pointer to the scene, so the popup must not call it after the
    // scene is gone.
    m_sortLayer = MyCookingSortLayer::create([this](int type) { onCloseSortLayer(type); });
    m_toast = MyNotificationLayer::create(size, origin.y + valid.height);
    if (!m_tabLayer || !m_sortLayer || !m_toast) return false;
    m_tabLayer->setAnchorPoint({0, 0});
    m_tabLayer->setPosition(origin.x, 0);
    // The child orders build on each other: lists 0, band 1, buttons 2, sort popup 3, toast 10,
    // and the tutorial frame and talks 20.
    content->addChild(m_tabLayer, 0);
    m_sortLayer->setAnchorPoint({0, 0});
    m_sortLayer->setPosition((size.width - m_sortLayer->contentSize().width) / 2, kSortPopupBottom);
    m_sortLayer->setVisible(false);
    content->addChild(m_sortLayer, 3);
    content->addChild(
        eng::ColorLayer::create(MyKitchenLook::kBand, size.width, banner + kBottomBand), 1);
    if (!buildButtons(size, banner)) return false;
    content->addChild(m_toast, 10);

    chooseFirstMode();
    AudioEngineManager::getInstance()->playBackgroundMusic(
        game->isBonusTime() ? "sound/bgm_highspeed.ogg" : MySounds::kMusic, true);
    return true;
}

// Back and OK keep to the sides of the valid area, while sort is centred on the full background
// width. Sort is made only once the tutorial is finished. A button that can't be made returns
// false, which makes onCreate fail too.
bool SceneCooking::buildButtons(eng::Size size, float banner) {
    const eng::Vec2 origin = getValidGameContentOrigin();
    const float right = origin.x + getValidGameContentSize().width;
    eng::MenuItemImage* back =
        m_cache.createMenuItemImage("cooking_button_back_off.png", "cooking_button_back_on.png",
                                    this, &SceneCooking::onMenuBack);
    eng::MenuItemImage* ok = m_cache.createMenuItemImage(
        "cooking_button_ok_off.png", "cooking_button_ok_on.png", this, &SceneCooking::onMenuOk);
    if (back == nullptr || ok == nullptr) return false;
    // Gives the height of the button's centre: with a banner of 50 and a button 70 high it is 50 +
    // 8 + 35 = 93, so the lower edge lies 8 above the banner.
    const auto lift = [banner](eng::MenuItem* item) {
        return banner + kButtonLift + item->contentSize().height / 2;
    };
    back->setPosition(origin.x + kButtonInset + back->contentSize().width / 2, lift(back));
    ok->setPosition(right - kButtonInset - ok->contentSize().width / 2, lift(ok));
    m_menu = eng::Menu::create({back, ok});
    if (MyGameManager::sharedManager()->isFinishTutorial()) {
        eng::MenuItemImage* sort =
            m_cache.createMenuItemImage("cooking_button_sort_off.png", "cooking_button_sort_on.png",
                                        this, &SceneCooking::onMenuSort);
        if (sort == nullptr) return false;
        sort->setPosition(size.width / 2, lift(sort));
        m_menu->addChild(sort);
    }
    m_menu->setContentSize(size);
    m_menu->setAnchorPoint({0, 0});
    m_menu->setPosition(0, 0);
    getContentLayer()->addChild(m_menu, 2);
    return true;
}

// Ends in talk mode in two cases, the tutorial's cooking step and the rarity explanation when it
// is due; otherwise the screen starts idle. Only visits made after the whole tutorial are counted.
void SceneCooking::chooseFirstMode() {
    const eng::Vec2 origin = getValidGameContentOrigin();
    const eng::Size valid = getValidGameContentSize();
    if (m_tutorialStep == MyTutorialStep::kAllFinish) {
        if (MyExplanationFlag::isClosed(kRarityExplanation)) {
            setNextMode(kModeIdle);
            return;
        }
        eng::Settings& settings = eng::Settings::shared();
        const int visits = settings.getInt(kRarityCountKey, 0);
        // Stored counts 0 to 4 go up by one and leave the screen idle; the sixth visit finds 5 and
        // opens the talk. The count then stays at 5, so the talk comes back on later visits until
        // it has been marked closed.
        if (visits < kRarityExplanationAfterVisits) {
            setNextMode(kModeIdle);
            settings.setInt(kRarityCountKey, visits + 1);
            settings.flush();
            return;
        }
        setNextMode(kModeTalk);
        constructExplanationLayer(origin, valid, kRarityExplanation);
        return;
    }
    if (m_tutorialStep != MyTutorialStep::kCookingStart) {
        setNextMode(kModeIdle);
        return;
    }
    setNextMode(kModeTalk);
    m_tutorialFrame = m_cache.createWithSpriteFrameName("cooking_tutorial_pieces_frame.png");
    if (m_tutorialFrame) {
        const eng::Size frame = m_tutorialFrame->contentSize();
        const float top =
            getBackgroundContentSize().height - AppSetting::sharedSetting()->getStatusBarHeight();
        // Half the frame's size turns edges into a centre: the left edge lands at 320 and the top
        // edge 399 below the status bar.
        m_tutorialFrame->setPosition(frame.width / 2 + 320, top - 399 - frame.height / 2);
        // The blink below starts at once, but the frame stays hidden until onChangeTalkIndex
        // reaches its line.
        m_tutorialFrame->setVisible(false);
        m_tutorialFrame->runAction(eng::repeatForever(
            eng::sequence({eng::fadeOut(kFrameBlink), eng::fadeIn(kFrameBlink)})));
        getContentLayer()->addChild(m_tutorialFrame, 20);
    }
    constructTutorialLayer(origin, valid);
}

void SceneCooking::constructTutorialLayer(eng::Vec2 origin, eng::Size size) {
    const eng::Vec2 at = m_tutorialStep == MyTutorialStep::kCookingStart
                             ? eng::Vec2(0, 0)
                             : eng::Vec2(0, origin.y - MyTutorialSpeakLayer::kDrop);
    showTalk(MyTutorialSpeakLayer::create(this, m_tutorialStep, origin, size), at);
}

void SceneCooking::constructExplanationLayer(eng::Vec2 origin, eng::Size size, int explanationId) {
    showTalk(MyExplanationLayer::create(this, explanationId, origin, size),
             {0, origin.y - MyTutorialSpeakLayer::kDrop});
}

// Replaces the talk held so far, so there is one at most. A null layer ends the method before
// touch is switched off, which leaves the lists and buttons usable without a talk.
void SceneCooking::showTalk(MyTutorialSpeakLayer* layer, eng::Vec2 position) {
    if (m_talkLayer) m_talkLayer->removeFromParent();
    m_talkLayer = layer;
    if (!m_talkLayer) return;
    m_talkLayer->setPosition(position);
    m_talkLayer->showText();
    getContentLayer()->addChild(m_talkLayer, 20);
    setTouchEnabledScreen(false);
}

// Uses both members unchecked, so it may run only after onCreate has made the lists and
// buildButtons the menu.
void SceneCooking::setTouchEnabledScreen(bool enabled) {
    m_tabLayer->setTouchEnabledTableView(enabled);
    m_menu->setTouchEnabled(enabled);
}

void SceneCooking::onChangeTalkIndex(MyTutorialSpeakLayer* layer, int id, int nextIndex) {
    // Explanations report through this same listener with ids of their own, which could equal a
    // step's number, so the layer's type is tested as well as the id.
    const bool explanation = dynamic_cast<MyExplanationLayer*>(layer) != nullptr;
    if (!explanation && id == MyTutorialStep::kCookingStart && nextIndex == kTutorialFrameLine &&
        m_tutorialFrame) {
        m_tutorialFrame->setVisible(true);
    }
}

// The layer's type decides first, then the id. Closing the rarity explanation marks it closed,
// gives touch back and goes idle. The cooking step's talk gives touch back but keeps talk mode, so
// the back key stays without effect until OK. A talk of another step only goes idle and returns
// before the hiding and the flush.
void SceneCooking::onHideTutorialLayer(MyTutorialSpeakLayer* layer, int id) {
    if (dynamic_cast<MyExplanationLayer*>(layer) != nullptr) {
        if (id == kRarityExplanation) {
            MyExplanationFlag::markClosed(kRarityExplanation);
            setTouchEnabledScreen(true);
        }
        setNextMode(kModeIdle);
    } else if (id != MyTutorialStep::kCookingStart) {
        setNextMode(kModeIdle);
        return;
    } else {
        // The step goes on until OK: the screen stays in the talk's mode.
        setTouchEnabledScreen(true);
        if (m_tutorialFrame) m_tutorialFrame->setVisible(false);
    }
    if (layer) layer->setVisible(false);
    eng::Settings::shared().flush();
}

void SceneCooking::warnTutorialDish() {
    showWarningMessage(m_language == eng::Language::kJapanese ? kTutorialDishJapanese
                                                              : kTutorialDishEnglish);
}

void SceneCooking::onMenuBack(eng::MenuItem*) {
    if (isTransitionMode()) return;
    if (m_tutorialStep == MyTutorialStep::kCookingStart) {
        warnTutorialDish();
        return;
    }
    MySounds::playEffect(MySounds::kCursor);
    changeScene(m_previousIndex, false);
}

void SceneCooking::onMenuOk(eng::MenuItem*) {
    if (isTransitionMode()) return;
    // Cooking is started before the step is looked at. In the tutorial's step a result of 0 keeps
    // the player here with a warning, and any other result writes the next step; outside it, the
    // screen closes even on 0.
    const int placed = m_tabLayer->startCooking();
    if (m_tutorialStep == MyTutorialStep::kCookingStart) {
        if (placed == 0) {
            warnTutorialDish();
            return;
        }
        MyTutorialStep::write(MyTutorialStep::kCookingFinish);
    }
    changeScene(m_previousIndex, false);
}

// While the popup is open only the lists lose touch; the button menu keeps it, so the visibility
// test is what stops a second opening.
void SceneCooking::onMenuSort(eng::MenuItem*) {
    if (isTransitionMode() || m_sortLayer->isVisible()) return;
    MySounds::playEffect(MySounds::kCursor);
    m_sortLayer->setVisible(true);
    m_tabLayer->setTouchEnabledTableView(false);
}

// Called by the popup with the chosen order; it undoes the touch lock set in onMenuSort once the
// lists are reloaded.
void SceneCooking::onCloseSortLayer(int sortType) {
    m_tabLayer->reloadData(sortType);
    m_tabLayer->setTouchEnabledTableView(true);
}

// Leads to the main scene, whereas the back button returns to the previous one. In talk mode, and
// so during the tutorial's whole step, it does nothing.
void SceneCooking::onBackPressed(int mode) {
    if (mode == kModeIdle) changeScene(kSceneMain, false);
}

// Moves on only for result 1, and only if the wait began in one of this scene's two modes.
void SceneCooking::onResponseCode(int, int waitMode, int nextMode, int result) {
    if ((waitMode == kModeTalk || waitMode == kModeIdle) && result == 1) setNextMode(nextMode);
}

void SceneCooking::showWarningMessage(const char* text) { m_toast->showWarning(text); }

void SceneCooking::showInformationMessage(const char* text) { m_toast->showInformation(text); }
