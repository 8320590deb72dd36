#pragma once

#include "engine/scene/Layer.h"
#include "framework/scene/KScene.h"

class MyRankupSpeakLayer;

// Scene 5: the story of a new shop rank (2 to 9), from key 0 of the scene parameter. It is told
// once when the floor has presented the rank-up and again from the replay menu, and goes back
// to where it came from: the floor, or else the replay menu. The back key does nothing here.
class SceneRankup : public KScene {
public:
    enum Mode : int { kModeWaitStart = 1, kModeTalking = 2 };
    static constexpr int kRankKey = 0;
    static constexpr float kStartDelay = 0.8f;

    static SceneRankup* scene() { return create(); }
    static SceneRankup* create();

    // False, so that the scene is not made, for a rank without a story.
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

    int getRank() const { return m_rank; }
    MyRankupSpeakLayer* getStoryLayer() const { return m_rankupLayer; }

private:
    float m_elapsed = 0;
    int m_rank = 1;
    bool m_fromFloor = false;
    eng::Ref<MyRankupSpeakLayer> m_rankupLayer;
    eng::Ref<eng::ColorLayer> m_shadeLayer;
};
