#pragma once

#include "engine/scene/Layer.h"
#include "engine/text/CharMapLabel.h"
#include "framework/cache/KCacheLocalManager.h"

// The card at the lower left that now and then slides in with the time left to the next bonus
// time, while none can be started.
class MyBonusTimeNoticeLayer : public eng::Layer {
public:
    static constexpr float kSlideOut = 0.8f;
    static constexpr float kShown = 1;
    static constexpr float kAway = 15;

    // Null without the pictures.
    static MyBonusTimeNoticeLayer* create(const eng::Vec2& visibleOrigin, float banner);
    bool init() override { return false; }
    bool init(const eng::Vec2& visibleOrigin, float banner);

    virtual void show();
    void hide();
    void update(float dt) override;

    const std::string& countdown() const { return m_label->string(); }

private:
    eng::Ref<eng::CharMapLabel> m_label;
    eng::Vec2 m_shownPosition;
    eng::Vec2 m_hiddenPosition;
    float m_travel = 0;
    float m_slideOut = kSlideOut;
    long m_lastRemain = -1;
    KCacheLocalManager m_cache;
};
