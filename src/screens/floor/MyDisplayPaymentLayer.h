#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "framework/cache/KCacheLocalManager.h"

// The small tag that rises over the register when a guest pays, with the sum (and "* 2" in
// bonus time), fading out as it goes.
class MyDisplayPaymentLayer : public eng::Layer {
public:
    static constexpr const char* kCoin = "sound/coin02a.ogg";
    static constexpr float kRise = 100;
    static constexpr float kLife = 1;
    static constexpr float kFade = 0.2f;

    // Stands with the middle of its lower edge on bottomCentre. Null without its pictures.
    static MyDisplayPaymentLayer* create(const eng::Vec2& bottomCentre);
    bool init() override { return false; }
    bool init(const eng::Vec2& bottomCentre);

    // The sum the guest paid, already doubled in bonus time. A payment while one rises starts
    // over.
    void startAnimation(int amount);
    void update(float dt) override;

    bool isAnimating() const { return m_animating; }
    const std::string& text() const { return m_label->string(); }

private:
    bool m_animating = false;
    float m_elapsed = 0;
    eng::Ref<eng::BitmapLabel> m_label;
    eng::Ref<eng::Sprite> m_background;
    eng::Vec2 m_basePosition;
    KCacheLocalManager m_cache;
};
