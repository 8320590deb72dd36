#pragma once

#include "engine/scene/Layer.h"
#include "framework/scene/KScene.h"

class MyOpeningSpeakLayer;

// Scene 1: the opening, told once before the tutorial. Its last tap stores the tutorial's first
// step and goes on to the restaurant floor. The back key does nothing here.
class SceneOpening : public KScene {
public:
    enum Mode : int { kModeWaitStart = 1, kModeTalking = 2 };
    static constexpr float kStartDelay = 0.8f;

    static SceneOpening* scene();

    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    void onHide(int) override {}
    void onUpdate(int mode, float dt) override;
    void onResponseCode(int, int, int, int) override {}
    bool useAdBannerTop() override { return false; }
    bool useAdBannerBottom() override { return false; }
    bool isDefaultShowAdBannerTop() override { return false; }
    bool isDefaultShowAdBannerBottom() override { return false; }

    // The last line was tapped away.
    void hideSpeakLayer();

    MyOpeningSpeakLayer* getStoryLayer() const { return m_storyLayer; }

private:
    float m_elapsed = 0;
    eng::Ref<MyOpeningSpeakLayer> m_storyLayer;
    eng::Ref<eng::ColorLayer> m_shadeLayer;
};
