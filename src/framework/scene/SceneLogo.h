#pragma once

#include "framework/cache/KCacheLocalManager.h"
#include "framework/scene/KScene.h"

// The first scene: the maker's logo on white. It asks the platform for event 0 and hands over
// to the game's first scene once the answer has come and more than 0.8 s of frames have passed
// since it began to wait. It runs at scene index -1, outside the game's scene table.
class SceneLogo : public KScene {
public:
    enum Mode {
        kModeRequest = 0,
        kModeWaitAnswer = 1,
        kModeAnswered = 2,
        kModeChange = 3,
        kModeChanged = 4,
    };
    static constexpr const char* kLogoImage = "android/vornakest.png";
    static constexpr float kMinimumShowSeconds = 0.8f;
    static constexpr int kFirstEvent = 0;

    static SceneLogo* scene();

    // To the first scene that the game's settings name.
    void changeScene();

    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    void onHide(int) override {}
    void onUpdate(int mode, float dt) override;
    void onResponseCode(int eventId, int waitMode, int nextMode, int result) override;
    bool useAdBannerTop() override { return false; }
    bool useAdBannerBottom() override { return false; }
    bool isDefaultShowAdBannerTop() override { return false; }
    bool isDefaultShowAdBannerBottom() override { return false; }

private:
    float m_elapsed = 0;
    KCacheLocalManager m_textures;
};
