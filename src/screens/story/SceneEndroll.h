#pragma once

#include "engine/scene/Menu.h"
#include "framework/cache/KCacheLocalManager.h"
#include "screens/story/MyEndrollSpeakLayer.h"
#include "screens/story/MyStoryScene.h"

// Scene 3: the end roll, with the game clock standing still. After the ending it closes with
// three buttons (back to the floor, share, review); replayed, it returns to the settings. The
// back key does nothing here.
class SceneEndroll : public MyStoryScene<MyEndrollSpeakLayer> {
public:
    static constexpr float kButtonFadeSeconds = 2.0f;
    static constexpr const char* kScreenLabel = "Scene Ending";
    static constexpr const char* kBackground = "image/endroll_background.png";

    SceneEndroll();
    static SceneEndroll* scene();

    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    // The clock goes on, and its first tick brings the time the end roll stood.
    void onHide(int nextIndex) override;
    // The banner's room is kept, but the roll plays without it.
    bool isDefaultShowAdBannerBottom() override { return false; }

    // The last page was tapped away.
    void hideSpeakLayer() override;

    void onPressedMenuBackToFloor(eng::MenuItem* sender);
    void onPressedMenuShare(eng::MenuItem* sender);
    void onPressedMenuReview(eng::MenuItem* sender);

    // The share message, with the store link.
    std::string createPostMessage() const;

    eng::Menu* getButtons() const { return m_buttons; }

private:
    void showButtons();

    int m_language;
    bool m_fromEnding = false;
    eng::Ref<eng::Menu> m_buttons;
    KCacheLocalManager m_cache;
};
