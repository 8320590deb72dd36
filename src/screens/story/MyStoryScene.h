#pragma once

#include <cstdint>

#include "engine/scene/Layer.h"
#include "framework/scene/KScene.h"

// What the four story scenes share: a story layer over the content whose talk begins 0.8 s
// after the scene was made (a moment to see the stage first), the bottom banner, and a back
// key that does nothing.
template <class StoryLayer>
class MyStoryScene : public KScene {
public:
    enum Mode : int { kModeWaitStart = 1, kModeTalking = 2 };
    static constexpr float kStartDelay = 0.8f;

    void onHide(int) override {}
    void onUpdate(int mode, float dt) override {
        if (mode != kModeWaitStart) return;
        m_elapsed += dt;
        if (m_elapsed <= kStartDelay) return;
        if (m_storyLayer) m_storyLayer->showText();
        setNextMode(kModeTalking);
        m_elapsed = 0;
    }
    void onResponseCode(int, int, int, int) override {}
    bool useAdBannerTop() override { return false; }
    bool useAdBannerBottom() override { return true; }
    bool isDefaultShowAdBannerTop() override { return false; }
    bool isDefaultShowAdBannerBottom() override { return true; }

    // The last line was tapped away.
    virtual void hideSpeakLayer() = 0;

    StoryLayer* getStoryLayer() const { return m_storyLayer; }

protected:
    // Puts the story layer on the content layer at z and waits for its start.
    void setStoryLayer(StoryLayer* layer, int z) {
        m_storyLayer = layer;
        if (m_storyLayer) {
            m_storyLayer->setPosition(0, 0);
            getContentLayer()->addChild(m_storyLayer, z);
        }
        setNextMode(kModeWaitStart);
    }
    // Dims whatever lies under the story.
    void addShade() {
        const eng::Size size = getBackgroundContentSize();
        m_shadeLayer = eng::ColorLayer::create({0, 0, 0, kShadeOpacity}, size.width, size.height);
        if (m_shadeLayer) getContentLayer()->addChild(m_shadeLayer);
    }

private:
    static constexpr std::uint8_t kShadeOpacity = 87;

    float m_elapsed = 0;
    eng::Ref<StoryLayer> m_storyLayer;
    eng::Ref<eng::ColorLayer> m_shadeLayer;
};
