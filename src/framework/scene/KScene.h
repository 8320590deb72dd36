#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "framework/scene/KSceneParameter.h"

class AppSetting;
class KSceneManager;

// The base of every scene: a content layer of the design size at the design origin, letterbox
// bars where the device shows more than the design, the valid game area (the game strip less
// the banners the scene makes room for and the status bar), the back and menu keys, and an
// integer mode machine: every frame onUpdate runs with the mode the scene last asked for. It is
// also the scene's door to the platform side: events and their answers, dialogs, the exit
// question, banners, analytics and the leaderboard.
class KScene : public eng::Scene {
public:
    // The mode before initialisation, and the idle mode of a scene that asked for none.
    static constexpr int kModeUnset = -2;
    static constexpr int kModeIdle = -1;

    // Hands the back and menu keys to its scene with the scene's mode.
    class SystemMenuHandlerLayer : public eng::Layer {
    public:
        static SystemMenuHandlerLayer* create(KScene* scene);
        bool init() override { return false; }
        bool initWithScene(KScene* scene);

        void onBackKey() override;
        void onMenuKey() override;
        void onExit() override;

    private:
        KScene* m_scene = nullptr;  // the scene holds this layer, not the other way round
    };

    KScene();
    ~KScene() override;
    bool init() override;
    void update(float dt) override;
    void onEnterTransitionDidFinish() override;

    // The scene's own hooks.
    virtual bool onCreate(int prevIndex, const KSceneParameter& parameter) = 0;
    virtual void onHide(int nextIndex) = 0;
    virtual void onUpdate(int mode, float dt) = 0;
    // By default a positive answer (result 1) moves on to nextMode.
    virtual void onResponseCode(int eventId, int waitMode, int nextMode, int result);
    virtual void onResponseDialogCode(int mode, int dialogId, int button) {}
    // Whether the layout leaves room for a banner, and whether it is shown while current.
    virtual bool useAdBannerTop() { return false; }
    virtual bool useAdBannerBottom() { return false; }
    virtual bool isDefaultShowAdBannerTop() { return true; }
    virtual bool isDefaultShowAdBannerBottom() { return true; }
    virtual void onExitDone(int mode) {}
    virtual void onExitCancel(int mode) {}
    virtual void onBackPressed(int mode) {}
    virtual void onMenuPressed(int mode) {}

    void changeScene(int index, bool force);

    eng::Layer* getContentLayer() const { return m_contentLayer; }
    const eng::Size& getBackgroundContentSize() const;
    const eng::Vec2& getBackgroundContentOrigin() const;
    const eng::Size& getValidGameContentSize() const { return m_validGameContentSize; }
    const eng::Vec2& getValidGameContentOrigin() const { return m_validGameContentOrigin; }
    // Gives a node the valid game size with its lower left corner at x 0 and the valid
    // origin's y.
    void fitContentGeometryWithValidGameContent(eng::Node* node) const;

    int getNextMode() const { return m_nextMode; }
    // Seen by onUpdate from the next frame on; negative modes are refused.
    bool setNextMode(int mode);
    // A mode change is pending or the switcher is between two scenes: presses wait.
    bool isTransitionMode() const;

    void showAdTop();
    void hideAdTop();
    void showAdBottom();
    void hideAdBottom();
    void requestEvent(int eventId, int waitMode, int nextMode);
    bool sendGAEvent(const char* category, const char* action, const char* label, int value);
    void postScore(const char* id, int score);
    void postScore(const char* id, float score, int n);
    void showLeaderboard(const char* id);
    void showAlertDialog(int dialogId, const char* title, const char* message, const char* text3,
                         const char* text4);
    void showReviewDialog(int dialogId, const char* title, const char* message, const char* later,
                          const char* rate, const char* never);

    // The platform's event answer: passed on only while the scene still waits in waitMode.
    void responseCode(int eventId, int waitMode, int nextMode, int result);
    // Pauses the game and asks the platform to confirm leaving it.
    void requestExit();
    // The answer: the engine ends (done) or resumes, then the matching hook runs.
    void exitProcessed(bool done);

private:
    void computeValidGameArea();
    void addLetterbox();

    KSceneManager* m_sceneManager;
    AppSetting* m_setting;
    eng::Size m_validGameContentSize;
    eng::Vec2 m_validGameContentOrigin;
    int m_mode = kModeUnset;
    int m_nextMode = kModeUnset;
    eng::Ref<eng::Layer> m_contentLayer;
    eng::Ref<eng::ColorLayer> m_lowerLetterbox;
    eng::Ref<eng::ColorLayer> m_upperLetterbox;
    eng::Ref<SystemMenuHandlerLayer> m_keyHandler;
};
