#pragma once

#include "framework/cache/KCacheLocalManager.h"
#include "framework/scene/KScene.h"
#include "model/game/MyGameManagerListeners.h"

// Scene 0: the loading screen. With a save on disk it asks the platform for events 0 and 1;
// then it builds or loads the game model, lets at least 5 s pass since its last request, asks
// for event 2 and goes on to the opening (tutorial not begun) or the restaurant floor. When the
// save can't be opened or read it tells the player so, naming the file, and ends the game
// without touching it.
class SceneLoading : public KScene, public MyGameManagerLoadingEventListener {
public:
    enum Mode : int {
        kModeAskFirstEvent = 1,
        kModeWaitFirstEvent = 2,
        kModeAskSecondEvent = 3,
        kModeWaitSecondEvent = 4,
        kModeInitializeModel = 5,
        kModeShowLoading = 6,
        kModeChangingScene = 7,
        kModeChooseScene = 8,
        kModeDone = 9,
        kModeSaveUnreadable = 10,
    };
    enum Event : int {
        kEventFirst = 0,
        kEventSecond = 1,
        kEventLast = 2,
    };
    static constexpr int kSaveErrorDialog = 0;
    static constexpr float kSecondEventDelay = 1.0f;
    static constexpr float kLeastShowSeconds = 5.0f;

    static SceneLoading* scene();

    SceneLoading();

    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    void onHide(int) override {}
    void onUpdate(int mode, float dt) override;
    void onResponseCode(int eventId, int waitMode, int nextMode, int result) override;
    void onResponseDialogCode(int mode, int dialogId, int button) override;
    void onBackPressed(int) override {}
    bool useAdBannerTop() override { return false; }
    bool useAdBannerBottom() override { return false; }
    bool isDefaultShowAdBannerTop() override { return false; }
    bool isDefaultShowAdBannerBottom() override { return false; }

    void onLoading(MyGameManager*, float, const char*) override {}

private:
    void initializeModel();
    void chooseNextScene();
    void tellSaveUnreadable();

    float m_elapsed = 0;
    int m_language;
    KCacheLocalManager m_textures;
};
