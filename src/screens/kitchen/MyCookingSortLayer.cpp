/*
 * Shows a popup with one button per sort type and reports the type the player settles on. Each
 * button is a pair of on and off pictures, and m_chosen points to the one shown as on. Touching
 * down and dragging only move that highlight; lifting the finger on a button hides the popup,
 * saves the type and then runs the callback. The saved type is read back through storedSortType,
 * both here and by other code that needs the starting order.
 */
#include "screens/kitchen/MyCookingSortLayer.h"

#include <string>

#include "engine/input/Touch.h"
#include "engine/system/Settings.h"
#include "screens/kitchen/MyCookingSounds.h"
#include "screens/kitchen/MyKitchenLook.h"
#include "ui/list/MyScrollViewCell.h"
#include "ui/system/MySounds.h"

namespace {

// By SortType.
constexpr const char* kButtonStems[MyCookingSortLayer::kSortTypes] = {
    "cooking_button_sort_no",
    "cooking_button_sort_profit_desc",
    "cooking_button_sort_profit_asc",
    "cooking_button_sort_next_rank_desc",
    "cooking_button_sort_next_rank_asc",
};
constexpr float kFirstTop = 431;
constexpr float kButtonGap = 19;

}  // namespace

int MyCookingSortLayer::storedSortType() {
    const int stored = eng::Settings::shared().getInt(kSortTypeKey, 0);
    // A stored value outside 0 to 4 falls back to 0, which lets callers use the result as an
    // index: 7 gives 0, 4 stays 4.
    return stored >= 0 && stored < kSortTypes ? stored : 0;
}

bool MyCookingSortLayer::init(Callback callback) {
    // An empty callback is refused because onTouchEnded calls it without a check.
    if (!callback || !eng::Layer::init()) return false;
    m_callback = std::move(callback);
    m_batch = MyLanguageAtlas(MyKitchenLook::kSceneAtlas).batch(m_cache);
    if (!m_batch) return false;
    addChild(m_batch, 0);
    eng::Sprite* background = m_cache.createWithSpriteFrameName("cooking_background_sort.png");
    if (background == nullptr) return false;
    const eng::Size size = background->contentSize();
    background->setPosition(size.width / 2, size.height / 2);
    m_batch->addChild(background, 0);
    setContentSize(size);

    m_chosenType = storedSortType();
    float top = kFirstTop;
    for (int type = 0; type < kSortTypes; ++type) {
        const std::string stem = kButtonStems[type];
        eng::Sprite* on = m_cache.createWithSpriteFrameName((stem + "_on.png").c_str());
        eng::Sprite* off = m_cache.createWithSpriteFrameName((stem + "_off.png").c_str());
        if (on == nullptr || off == nullptr) return false;
        // Buttons are stacked downwards from their upper edges. If each is 60 high, the first has
        // its middle at 431 - 30 = 401 and the next one starts at 431 - 60 - 19 = 352.
        const eng::Vec2 centre(size.width / 2, top - on->contentSize().height / 2);
        on->setPosition(centre);
        off->setPosition(centre);
        on->setVisible(false);
        m_batch->addChild(on, 1);
        m_batch->addChild(off, 1);
        m_buttons.emplace_back(on, off, type);
        top -= on->contentSize().height + kButtonGap;
    }
    // The loop adds buttons in type order, so the type is also the index. The pointer is taken
    // after the last one is added, since adding more could move the elements it points into.
    m_chosen = &m_buttons[m_chosenType];
    m_chosen->on();
    setTouchMode(eng::TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

MyCookingSortLayer::~MyCookingSortLayer() {
    for (MyCookingSortSprite& button : m_buttons) button.release();
    m_callback = nullptr;
}

bool MyCookingSortLayer::isOnPopup(eng::Touch* touch) const {
    if (!isVisibleOnStage() || parent() == nullptr) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space and not to the layer's own.
    return boundingBox().contains(touch->locationInNode(parent()));
}

MyCookingSortSprite* MyCookingSortLayer::buttonAt(eng::Touch* touch) {
    const eng::Vec2 point = touch->locationInNode(this);
    for (MyCookingSortSprite& button : m_buttons) {
        // The box of the off picture serves for both states, as the two pictures share a centre
        // and the box is tested whether or not the picture is visible.
        if (button.getOffSprite()->boundingBox().contains(point)) return &button;
    }
    return nullptr;
}

void MyCookingSortLayer::choose(MyCookingSortSprite* button) {
    m_chosen = button;
    m_chosenType = button->getType();
    showChosen();
}

void MyCookingSortLayer::showChosen() {
    for (MyCookingSortSprite& button : m_buttons) {
        // Compares addresses, so m_chosen must point into m_buttons and not at a copy.
        if (&button == m_chosen) {
            button.on();
        } else {
            button.off();
        }
    }
}

bool MyCookingSortLayer::onTouchBegan(eng::Touch* touch) {
    // A touch outside the popup, or while it is hidden, is turned down and leaves the highlight
    // alone.
    if (touch == nullptr || !isOnPopup(touch)) return false;
    if (MyCookingSortSprite* hit = buttonAt(touch)) {
        choose(hit);
    } else {
        showChosen();
    }
    return true;
}

void MyCookingSortLayer::onTouchMoved(eng::Touch* touch) {
    if (touch == nullptr || !isOnPopup(touch)) return;
    MyCookingSortSprite* hit = buttonAt(touch);
    if (hit == nullptr) {
        showChosen();
        return;
    }
    // The sound plays only when the finger reaches a different button, so dragging within one
    // stays silent.
    if (hit != m_chosen) MySounds::playEffect(MyCookingSounds::kRefused);
    choose(hit);
}

void MyCookingSortLayer::onTouchEnded(eng::Touch* touch) {
    // Lifting the finger outside the popup neither saves a type nor runs the callback.
    if (touch == nullptr || !isOnPopup(touch)) return;
    MyCookingSortSprite* hit = buttonAt(touch);
    if (hit != nullptr) {
        MySounds::playEffect(MySounds::kCursor);
        choose(hit);
        setVisible(false);
        eng::Settings& settings = eng::Settings::shared();
        // The type is saved before the callback runs, so code called from there already gets the
        // new value from storedSortType.
        settings.setInt(kSortTypeKey, m_chosenType);
        settings.flush();
        m_callback(m_chosenType);
    }
    showChosen();
}

void MyCookingSortLayer::onTouchCancelled(eng::Touch*) { showChosen(); }
