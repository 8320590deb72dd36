#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheLocalManager.h"

// The question whether to watch a video now for a bonus time. Declined, it asks on a second
// page whether to offer it again later or never.
class MyBonusTimeVideoAdsConfirmLayer : public eng::Layer {
public:
    using Callback = std::function<void()>;

    // Null without both callbacks or without the pictures.
    static MyBonusTimeVideoAdsConfirmLayer* create(Callback onPlay, Callback onCancel);
    bool init() override { return false; }
    bool init(Callback onPlay, Callback onCancel);

    void onPressedMenuOk(eng::MenuItem* sender);
    void onPressedMenuCancel(eng::MenuItem* sender);
    void onPressedMenuDonotAgain(eng::MenuItem* sender);
    void onPressedMenuDonotNow(eng::MenuItem* sender);
    // Lets fades reach every descendant that has a colour.
    static void setCascadeOpacityEnabledChildren(eng::Node* node);

    eng::MenuItemImage* leftButton() const { return m_left; }
    eng::MenuItemImage* rightButton() const { return m_right; }

private:
    void switchToSecondPage();
    void close(const Callback& callback);

    KCacheLocalManager m_cache;
    Callback m_onCancel;
    Callback m_onPlay;
    eng::Ref<eng::Sprite> m_message;
    eng::Ref<eng::MenuItemImage> m_left;
    eng::Ref<eng::MenuItemImage> m_right;
    eng::Ref<eng::Menu> m_menu;
    bool m_busy = false;
};
