#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Menu.h"
#include "framework/cache/KCacheLocalManager.h"
#include "framework/scene/KScene.h"
#include "ui/system/MyExitQuestion.h"

// Scene 18: the stories to tell again, opened by the shop rank: the rank-up stories of ranks 2
// to 9, the ending and the end roll, in a column above the close button. The first accepted
// press turns the screen inert. The back key asks to leave the game.
class SceneReplay : public KScene {
public:
    enum Mode : int { kModeIdle = 1, kModeExit = 3 };
    static constexpr int kStories = 10;
    static constexpr int kEndingTag = 9;
    static constexpr int kEndrollTag = 10;

    static SceneReplay* scene();

    // False when the replay atlas can't be loaded.
    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    void onHide(int) override {}
    void onUpdate(int, float) override {}
    void onResponseCode(int, int, int, int) override {}
    void onBackPressed(int mode) override;
    void onExitCancel(int mode) override;
    bool useAdBannerTop() override { return false; }
    bool useAdBannerBottom() override { return true; }
    bool isDefaultShowAdBannerTop() override { return false; }
    bool isDefaultShowAdBannerBottom() override { return false; }

    void onPressedClose(eng::MenuItem* sender);
    void onPressedMenu(eng::MenuItem* sender);

    // A story's row is live once the shop rank has reached its story.
    static bool isLive(int tag, int rank) { return rank >= 10 || tag < rank; }

    eng::Menu* getMenu() const { return m_menu; }

private:
    eng::Ref<eng::Menu> m_menu;
    eng::Ref<eng::ParticleSystem> m_particle;
    KCacheLocalManager m_cache;
    bool m_pressed = false;
    MyExitQuestion m_exitQuestion{kModeIdle, kModeExit};
};
