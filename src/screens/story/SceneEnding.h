#pragma once

#include "framework/scene/KScene.h"

class MyEndingSpeakLayer;

// Scene 2: the ending, told when the floor has presented the top rank and again from the
// replay menu. From the floor it goes on to the end roll with the game clock running again;
// from anywhere else it returns to the settings. The back key does nothing here.
class SceneEnding : public KScene {
public:
    enum Mode : int { kModeWaitStart = 1, kModeTalking = 2 };
    static constexpr float kStartDelay = 0.8f;

    static SceneEnding* scene();

    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    void onHide(int) override {}
    void onUpdate(int mode, float dt) override;
    void onResponseCode(int, int, int, int) override {}
    bool useAdBannerTop() override { return false; }
    bool useAdBannerBottom() override { return true; }
    bool isDefaultShowAdBannerTop() override { return false; }
    bool isDefaultShowAdBannerBottom() override { return true; }

    // The last line was tapped away.
    void hideSpeakLayer();

    MyEndingSpeakLayer* getStoryLayer() const { return m_storyLayer; }

private:
    float m_elapsed = 0;
    bool m_fromFloor = false;
    eng::Ref<MyEndingSpeakLayer> m_storyLayer;
};
