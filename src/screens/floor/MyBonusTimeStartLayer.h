#pragma once

#include <functional>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheLocalManager.h"

// The start of a bonus time over the whole screen: the room dims, the label drops and bounces
// under a sun ray and coins, then bursts towards the player.
class MyBonusTimeStartLayer : public eng::ColorLayer {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kShine = "sound/shine1.ogg";

    // Null without a running scene, a callback or the pictures.
    static MyBonusTimeStartLayer* create(Callback onFinished);
    bool init() override { return false; }
    bool init(Callback onFinished);

    void show();

private:
    Callback m_onFinished;
    eng::Ref<eng::Sprite> m_sunray;
    eng::Ref<eng::Sprite> m_label;
    eng::Ref<eng::ParticleSystem> m_particles;
    eng::Size m_size;
    KCacheLocalManager m_cache;
};
