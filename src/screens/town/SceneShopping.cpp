/*
 * Builds the town map with its shopping layer and menu bar, and runs steps of the tutorial on top
 * of them. onCreate chooses a path by the stored step: one leads through callbacks from the
 * mission layer to a notice and then a talk, one opens a talk at once, one just shows the arrow.
 * When a talk ends, onHideTutorialLayer stores the next step and unlocks the menus. m_talkFinished
 * is false while a talk, or what leads up to it, is running.
 */
#include "screens/town/SceneShopping.h"

#include <array>
#include <utility>

#include "engine/action/Action.h"
#include "engine/system/Language.h"
#include "engine/system/Settings.h"
#include "framework/action/KCallStdFunc.h"
#include "model/game/MyGameManager.h"
#include "model/save/MyDatabaseManager.h"
#include "ui/system/AudioEngineManager.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"
#include "ui/tutorial/MyTutorialArrow.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {

constexpr const char* kBackground = "image/map_background.png";
constexpr float kArrowTurn = -90;
constexpr int kZLayers = 10;
// The talk sits this far under the valid area's bottom.

constexpr TutorialId kTalkGoingFurniture = 13;
constexpr TutorialId kTalkAllFinish = 15;

constexpr const char* kNoticeJapanese =
    "メニューに「設定」ボタンが追加されたよ！\nお買い物画面で「私のお店」が選べるようになったよ！";
constexpr const char* kNoticeEnglish =
    "\"Setting\" button has been added on the menu!\nYou can now choose \"My Shop\" on the "
    "shopping screen!";

// The end of the tutorial: the hints of four dishes, and foodstuffs to cook them.
constexpr std::array<MenuId, 4> kGiftHints = {2, 12, 13, 14};
// Pairs of foodstuff id and the amount to add.
constexpr std::array<std::pair<MyFoodstuffItem::StuffId, int>, 8> kGiftFoodstuffs = {{
    {1, 20},
    {2, 30},
    {57, 30},
    {24, 30},
    {25, 20},
    {23, 20},
    {42, 30},
    {22, 30},
}};

}  // namespace

SceneShopping* SceneShopping::scene() { return eng::create<SceneShopping>(); }

SceneShopping::SceneShopping() : m_language(eng::Language::current()) {}

SceneShopping::~SceneShopping() = default;

bool SceneShopping::onCreate(int, const KSceneParameter&) {
    m_tutorialStep = MyTutorialStep::current();
    eng::Layer* content = getContentLayer();
    const eng::Size& size = getBackgroundContentSize();
    const eng::Vec2& origin = getValidGameContentOrigin();
    const eng::Size& valid = getValidGameContentSize();

    if (eng::Sprite* background = m_cache.createSprite(kBackground)) {
        background->setAnchorPoint({0, 0});
        background->setPosition(0, 0);
        content->addChild(background);
    }
    // The scene goes on without a layer that can't be created, so the methods below test these
    // pointers before use.
    m_shoppingLayer = MyShoppingLayer::create(this, size, origin, valid);
    if (m_shoppingLayer) content->addChild(m_shoppingLayer);
    m_sceneMenu = MySceneMenu::create(this, MySceneMenu::kShopping, origin, valid, size);
    if (m_sceneMenu) content->addChild(m_sceneMenu);

    // Stays true unless a case below starts a talk or the layers that lead to one; onBackPressed
    // reads it.
    m_talkFinished = true;
    switch (m_tutorialStep) {
        case MyTutorialStep::kMissionBuyTableSetEnd:
            m_talkFinished = false;
            // Locked before the mission layer shows, and kept so through the notice and the talk,
            // until onHideTutorialLayer unlocks the menus.
            setTouchEnabledMenus(false);
            m_missionClearLayer = MyMissionClearLayer::create(
                this, MyTutorialSpeakLayer::getTutorialTitle(kTalkGoingFurniture), size, origin,
                valid);
            if (m_missionClearLayer) {
                content->addChild(m_missionClearLayer, kZLayers);
                m_missionClearLayer->show();
            } else {
                // Without a mission layer there is none to call back, so the next link of the
                // chain is called here; otherwise the talk would never come.
                onClose(nullptr);
            }
            break;
        // This step is stored when talk 13 ends, so a later visit needs the arrow but not the
        // talk.
        case MyTutorialStep::kGoingFuniture:
            createArrow(true);
            break;
        case MyTutorialStep::kMissionBuyTableSetStart:
            m_talkFinished = false;
            constructTutorialLayer(origin, valid);
            // Created hidden while the talk is on; onHideTutorialLayer makes it visible when talk
            // 13 ends.
            createArrow(false);
            break;
        default:
            break;
    }
    AudioEngineManager::getInstance()->playBackgroundMusic(MySounds::kMusic, true);
    setNextMode(kModeIdle);
    return true;
}

void SceneShopping::createArrow(bool visible) {
    m_arrow = MyTutorialArrow::create(m_cache);
    if (!m_arrow) return;
    // Placed by its corner as drawn, then turned about its centre to point left.
    const eng::Size size = m_arrow->contentSize();
    // For an arrow of 60 x 80 the centre lies 30 and 40 beyond kArrowAt, and the turn leaves that
    // centre where it is.
    m_arrow->setPosition(kArrowAt.x + size.width / 2, kArrowAt.y + size.height / 2);
    m_arrow->setRotation(kArrowTurn);
    m_arrow->setVisible(visible);
    m_arrow->runAction(MyTutorialArrow::bob({-1, 0}));
    getContentLayer()->addChild(m_arrow, kZLayers);
}

void SceneShopping::setTouchEnabledMenus(bool enabled) {
    if (m_sceneMenu) m_sceneMenu->setTouchEnabledMenu(enabled);
    if (m_shoppingLayer) m_shoppingLayer->setTouchEnabledMenu(enabled);
}

void SceneShopping::constructTutorialLayer(const eng::Vec2& validOrigin,
                                           const eng::Size& validSize) {
    // An earlier talk is taken off first, so that two never lie over each other.
    if (m_tutorialLayer) m_tutorialLayer->removeFromParent();
    m_tutorialLayer = MyTutorialSpeakLayer::create(this, m_tutorialStep, validOrigin, validSize);
    if (!m_tutorialLayer) return;
    m_tutorialLayer->showOver(getContentLayer(), validOrigin.y, kZLayers);
    setTouchEnabledMenus(false);
}

void SceneShopping::onHide(int nextIndex) {
    // On the way to any other scene this one leaves the music playing.
    if (nextIndex == kSceneMenuCreate || nextIndex == kSceneFarm) {
        AudioEngineManager::getInstance()->stopBackgroundMusic(false);
    }
}

void SceneShopping::onBackPressed(int mode) {
    // Back is ignored only while both hold: a talk path is running and the tutorial isn't
    // finished. After the tutorial the exit question comes up even during a talk.
    if (!m_talkFinished && !MyGameManager::sharedManager()->isFinishTutorial()) return;
    m_exitQuestion.ask(*this, mode);
}

void SceneShopping::onExitCancel(int) { m_exitQuestion.cancel(*this); }

void SceneShopping::onChangeScene(int sceneIndex) { changeScene(sceneIndex, false); }

void SceneShopping::onHideTutorialLayer(MyTutorialSpeakLayer* layer, int tutorialId) {
    if (tutorialId == kTalkGoingFurniture) {
        // The stored step and the member have to move together: the next onCreate reads the stored
        // one, while constructTutorialLayer uses the member.
        MyTutorialStep::write(MyTutorialStep::kGoingFuniture);
        m_tutorialStep = MyTutorialStep::kGoingFuniture;
        setTouchEnabledMenus(true);
        if (m_arrow) m_arrow->setVisible(true);
        finishTalk(layer);
    } else if (tutorialId == kTalkAllFinish) {
        MyTutorialStep::write(MyTutorialStep::kAllFinish);
        eng::Settings::shared().setBool(MySceneMenu::kNewMenuKey, true);
        // The stored flag alone doesn't touch the bar already on screen, so its label is added
        // here as well.
        if (m_sceneMenu) m_sceneMenu->addNewLabel(MySceneMenu::kMenuCreate);
        m_tutorialStep = MyTutorialStep::kAllFinish;
        setTouchEnabledMenus(true);
        grantTutorialGifts();
        // Comes after the changes above, because its flush also covers the NEW flag just set.
        finishTalk(layer);
    }
}

void SceneShopping::grantTutorialGifts() {
    MyGameManager* game = MyGameManager::sharedManager();
    MyDatabaseManager* save = MyDatabaseManager::sharedManager();
    for (MenuId id : kGiftHints) {
        // Each id in kGiftHints must exist in the menu; the foodstuff loop below, in contrast,
        // skips an id it doesn't find.
        MyMenuItem* dish = game->getMenu()->getItem(id);
        dish->setPurchaseHint(true, false);
        save->updateMenuItem(*dish);
    }
    // For {57, 30} this calls increase(30) on item 57, marks it discovered and then saves it; the
    // save has to come after both changes.
    for (auto [id, amount] : kGiftFoodstuffs) {
        MyFoodstuffItem* stuff = game->getFoodstuffContainer()->getItem(id);
        if (stuff == nullptr) continue;
        stuff->increase(amount);
        stuff->setDiscoverd(true, false);
        save->updateFoodstuffItem(*stuff);
    }
    // The finished flag and the bonus time are set before the game record is saved, so that one
    // save takes in both.
    game->setFinishTutorial(true);
    game->initBonusTimeNext();
    save->updateGameManager(*game);
}

void SceneShopping::finishTalk(MyTutorialSpeakLayer* layer) {
    m_talkFinished = true;
    setNextMode(kModeIdle);
    // The layer is hidden but stays a child of the content; constructTutorialLayer removes it if
    // another talk is built.
    if (layer) layer->setVisible(false);
    eng::Settings::shared().flush();
}

// Reached from the mission layer, or straight from onCreate when there is none. The notice is
// created here but not shown yet: onShowNoticeLayer does that once onCompleteAddMenu has come in
// for the menu bar.
void SceneShopping::onClose(MyMissionClearLayer*) {
    const char* text = m_language == eng::Language::kJapanese ? kNoticeJapanese : kNoticeEnglish;
    m_noticeLayer =
        MyNoticeLayer::create(this, text, getBackgroundContentSize(), getValidGameContentOrigin());
    if (m_noticeLayer) getContentLayer()->addChild(m_noticeLayer, kZLayers);
    if (m_sceneMenu) m_sceneMenu->addButton(MySceneMenu::kApps);
}

void SceneShopping::onCompleteAddMenu(int) {
    // Handed over as an action instead of being called directly inside the menu bar's callback.
    runAction(KCallStdFunc::create([this] { onShowNoticeLayer(); }));
}

void SceneShopping::onShowNoticeLayer() {
    if (m_noticeLayer) {
        m_noticeLayer->show();
    } else {
        // With no notice to wait for, the step after it is taken at once, so the talk still
        // follows.
        onCompeleteMove(nullptr);
    }
}

void SceneShopping::onCompeleteMove(MyNoticeLayer*) {
    // On this path m_tutorialStep still holds the step read in onCreate, and that is what the talk
    // is created from.
    constructTutorialLayer(getValidGameContentOrigin(), getValidGameContentSize());
}
