#pragma once

#include <functional>
#include <initializer_list>

#include "engine/scene/Layer.h"

namespace eng {

// A pressable node in a menu: fires its callback when a touch that began on it is released on
// it. Anchored at its centre.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    static MenuItem* create(Callback callback) {
        return eng::create<MenuItem>(std::move(callback));
    }
    bool init() override { return init(nullptr); }
    bool init(Callback callback);

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }

    // The finger came onto the item, or left it.
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    // Runs the callback; the item lives until it returns.
    virtual void activate();

private:
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

// A menu item shown by pictures (any nodes, usually sprites): the normal one, and optionally one
// while pressed and one while disabled. It takes the normal picture's size.
class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(Node* normal, Node* selected, Callback callback) {
        return eng::create<MenuItemImage>(normal, selected, nullptr, std::move(callback));
    }
    static MenuItemImage* create(Node* normal, Node* selected, Node* disabled, Callback callback) {
        return eng::create<MenuItemImage>(normal, selected, disabled, std::move(callback));
    }
    bool init() override { return false; }
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

    Node* normalImage() const { return m_normal; }
    Node* selectedImage() const { return m_selected; }
    Node* disabledImage() const { return m_disabled; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void replaceImage(Ref<Node>& slot, Node* image);
    void showImages();

    Ref<Node> m_normal, m_selected, m_disabled;
};

// Holds menu items and presses them. Asked before every other touch handler; follows one
// finger; refuses touches while it, an ancestor or the item is hidden (opacity doesn't count).
// Placed by its lower left corner and as big as the window; opacity and colour reach the items.
class Menu : public Layer {
public:
    static Menu* create() { return eng::create<Menu>(); }
    static Menu* create(std::initializer_list<MenuItem*> items) {
        Menu* menu = eng::create<Menu>();
        if (menu) {
            for (MenuItem* item : items) menu->addChild(item);
        }
        return menu;
    }
    bool init() override;

    // Hides a menu from touches without hiding it.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

private:
    MenuItem* itemAt(Touch* touch) const;
    void select(MenuItem* item);

    bool m_enabled = true;
    bool m_tracking = false;
    int m_touchId = 0;
    Ref<MenuItem> m_selectedItem;
};

}  // namespace eng
