/*
 * Builds the controls of a dish row once and refills them for whichever row the cell shows.
 * Touches are tested against the two buttons; a successful press changes the row's portions and
 * working stock, then redraws this cell, then updates the tab's count of chosen portions. That
 * order matters, because the redraw reads the row's new values. The returned code lets the list
 * choose a warning.
 */
#include "screens/kitchen/MyCookingScrollViewCell.h"

#include "screens/kitchen/MyCookingScrollView.h"
#include "screens/kitchen/MyCookingScrollViewCellState.h"
#include "screens/kitchen/MyCookingScrollViewTab.h"
#include "screens/kitchen/MyCookingSounds.h"
#include "ui/system/MySounds.h"

namespace {

constexpr float kSlotWidth = 56;
constexpr float kFirstSlot = 10;
constexpr float kStockBackgroundScale = 1.2f;
constexpr float kStockLabelScale = 0.5f;
constexpr float kCountWidth = 90;

// Slot 0 starts at 10 and slot 2 at 10 + 56 * 2 = 122.
float slotLeft(int slot) { return kFirstSlot + kSlotWidth * static_cast<float>(slot); }

// Places a picture by its lower left corner.
void placeByCorner(eng::Node* node, float x, float y) {
    const eng::Size size = node->contentSize();
    // Adds half the size because the position is that of the node's middle: a 100 by 40 picture
    // placed at (238, 15) gets the position (288, 35).
    node->setPosition(x + size.width / 2, y + size.height / 2);
}

}  // namespace

bool MyCookingScrollViewCell::init() {
    if (!MyDishCardCell::init()) return false;
    m_new = m_cache.createWithSpriteFrameName("cooking_cell_label_new.png");
    eng::Sprite* countArea = addFrame("cooking_cell_background_pieces.png", 10);
    m_plus = addFrame("cooking_cell_button_plus.png", 11);
    m_minus = addFrame("cooking_cell_button_minus.png", 11);
    m_countUnit = m_cache.createWithSpriteFrameName("cooking_cell_label_pieces.png");
    m_count = eng::BitmapLabel::create("0", kFont, kCountWidth, eng::HAlign::Right);
    if (!m_new || !countArea || !m_plus || !m_minus || !m_countUnit || !m_count) return false;

    // The mark hangs from the height 329 at the left edge, so a mark 30 high has its middle at
    // 314.
    m_new->setPosition(m_new->contentSize().width / 2, 329 - m_new->contentSize().height / 2);
    addChild(m_new, 11);
    placeByCorner(countArea, 238, 15);
    placeByCorner(m_plus, 469, 20);
    placeByCorner(m_minus, 249, 20);
    m_countUnit->setPosition(448, 43);
    addChild(m_countUnit, 11);
    m_count->setColor(kInk);
    // Anchored at its right edge, the number grows to the left and its last digit stays at 410,
    // clear of the unit picture.
    m_count->setAnchorPoint({1, 0.5f});
    m_count->setPosition(410, 43);
    addChild(m_count, 11);

    for (int slot = 0; slot < kIconSlots; ++slot) {
        eng::Sprite* background =
            m_cache.createWithSpriteFrameName("cooking_cell_ingredient_background.png");
        eng::BitmapLabel* stock = eng::BitmapLabel::create("99", kFont);
        if (!background || !stock) return false;
        background->setScale(kStockBackgroundScale);
        // The anchor is the lower right corner, so the enlarged background grows up and to the
        // left and its right edge stays on the slot's end, 66 for slot 0.
        background->setAnchorPoint({1, 0});
        background->setPosition(slotLeft(slot) + kSlotWidth, 15);
        addChild(background, 11);
        stock->setScale(kStockLabelScale);
        stock->setAnchorPoint({1, 0});
        // The amount ends 2 short of the background's right edge and sits 2 above its lower one:
        // (64, 17) against (66, 15) in slot 0.
        stock->setPosition(slotLeft(slot) + 54, 17);
        addChild(stock, 12);
        m_stockBackgrounds[slot] = background;
        m_stockLabels[slot] = stock;
    }
    // Comes last because initialize uses the marks, labels and backgrounds made above without
    // checking them.
    initialize();
    return true;
}

void MyCookingScrollViewCell::initialize() {
    MyDishCardCell::initialize();
    m_unit->setVisible(false);
    m_count->setVisible(false);
    m_new->stopAllActions();
    m_new->setVisible(false);
    for (int slot = 0; slot < kIconSlots; ++slot) {
        m_stockBackgrounds[slot]->setVisible(false);
        m_stockLabels[slot]->setVisible(false);
    }
}

void MyCookingScrollViewCell::setCount(int count) {
    m_count->setString(std::to_string(count));
    m_count->setVisible(true);
}

void MyCookingScrollViewCell::setNew(bool isNew) {
    // A reused cell may still be blinking for its last dish. Stopping the action and restoring
    // full opacity keeps a half-faded mark from carrying over and a second blink from running on
    // top of the first.
    m_new->stopAllActions();
    m_new->setOpacity(255);
    m_new->setVisible(isNew);
    if (isNew) blinkForever(m_new);
}

void MyCookingScrollViewCell::setFoodstuffSprite(
    const std::vector<MyCookingFoodstuffSizeItem*>& items, bool, int count, bool playSound) {
    int slot = 0;
    bool usedUp = false;
    // The slot moves on only after an item is drawn, so skipped items leave no gap: amounts 3, -1
    // and 0 fill slots 0 and 1, and the 0 sets usedUp.
    for (const MyCookingFoodstuffSizeItem* item : items) {
        if (slot == kIconSlots) break;
        if (item == nullptr || item->getFoodstuffId() == MyFoodstuffItem::kNone ||
            item->getSize() < 0) {
            continue;
        }
        updateIngredientSprite(m_icons[slot], item->getFoodstuffId());
        m_icons[slot]->setVisible(true);
        m_stockBackgrounds[slot]->setVisible(true);
        eng::BitmapLabel* stock = m_stockLabels[slot];
        stock->setString(std::to_string(item->getSize()));
        stock->setColor(item->getSize() > 0 ? eng::Color3::white() : kUsedUpStock);
        stock->setVisible(true);
        usedUp = usedUp || item->getSize() == 0;
        ++slot;
    }
    // Filling a row for display passes false and stays silent; only a successful press on a button
    // passes true.
    if (playSound)
        MySounds::playEffect(usedUp ? MyCookingSounds::kRefused : MyCookingSounds::kStep);
    // Every fill sets both buttons and the name: a reused cell keeps nothing of its last row.
    const bool nothingToCook = usedUp && count == 0;
    m_plus->setOpacity(usedUp ? kDimmed : 255);
    // With a foodstuff at 0 but two portions chosen, plus is dimmed while minus and the name keep
    // their normal look, since those portions can still be given back.
    m_minus->setOpacity(nothingToCook ? kDimmed : 255);
    m_name->setColor(nothingToCook ? kUsedUpName : kInk);
}

int MyCookingScrollViewCell::onTouch(MyCookingScrollViewTab* tab, MyCookingScrollView* list,
                                     MyCookingScrollViewCellState* row, eng::Vec2 point) {
    if (tab == nullptr || list == nullptr || row == nullptr) return kTouchNone;
    // The row ignores stock updates that it caused itself, so the pressed cell has to redraw its
    // count and amounts here.
    const auto refresh = [&] {
        setCount(row->getCount());
        setFoodstuffSprite(row->getFoodstuffSizeItemPtrArray(), row->getMenuItem()->isDiscovered(),
                           row->getCount(), true);
    };
    if (isTouched(m_plus, point)) {
        // The limit is tested before increaseCount, which would otherwise take foodstuffs for a
        // portion that has no place.
        if (tab->isLimitSelected()) {
            MySounds::playEffect(MyCookingSounds::kRefused);
            return kTouchNoFreePlace;
        }
        if (!row->increaseCount()) {
            MySounds::playEffect(MyCookingSounds::kRefused);
            return kTouchFoodstuffUsedUp;
        }
        refresh();
        tab->select(list);
        return kTouchChanged;
    }
    if (isTouched(m_minus, point)) {
        // A refused minus returns before unselect, so the tab's count falls only when a portion
        // was really given back.
        if (!row->decreaseCount()) {
            MySounds::playEffect(MyCookingSounds::kRefused);
            return kTouchNothingToTakeBack;
        }
        refresh();
        tab->unselect(list);
        return kTouchChanged;
    }
    return kTouchMissed;
}
