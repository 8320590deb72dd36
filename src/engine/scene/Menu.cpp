/*
 * Turns the touches of one finger into presses of menu items, and swaps an item's pictures to
 * match its state. A menu claims a touch that begins over an item, moves the selection as the
 * finger moves, and fires at release. Every change of selection goes through select, which keeps
 * the calls to selected and unselected paired.
 */
#include "engine/scene/Menu.h"

#include "engine/input/Touch.h"

namespace eng {

// MenuItem

bool MenuItem::init(Callback callback) {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacity(true);
    setCascadeColor(true);
    m_callback = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    // The callback may take the item out of its menu and drop the last other reference to it.
    Ref<MenuItem> keep(this);
    Callback callback = m_callback;  // the callback may replace itself
    callback(this);
}

// MenuItemImage

bool MenuItemImage::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (normal == nullptr || !MenuItem::init(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemImage::replaceImage(Ref<Node>& slot, Node* image) {
    if (slot == image) return;
    if (slot) removeChild(slot);
    slot = image;
    if (image) {
        // The picture's lower left corner sits on the item's, so a pressed picture larger than the
        // normal one grows up and to the right.
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    showImages();
}

void MenuItemImage::setNormalImage(Node* image) {
    replaceImage(m_normal, image);
    // A null image leaves the item at its former size.
    if (image) setContentSize(image->contentSize());
}

void MenuItemImage::setSelectedImage(Node* image) { replaceImage(m_selected, image); }

void MenuItemImage::setDisabledImage(Node* image) { replaceImage(m_disabled, image); }

// Exactly one picture shows: the pressed or disabled one where there is one, else the normal.
void MenuItemImage::showImages() {
    // A disabled item without a disabled picture shows the normal one, even if it is still
    // selected.
    Node* shown = m_normal;
    if (!isEnabled() && m_disabled) {
        shown = m_disabled;
    } else if (isEnabled() && isSelected() && m_selected) {
        shown = m_selected;
    }
    for (Node* image : {m_normal.get(), m_selected.get(), m_disabled.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImages();
}

void MenuItemImage::selected() {
    MenuItem::selected();
    showImages();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showImages();
}

// Menu

bool Menu::init() {
    if (!Layer::init()) return false;
    setCascadeOpacity(true);
    setCascadeColor(true);
    setTouchPriority(kMenuPriority);
    setTouchEnabled(true);
    return true;
}

MenuItem* Menu::itemAt(Touch* touch) const {
    // The topmost first: children are kept in drawing order.
    const auto& items = children();
    // Relies on the caller having sorted the children first. Children that aren't menu items are
    // passed over and don't block the items beneath them.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item == nullptr || !item->isVisible() || !item->isEnabled()) continue;
        const Vec2 p = touch->locationInNode(item);
        const Size size = item->contentSize();
        if (p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (m_selectedItem == item) return;
    // The member changes before either call, so a handler that comes back into select sees the new
    // state; the local reference keeps the old item alive through unselected.
    Ref<MenuItem> previous = std::move(m_selectedItem);
    m_selectedItem = item;
    if (previous) previous->unselected();
    if (item) item->selected();
}

bool Menu::onTouchBegan(Touch* touch) {
    // A second finger is refused until the first one is released or cancelled.
    if (m_tracking || !m_enabled || !isVisibleOnStage()) return false;
    sortChildrenIfNeeded();
    MenuItem* item = itemAt(touch);
    if (item == nullptr) return false;
    m_tracking = true;
    m_touchId = touch->id();
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!m_tracking || touch->id() != m_touchId) return;
    sortChildrenIfNeeded();
    select(itemAt(touch));
}

void Menu::onTouchEnded(Touch* touch) {
    if (!m_tracking || touch->id() != m_touchId) return;
    m_tracking = false;
    // Holds the item past the select(nullptr) below, which clears the member. A finger that began
    // on one item and slid to another fires the second, since the last move selected it.
    Ref<MenuItem> item = m_selectedItem;
    select(nullptr);
    sortChildrenIfNeeded();
    // Only a release over the item that is still pressed, and still shown, fires it.
    if (item && item->parent() == this && isVisibleOnStage() && itemAt(touch) == item) {
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch* touch) {
    if (!m_tracking || touch->id() != m_touchId) return;
    m_tracking = false;
    select(nullptr);
}

void Menu::onExit() {
    // Leaving the stage in mid-press drops the finger, so its later release fires nothing.
    m_tracking = false;
    select(nullptr);
    Layer::onExit();
}

}  // namespace eng
