#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "framework/cache/KCacheLocalManager.h"

// The takings collected from the bank while the player was away, or while the floor shows:
// a tag slides down from the top edge with the sum and a jingle of coins. Sums that come while
// it shows are added to it and it starts over.
class MyNotificationMoneyLayer : public eng::Layer {
public:
    static constexpr const char* kCoins = "sound/coin06.ogg";

    // The layer rests just above top, centred in the background's width. Null without its
    // pictures.
    static MyNotificationMoneyLayer* create(const eng::Size& backgroundSize, float top);
    bool init() override { return false; }
    bool init(const eng::Size& backgroundSize, float top);

    void startAnimation(int amount);
    void onSoundEffect();
    void onCompleteAnimate();

    // The sum on show, 0 when idle.
    int total() const { return m_total; }

private:
    eng::Ref<eng::Sprite> m_background;
    eng::Ref<eng::BitmapLabel> m_label;
    eng::Vec2 m_restPosition;
    eng::Vec2 m_shownPosition;
    int m_total = 0;
    KCacheLocalManager m_cache;
};
