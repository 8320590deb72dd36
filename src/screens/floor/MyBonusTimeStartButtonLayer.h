#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/game/MyGameManagerListeners.h"

class SceneMain;

// The shaking start button at the right edge, there while a bonus time can be started. A press
// starts it and sends the button away.
class MyBonusTimeStartButtonLayer : public eng::Layer,
                                    public MyGameManagerFullBonusTimeEventListener {
public:
    using Callback = std::function<void()>;
    // Whether something on the floor stands where the button would come.
    using BlockedTest = std::function<bool()>;
    static constexpr const char* kDecision = "sound/decision21.ogg";
    static constexpr float kRetry = 10;

    // Null without a scene or a callback, or without the pictures.
    static MyBonusTimeStartButtonLayer* create(SceneMain* scene, Callback onPressed,
                                               BlockedTest isBlocked);
    ~MyBonusTimeStartButtonLayer() override;
    bool init() override { return false; }
    bool init(SceneMain* scene, Callback onPressed, BlockedTest isBlocked);

    void show(bool fast);
    // The model's word that a bonus time is available: shows the button, or tries again later
    // while something stands in its way.
    void showFromEvent();
    void hide();
    void onPressedMenu(eng::MenuItem* sender);
    void onCompleteMove(eng::Node* sender);
    void onFullBonusTime(MyGameManager* manager) override;

    eng::MenuItemImage* button() const { return m_button; }

private:
    bool blocked() const { return m_isBlocked && m_isBlocked(); }

    KCacheLocalManager m_cache;
    eng::Ref<eng::MenuItemImage> m_button;
    eng::Ref<eng::Menu> m_menu;
    bool m_pressed = false;
    eng::Vec2 m_hiddenPosition;
    eng::Vec2 m_shownPosition;
    Callback m_onPressed;
    BlockedTest m_isBlocked;
    bool m_listening = false;
};
