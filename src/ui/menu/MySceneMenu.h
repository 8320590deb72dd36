#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/SpriteBatch.h"
#include "ui/menu/MySceneMenuContainer.h"

// Told by the scene menu bar: a press on another screen's button, and the end of a button's
// reveal.
class MySceneMenuEventListener {
public:
    virtual ~MySceneMenuEventListener() = default;
    virtual void onChangeScene(int sceneIndex) = 0;
    virtual void onCompleteAddMenu(int id) = 0;
};

// The bottom menu bar of the floor, the farm, menu creation, the shopping map and the settings:
// five buttons that lead to those screens. It lights the current screen's button, shows only the
// buttons the tutorial has opened, accepts a press only from the step at which its screen may be
// reached, marks buttons with news, and reveals a newly opened button with a short flight. A
// hidden bar, or one whose touches are off, takes no touch. The listener is the screen that
// shows the bar; while that screen changes mode or the game changes scenes a press does nothing.
class MySceneMenu : public eng::Layer {
public:
    enum MenuItemId : int {
        kFloor = 1,
        kFarm = 2,
        kMenuCreate = 3,
        kShopping = 4,
        kApps = 5,
    };

    static constexpr const char* kNewMenuKey = "system_menu_new_menu";
    static constexpr const char* kNewShopKey = "system_menu_new_shop";
    static constexpr const char* kNewAppsKey = "system_menu_new_apps";
    // Touches begin only in this band at the bottom of the bar.
    static constexpr float kBarHeight = 95;

    // Null without a listener or when a button's picture is missing.
    static MySceneMenu* create(MySceneMenuEventListener* listener, int current, eng::Vec2 origin,
                               eng::Size contentSize, eng::Size size);
    bool init() override { return false; }
    bool init(MySceneMenuEventListener* listener, int current, eng::Vec2 origin,
              eng::Size contentSize, eng::Size size);

    // The blinking NEW mark on one button; false for an id outside 1 to 5.
    bool addNewLabel(int id);
    void setTouchEnabledMenu(bool enabled) { m_accepting = enabled; }
    // Reveals a button, then activates it and tells the listener; false for an id outside 1 to 5.
    bool addButton(int id);

    // Null for an id outside 1 to 5.
    const MySceneMenuContainer* button(int id) const { return find(id); }

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;

private:
    bool addMenu(int id, eng::Vec2 at, int step);
    MySceneMenuContainer* find(int id) const;
    // The first active button under the point, or null.
    MySceneMenuContainer* buttonAt(eng::Vec2 point);
    // Buttons not under the point, active and not current, show their normal look.
    void dimOthers(const MySceneMenuContainer* under);
    void onMenuPressed(int id);

    MySceneMenuEventListener* m_listener = nullptr;
    int m_current = 0;
    eng::Size m_barSize;
    bool m_accepting = true;
    bool m_tutorialFinished = false;
    int m_language = 0;
    eng::Ref<eng::SpriteBatch> m_batch;
    std::vector<std::unique_ptr<MySceneMenuContainer>> m_buttons;
    bool m_tracking = false;
    int m_touchId = 0;
    MySceneMenuContainer* m_highlighted = nullptr;
    eng::Rect m_barRect;
};
