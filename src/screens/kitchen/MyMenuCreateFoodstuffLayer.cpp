/*
 * Ties the two panels, their pickers and the command buttons together and turns a finished choice
 * into a dish. The panels own the choice; the pickers write it through this layer, and createMenu
 * reads it back from the panels. A touch that ends on a panel opens its picker, which switches the
 * buttons off until the matching hide call switches them on again. The hint window follows the
 * same pattern but belongs to the scene, so its visibility is asked there. Closing a picker also
 * decides whether the develop button pulses.
 */
#include "screens/kitchen/MyMenuCreateFoodstuffLayer.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/input/Touch.h"
#include "engine/system/Language.h"
#include "engine/system/Settings.h"
#include "model/game/MyGameManager.h"
#include "model/menu/MyMenuCreateContainer.h"
#include "screens/kitchen/MyMenuCreateAtlas.h"
#include "screens/kitchen/SceneMenuCreate.h"
#include "ui/list/MyScrollViewCell.h"
#include "ui/menu/MySceneMenu.h"
#include "ui/system/MySounds.h"
#include "ui/tutorial/MyTutorialStep.h"
#include "ui/widget/MyPictureButton.h"

namespace {

// A drop runs from the top of the background to a part's top edge, a lift from the bottom of the
// valid area, and an inset from its left edge.
constexpr float kTitleDrop = 50;
constexpr float kFoodstuffPanelDrop = 226;
constexpr float kCookwarePanelDrop = 438;
constexpr float kDevelopLift = 116;
constexpr float kCommandRowDrop = 113;
constexpr float kSeeMenuInset = 171;
constexpr float kSeeHintInset = 356;
constexpr eng::Vec2 kNewLabelOffset = {-25, 74};
constexpr float kNewLabelTurn = -20;
constexpr float kNewLabelBlink = 0.6f;
// The develop button's breath while the choice is complete.
constexpr float kPulseWide = 1.05f;
constexpr float kPulseNarrow = 0.95f;
constexpr float kPulseHalf = 0.4f;

constexpr eng::TextPair kNoCookware = {"調理器具が選択されていないよ", "Not selected cookware."};
constexpr eng::TextPair kNoFoodstuff = {"食材が選択されていないよ", "Not selected foodstuff."};

}  // namespace

bool MyMenuCreateFoodstuffLayer::init(SceneMenuCreate* scene, eng::Size backgroundSize,
                                      eng::Vec2 validOrigin, eng::Size validSize,
                                      float adBannerHeight, float statusBarHeight) {
    if (!eng::Layer::init() || scene == nullptr) return false;
    m_scene = scene;
    // Read before addCommands, which uses it to decide on the see-menu button. A later tutorial
    // step doesn't add the button to a layer already built.
    m_step = MyTutorialStep::current();
    eng::SpriteBatch* batch = MyLanguageAtlas(MyMenuCreateAtlas::kMain).batch(m_cache);
    if (batch == nullptr) return false;
    addChild(batch, 1);
    const eng::Size& size = backgroundSize;
    setContentSize(size);

    eng::Sprite* title = m_cache.createWithSpriteFrameName("create_title.png");
    if (title == nullptr) return false;
    title->setPosition(size.width / 2, size.height - kTitleDrop - title->contentSize().height / 2);
    batch->addChild(title, 0);

    m_foodstuffPanel = MyMenuCreateFoodstuffItemLayer::create(this);
    m_cookwarePanel = MyMenuCreateCookwareItemLayer::create();
    if (!m_foodstuffPanel || !m_cookwarePanel) return false;
    // Subtracting the panel's own height puts its top edge at the drop: with a background 960 high
    // and a panel 200 high, y is 960 - 226 - 200 = 534 and the top edge lies at 734.
    m_foodstuffPanel->setPosition(
        validOrigin.x, size.height - kFoodstuffPanelDrop - m_foodstuffPanel->contentSize().height);
    addChild(m_foodstuffPanel, 0);
    m_cookwarePanel->setPosition(
        validOrigin.x, size.height - kCookwarePanelDrop - m_cookwarePanel->contentSize().height);
    m_cookwarePanel->initialize();
    addChild(m_cookwarePanel, 2);

    m_foodstuffPicker = MyMenuCreateFoodstuffScrollViewTab::create(
        this, backgroundSize, validOrigin, validSize, adBannerHeight, statusBarHeight);
    m_cookwarePicker = MyMenuCreateCookwareScrollView::create(
        this, backgroundSize, validOrigin, validSize, adBannerHeight, statusBarHeight);
    if (!m_foodstuffPicker || !m_cookwarePicker) return false;
    for (eng::Layer* picker : {static_cast<eng::Layer*>(m_foodstuffPicker.get()),
                               static_cast<eng::Layer*>(m_cookwarePicker.get())}) {
        picker->setVisible(false);
        picker->setPosition(0, 0);
        // Order 4 puts the pickers over the panels and the command menu at 3, while the toast at 5
        // still shows above an open picker.
        addChild(picker, 4);
    }

    if (!addCommands(size, validOrigin)) return false;

    m_toast = MyNotificationLayer::create(backgroundSize, validOrigin.y + validSize.height);
    if (!m_toast) return false;
    m_toast->setVisible(false);
    addChild(m_toast, 5);

    setTouchMode(eng::TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

bool MyMenuCreateFoodstuffLayer::addCommands(eng::Size size, eng::Vec2 origin) {
    // Develop and see-menu report straight to the scene; only the hint button comes back to this
    // layer.
    m_developButton = createPictureButton(m_cache, "create_button_develop.png", m_scene,
                                          &SceneMenuCreate::onMenuDevelop);
    m_seeHintButton = createPictureButton(m_cache, "create_button_see_hint.png", this,
                                          &MyMenuCreateFoodstuffLayer::onPressedMenuHint);
    if (!m_developButton || !m_seeHintButton) return false;
    m_developButton->setPosition(
        size.width / 2, origin.y + kDevelopLift + m_developButton->contentSize().height / 2);
    m_commandMenu = eng::Menu::create({m_developButton});

    // The menu book opens to the player once the tutorial has shown the hints.
    if (m_step >= MyTutorialStep::kSelectFoodstuff) {
        m_seeMenuButton = createPictureButton(m_cache, "create_button_see_menu.png", m_scene,
                                              &SceneMenuCreate::onPressedMenu);
        if (!m_seeMenuButton) return false;
        const eng::Size button = m_seeMenuButton->contentSize();
        m_seeMenuButton->setPosition(origin.x + kSeeMenuInset + button.width / 2,
                                     size.height - kCommandRowDrop - button.height / 2);
        m_commandMenu->addChild(m_seeMenuButton);
    }

    const eng::Size hint = m_seeHintButton->contentSize();
    m_seeHintButton->setPosition(origin.x + kSeeHintInset + hint.width / 2,
                                 size.height - kCommandRowDrop - hint.height / 2);
    // The setting is read once, while the button is built, so a change shows only on the next
    // workbench.
    if (eng::Settings::shared().getBool(MySceneMenu::kNewMenuKey, false)) {
        eng::Sprite* mark = m_cache.createWithSpriteFrameName("create_label_new.png");
        if (mark == nullptr) return false;
        mark->setRotation(kNewLabelTurn);
        // The offset moves the mark's edges from the button's lower left corner, so before turning
        // it sticks out 25 to the left and starts 74 up.
        mark->setPosition(mark->contentSize().width / 2 + kNewLabelOffset.x,
                          mark->contentSize().height / 2 + kNewLabelOffset.y);
        mark->runAction(eng::repeatForever(
            eng::sequence({eng::fadeIn(kNewLabelBlink), eng::fadeOut(kNewLabelBlink)})));
        m_seeHintButton->addChild(mark, 1);
    }
    m_commandMenu->addChild(m_seeHintButton);

    m_commandMenu->setContentSize(size);
    m_commandMenu->setAnchorPoint({0, 0});
    m_commandMenu->setPosition(0, 0);
    addChild(m_commandMenu, 3);
    return true;
}

// This is the panel's own vector, not a copy. Whoever changes it must call updateFoodstuffCell
// afterwards, or the slots keep showing the old choice.
std::vector<MyFoodstuffItem::StuffId>& MyMenuCreateFoodstuffLayer::getFoodstuffIdArray() {
    return m_foodstuffPanel->getFoodstuffIdArray();
}

MyCookwareItem::CookwareId MyMenuCreateFoodstuffLayer::getCookwareId() const {
    return m_cookwarePanel->getCookwareId();
}

void MyMenuCreateFoodstuffLayer::updateFoodstuffCell() {
    m_foodstuffPanel->updateFoodstuffSprite();
}

void MyMenuCreateFoodstuffLayer::setCookwareItem(MyCookwareItem::CookwareId id, const char* name) {
    if (id == -1 || name == nullptr) return;
    m_cookwarePanel->setCookwareSprite(id);
    m_cookwarePanel->setCookwareName(name);
}

void MyMenuCreateFoodstuffLayer::initializeCookwareCell() { m_cookwarePanel->initialize(); }

// True means only that the attempt was made. The caller must still look at menuId, which stays
// kNone when the foodstuffs were spent and no dish came of it.
bool MyMenuCreateFoodstuffLayer::createMenu(std::vector<MyFoodstuffItem::StuffId>& ids,
                                            MyCookwareItem::CookwareId& cookware, MenuId& menuId,
                                            bool& alreadyDiscovered) {
    alreadyDiscovered = false;
    menuId = MyMenuItem::kNone;
    // Cookware is checked first, so with nothing chosen at all the cookware warning is the one
    // shown, and ids and cookware keep the values they came with.
    if (getCookwareId() == -1) {
        showWarningMessage(eng::Language::pick(kNoCookware));
        return false;
    }
    // ids must not be the panel's own vector: this would empty the choice before the loop reads
    // it.
    ids.clear();
    for (MyFoodstuffItem::StuffId id : getFoodstuffIdArray()) {
        if (id != MyFoodstuffItem::kNone) ids.push_back(id);
    }
    if (ids.empty()) {
        showWarningMessage(eng::Language::pick(kNoFoodstuff));
        return false;
    }
    // Sorting makes the lookup independent of the order of picking: 12 then 3 and 3 then 12 both
    // end up as 3, 12, kNone, kNone.
    std::sort(ids.begin(), ids.end());

    // Every attempt costs its foodstuffs, whether a dish comes of it or not.
    MyGameManager* game = MyGameManager::sharedManager();
    for (MyFoodstuffItem::StuffId id : ids) {
        // An id without a stock entry is passed over here but still takes part in the lookup. An
        // id listed twice is decreased twice.
        if (MyFoodstuffItem* stock = game->getFoodstuffContainer()->getItem(id)) stock->decrease();
    }
    auto place = [&ids](std::size_t i) { return i < ids.size() ? ids[i] : MyFoodstuffItem::kNone; };
    cookware = getCookwareId();
    menuId = game->getMenuCreateContainer()->createMenu(place(0), place(1), place(2), place(3),
                                                        cookware);
    // Leaves before updateDiscoveredMenu, which uses the dish it looks up without a null test and
    // so needs the id of an existing one.
    if (menuId == MyMenuItem::kNone) return true;
    // updateDiscoveredMenu answers kNone for a dish found earlier. The first time dish 40 is made
    // it answers 40 and the flag is false; the second time it answers kNone and the flag is true.
    alreadyDiscovered = updateDiscoveredMenu(menuId) == MyMenuItem::kNone;
    return true;
}

MenuId MyMenuCreateFoodstuffLayer::updateDiscoveredMenu(MenuId id) {
    MyMenuItem* dish = MyGameManager::sharedManager()->getMenu()->getItem(id);
    if (dish->isDiscovered()) return MyMenuItem::kNone;
    dish->setDiscovered(true, false);
    return id;
}

void MyMenuCreateFoodstuffLayer::animateDevelopButton() {
    const auto& ids = getFoodstuffIdArray();
    const bool ready = getCookwareId() != -1 && std::any_of(ids.begin(), ids.end(), [](int id) {
                           return id != MyFoodstuffItem::kNone;
                       });
    // Each closing of a picker decides afresh, so a pulse never runs twice over.
    m_developButton->stopAllActions();
    if (!ready) {
        // The stopped pulse may have left the button stretched at any point between 0.95 and 1.05.
        m_developButton->setScale(1);
        return;
    }
    // Starts in the shape the sequence ends in, so the loop closes without a jump: the width goes
    // 1.05, 0.95, 1.05 and the height the opposite way, in 0.8 seconds a round.
    m_developButton->setScale(kPulseWide, kPulseNarrow);
    m_developButton->runAction(
        eng::repeatForever(eng::sequence({eng::scaleTo(kPulseHalf, kPulseNarrow, kPulseWide),
                                          eng::scaleTo(kPulseHalf, kPulseWide, kPulseNarrow)})));
}

// Covers the menus only. The panels stay shut through isPickerOrHintOpen, and m_panelTouchEnabled
// is left alone.
void MyMenuCreateFoodstuffLayer::setButtonsAndResetEnabled(bool on) {
    m_foodstuffPanel->setMenuTouchEnabled(on);
    m_commandMenu->setEnabled(on);
}

void MyMenuCreateFoodstuffLayer::showFoodstuffScrollView() {
    // The visibility test here and in the hide method keeps the scene's showScrollView and
    // hideScrollView calls in pairs, even if either method is called twice.
    if (m_foodstuffPicker->isVisible()) return;
    m_scene->showScrollView();
    setButtonsAndResetEnabled(false);
    m_foodstuffPicker->initialize();
    m_foodstuffPicker->setVisible(true);
    MySounds::playEffect(MySounds::kCursor);
}

void MyMenuCreateFoodstuffLayer::hideFoodstuffScrollView() {
    if (!m_foodstuffPicker->isVisible()) return;
    MySounds::playEffect(MySounds::kCursor);
    m_scene->hideScrollView();
    setButtonsAndResetEnabled(true);
    m_foodstuffPicker->setVisible(false);
    // Reads the choice from the panels, so the picks must have been handed over before the picker
    // is hidden, or the pulse follows the old choice.
    animateDevelopButton();
}

void MyMenuCreateFoodstuffLayer::showCookwareScrollView() {
    if (m_cookwarePicker->isVisible()) return;
    m_scene->showScrollView();
    setButtonsAndResetEnabled(false);
    // The picker gets the current cookware on every opening, so its mark matches the panel and not
    // what was marked when it last closed.
    m_cookwarePicker->initialize(getCookwareId());
    m_cookwarePicker->setVisible(true);
    MySounds::playEffect(MySounds::kCursor);
}

void MyMenuCreateFoodstuffLayer::hideCookwareScrollView() {
    if (!m_cookwarePicker->isVisible()) return;
    m_scene->hideScrollView();
    setButtonsAndResetEnabled(true);
    m_cookwarePicker->setVisible(false);
    MySounds::playEffect(MySounds::kCursor);
    animateDevelopButton();
}

void MyMenuCreateFoodstuffLayer::showHintScrollView() {
    if (m_scene->isVisibleHintScrollView()) return;
    setButtonsAndResetEnabled(false);
    m_scene->showHintScrollView();
    MySounds::playEffect(MySounds::kCursor);
}

void MyMenuCreateFoodstuffLayer::hideHintScrollView() {
    if (!m_scene->isVisibleHintScrollView()) return;
    // Unlike the pickers, the hint window leaves the develop button's pulse as it is.
    setButtonsAndResetEnabled(true);
    m_scene->hideHintScrollView();
    MySounds::playEffect(MySounds::kCursor);
}

void MyMenuCreateFoodstuffLayer::onPressedMenuHint(eng::MenuItem*) { showHintScrollView(); }

void MyMenuCreateFoodstuffLayer::showWarningMessage(const char* text) {
    m_toast->showWarning(text);
}

void MyMenuCreateFoodstuffLayer::showInformationMessage(const char* text) {
    m_toast->showInformation(text);
}

void MyMenuCreateFoodstuffLayer::setTouchEnabledMenu(bool on) {
    m_commandMenu->setEnabled(on);
    // Switching this off also drops a touch already under way, since onTouchEnded tests it again.
    m_panelTouchEnabled = on;
    m_foodstuffPanel->setMenuTouchEnabled(on);
}

void MyMenuCreateFoodstuffLayer::setTouchEnabledCommand(bool on) { m_commandMenu->setEnabled(on); }

void MyMenuCreateFoodstuffLayer::resetFoodstuffScrollView() {
    MySounds::playEffect(MySounds::kCursor);
    m_foodstuffPanel->initialize();
    m_foodstuffPicker->reset();
    // Without foodstuffs the choice is incomplete whatever the cookware, so the pulse ends here
    // without asking animateDevelopButton.
    m_developButton->stopAllActions();
    m_developButton->setScale(1);
}

bool MyMenuCreateFoodstuffLayer::isPickerOrHintOpen() const {
    return m_foodstuffPicker->isVisible() || m_cookwarePicker->isVisible() ||
           m_scene->isVisibleHintScrollView();
}

bool MyMenuCreateFoodstuffLayer::onTouchBegan(eng::Touch* touch) {
    // Follows one finger at a time and claims it wherever it lands on the layer; which panel is
    // meant is decided by where it lifts.
    if (touch == nullptr || !m_panelTouchEnabled || m_tracking || isPickerOrHintOpen()) {
        return false;
    }
    m_tracking = true;
    m_touchId = touch->id();
    return true;
}

void MyMenuCreateFoodstuffLayer::onTouchEnded(eng::Touch* touch) {
    if (touch == nullptr) return;
    if (!m_panelTouchEnabled) {
        // Tracking must end here too, or onTouchBegan would refuse every later touch once the
        // panels are enabled again.
        m_tracking = false;
        return;
    }
    if (!m_tracking || touch->id() != m_touchId) return;
    // Cleared before the test below, so that its early return can't leave the layer waiting for a
    // finger that is gone.
    m_tracking = false;
    // What opened while the finger was down (the hint window, by a second finger on its
    // button) keeps the panels shut.
    if (isPickerOrHintOpen()) return;
    // The panels are children of this layer, so their bounding boxes are in its coordinates and
    // the touch must be converted to match.
    const eng::Vec2 at = touch->locationInNode(this);
    // Where the panels overlap, the cookware panel wins, as it is also the one drawn on top.
    if (m_cookwarePanel->boundingBox().contains(at)) {
        showCookwareScrollView();
    } else if (m_foodstuffPanel->boundingBox().contains(at)) {
        showFoodstuffScrollView();
    }
}

void MyMenuCreateFoodstuffLayer::onTouchCancelled(eng::Touch* touch) { onTouchEnded(touch); }
