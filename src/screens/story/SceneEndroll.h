#pragma once

#include "engine/scene/Menu.h"
#include "framework/cache/KCacheLocalManager.h"
#include "framework/scene/KScene.h"

class MyEndrollSpeakLayer;

// Scene 3: the end roll, with the game clock standing still. After the ending it closes with
// three buttons (back to the floor, share, review); replayed, it returns to the settings. The
// back key does nothing here.
class SceneEndroll : public KScene {
public:
    enum Mode : int { kModeWaitStart = 1, kModePlaying = 2 };
    static constexpr float kStartDelay = 0.8f;
    static constexpr float kButtonFadeSeconds = 2.0f;
    static constexpr const char* kScreenLabel = "Scene Ending";
    static constexpr const char* kBackground = "image/endroll_background.png";

    SceneEndroll();
    static SceneEndroll* scene();

    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    // The clock goes on, and its first tick brings the time the end roll stood.
    void onHide(int nextIndex) override;
    void onUpdate(int mode, float dt) override;
    void onResponseCode(int, int, int, int) override {}
    bool useAdBannerTop() override { return false; }
    bool useAdBannerBottom() override { return true; }
    bool isDefaultShowAdBannerTop() override { return false; }
    bool isDefaultShowAdBannerBottom() override { return false; }

    // The last page was tapped away.
    void hideSpeakLayer();

    void onPressedMenuBackToFloor(eng::MenuItem* sender);
    void onPressedMenuShare(eng::MenuItem* sender);
    void onPressedMenuReview(eng::MenuItem* sender);

    // The share message, with the store link.
    std::string createPostMessage() const;

    MyEndrollSpeakLayer* getStoryLayer() const { return m_storyLayer; }
    eng::Menu* getButtons() const { return m_buttons; }

private:
    void showButtons();

    float m_elapsed = 0;
    int m_language;
    bool m_fromEnding = false;
    eng::Ref<MyEndrollSpeakLayer> m_storyLayer;
    eng::Ref<eng::Menu> m_buttons;
    KCacheLocalManager m_cache;
};
