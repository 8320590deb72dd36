#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/game/MyGameManagerListeners.h"

class SceneMain;

// The badge at the right edge that offers a video for the next bonus time at once. It stays
// 10 s, and leaves when tapped or when a bonus time comes by itself.
class MyBonusTimeVideoAdsLayer : public eng::Layer, public MyGameManagerFullBonusTimeEventListener {
public:
    using Callback = std::function<void()>;
    static constexpr eng::Size kSize{153, 193};
    static constexpr float kStay = 10;
    static constexpr float kTouchMargin = 30;

    // Null without a scene or a callback, or without the pictures.
    static MyBonusTimeVideoAdsLayer* create(SceneMain* scene, Callback onHidden,
                                            Callback onPressed);
    ~MyBonusTimeVideoAdsLayer() override;
    bool init() override { return false; }
    bool init(SceneMain* scene, Callback onHidden, Callback onPressed);

    void show(bool delayed);
    void hide();
    void onCompleteMove(eng::Node* sender);
    void onFullBonusTime(MyGameManager* manager) override;

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch*) override {}
    void onTouchEnded(eng::Touch*) override {}
    void onTouchCancelled(eng::Touch*) override {}

    bool isTouchable() const { return m_touchable; }

private:
    SceneMain* m_scene = nullptr;  // the floor holds the badge
    KCacheLocalManager m_cache;
    eng::Ref<eng::Sprite> m_background;
    eng::Ref<eng::Sprite> m_label;
    eng::Vec2 m_hiddenPosition;
    eng::Vec2 m_shownPosition;
    bool m_touchable = false;
    bool m_hiding = false;
    Callback m_onHidden;
    Callback m_onPressed;
    bool m_listening = false;
};
