#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/RadialTimer.h"
#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheLocalManager.h"

// The clock at the lower left during bonus time: a dancing label over a face whose ring fills
// as the seconds pass.
class MyBonusTimeClockLayer : public eng::Layer {
public:
    using Callback = std::function<void()>;
    static constexpr float kWidth = 142;
    static constexpr float kMoveTime = 0.333f;

    // Null without the hidden callback or without the pictures.
    static MyBonusTimeClockLayer* create(Callback onHidden, float y);
    bool init() override { return false; }
    bool init(Callback onHidden, float y);

    void show();
    void hide();
    // Sets the ring to the model's share of the bonus time and lets it fill to the end.
    void updateValue();
    void onCompleteEffect(eng::Node* sparkle);
    void onCompleteMoveFrom(eng::Node* sender);
    void onCompleteMoveTo(eng::Node* sender);
    void onCompleteProgressTime(eng::Node* sender);

    eng::RadialTimer* ring() const { return m_ring; }

private:
    eng::Ref<eng::Sprite> m_label;
    eng::Ref<eng::RadialTimer> m_ring;
    eng::Vec2 m_hiddenPosition;
    eng::Vec2 m_shownPosition;
    eng::Rect m_sparkleArea;
    Callback m_onHidden;
    bool m_hiding = false;
    float m_moveTime = kMoveTime;
    KCacheLocalManager m_cache;
};
