/*
 * Builds the foodstuff panel and draws the chosen ids into its slots. The id vector is the state
 * that counts: others fill it through getFoodstuffIdArray, and the slots change only when
 * updateFoodstuffSprite is called afterwards. Reset goes through the workbench, which calls
 * initialize here and clears the picker too, so both forget the choice together.
 */
#include "screens/kitchen/MyMenuCreateFoodstuffItemLayer.h"

#include "engine/action/Action.h"
#include "screens/kitchen/MyMenuCreateAtlas.h"
#include "screens/kitchen/MyMenuCreateFoodstuffLayer.h"
#include "ui/list/MyScrollViewCell.h"
#include "ui/widget/MyPictureButton.h"

namespace {

constexpr int kSheetColumns = 10;
constexpr float kSheetCell = 128;
constexpr float kSlotSide = 120;
// The slots keep this much to both edges of the panel.
constexpr float kSlotMargin = 20;
constexpr float kSlotY = 73;
constexpr float kHeadingInset = 16;
constexpr float kHeadingY = 167;
constexpr float kResetInset = 9;
constexpr float kResetDrop = 5;

}  // namespace

eng::Rect MyMenuCreateFoodstuffItemLayer::sheetCell(MyFoodstuffItem::StuffId id) {
    // A negative id has no cell and falls back to cell 0; id 23 is the fourth picture of the third
    // row.
    return eng::Rect::gridCell(id < 0 ? 0 : id, kSheetColumns, kSheetCell);
}

bool MyMenuCreateFoodstuffItemLayer::init(MyMenuCreateFoodstuffLayer* workbench) {
    if (workbench == nullptr || !eng::Layer::init()) return false;
    m_workbench = workbench;
    eng::SpriteBatch* batch = MyLanguageAtlas(MyMenuCreateAtlas::kMain).batch(m_cache);
    if (batch == nullptr) return false;
    addChild(batch, 0);

    m_background = m_cache.createWithSpriteFrameName("create_background_ingredient.png");
    m_touchLabel = m_cache.createWithSpriteFrameName("create_label_touch.png");
    eng::Sprite* heading = m_cache.createWithSpriteFrameName("create_label_ingredient.png");
    if (!m_background || !m_touchLabel || heading == nullptr) return false;
    m_background->setAnchorPoint({0, 0});
    m_background->setPosition(0, 0);
    batch->addChild(m_background, 0);
    const eng::Size size = m_background->contentSize();
    setContentSize(size);

    MyMenuCreateAtlas::placeTouchLabel(m_touchLabel, size);
    batch->addChild(m_touchLabel, 1);
    heading->setPosition(heading->contentSize().width / 2 + kHeadingInset, kHeadingY);
    batch->addChild(heading, 1);

    m_slotBatch = m_cache.createSpriteBatchNode(kIngredientSheet);
    if (!m_slotBatch) return false;
    m_slotBatch->setAnchorPoint({0, 0});
    m_slotBatch->setPosition(0, 0);
    m_slotBatch->setContentSize(size);
    addChild(m_slotBatch, 1);
    // The width left after both margins and four slots is shared by the three gaps. A panel 640
    // wide gives (640 - 40 - 480) / 3 = 40, so the slot centres lie at 80, 240, 400 and 560.
    const float gap = (size.width - 2 * kSlotMargin - kSlots * kSlotSide) / (kSlots - 1);
    for (int slot = 0; slot < kSlots; ++slot) {
        // The slots take the batch's own texture, since a sprite batch draws all its children from
        // one texture.
        eng::Sprite* sprite = eng::Sprite::createWithTexture(m_slotBatch->texture(), sheetCell(0));
        if (sprite == nullptr) return false;
        sprite->setVisible(false);
        sprite->setScale(kSlotSide / kSheetCell);
        sprite->setPosition(
            kSlotMargin + kSlotSide / 2 + static_cast<float>(slot) * (gap + kSlotSide), kSlotY);
        m_slotBatch->addChild(sprite);
        m_slots.addSprite(sprite);
    }

    eng::MenuItemImage* reset =
        createPictureButton(m_cache, "create_button_reset.png", this,
                            &MyMenuCreateFoodstuffItemLayer::onPressedMenuReset);
    if (reset == nullptr) return false;
    const eng::Size button = reset->contentSize();
    reset->setPosition(size.width - kResetInset - button.width / 2,
                       size.height - kResetDrop - button.height / 2);
    m_resetMenu = eng::Menu::create({reset});
    m_resetMenu->setContentSize(size);
    m_resetMenu->setAnchorPoint({0, 0});
    m_resetMenu->setPosition(0, 0);
    addChild(m_resetMenu, 2);
    return true;
}

void MyMenuCreateFoodstuffItemLayer::onPressedMenuReset(eng::MenuItem*) {
    // The label is switched on here because initialize, which the workbench calls next, hides the
    // slots but leaves the label alone.
    m_touchLabel->setVisible(true);
    m_workbench->resetFoodstuffScrollView();
}

void MyMenuCreateFoodstuffItemLayer::initialize() {
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) m_slots.at(slot)->setVisible(false);
    m_foodstuffIds.clear();
}

void MyMenuCreateFoodstuffItemLayer::updateFoodstuffSprite() {
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) m_slots.at(slot)->setVisible(false);
    std::size_t filled = 0;
    for (MyFoodstuffItem::StuffId id : m_foodstuffIds) {
        // Ids beyond the fourth slot aren't drawn, though they stay in the vector.
        if (filled == m_slots.size()) break;
        // Empty entries use up no slot: 5, kNone, 7 shows 5 and 7 in the first two slots and
        // leaves the other two hidden.
        if (id == MyFoodstuffItem::kNone) continue;
        eng::Sprite* slot = m_slots.at(filled++);
        slot->setTextureRect(sheetCell(id));
        slot->setVisible(true);
    }
    m_touchLabel->setVisible(filled == 0);
}
