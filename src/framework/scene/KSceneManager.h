#pragma once

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "framework/connector/IConnectorListeners.h"
#include "framework/jni/KSceneQueries.h"
#include "framework/scene/ISceneChangeListener.h"
#include "framework/scene/KSceneParameter.h"
#include "framework/system/KLock.h"

class KConnector;
class KScene;

// Switches between scenes by index through the game's scene factory, carries the parameter map
// from one scene to the next, switches the ad banners by the two scenes' wishes and tells
// analytics the new scene's name. It routes the platform's answers to the current scene and adds
// the current index to the scene's requests. The scene lock guards the index, the scene, the
// parameter and every routed call; the transition lock guards the flag that is set from a
// successful change until the new scene has finished entering. When both are held the scene
// lock is taken first.
class KSceneManager : public IConnectorCustomEventResponseListener, public ISceneQueries {
public:
    static constexpr int kNoScene = -1;

    // The process's one, made on first use; it registers with the connector for the answers.
    static KSceneManager* sharedManager();

    KSceneManager();
    ~KSceneManager() override;
    KSceneManager(const KSceneManager&) = delete;
    KSceneManager& operator=(const KSceneManager&) = delete;

    // Not owned: the application keeps it for as long as the game runs.
    void setSceneChangeListener(ISceneChangeListener* listener);
    ISceneChangeListener* getSceneChangeListener();

    // Ignored without force for the current index and while a change is still under way.
    void changeScene(int index, bool force);
    // The first scene: the maker's logo, at index -1.
    void runSceneLogo();
    // Installs a scene in the engine, cut or faded through a colour.
    static void replaceScene(KScene* scene);
    static void replaceScene(KScene* scene, float fadeSeconds, eng::Color3 through);

    int getCurrentIndex() override;
    int getCurrentIndexAtChangingScene();
    KScene* getCurrentScene();
    KSceneParameter& getSceneParameter();
    bool isTransitioning();
    // The entering scene's report that its enter transition has finished.
    void onChangedSceneTransitionDidFinish();
    bool useCurrentSceneAdBannerTop() override;
    bool useCurrentSceneAdBannerBottom() override;

    // The current scene's requests, with the current index in front.
    void requesetEvent(int eventId, int waitMode, int nextMode);
    void showAlertDialog(int dialogId, const char* title, const char* message, const char* text3,
                         const char* text4);
    void showReviewDialog(int dialogId, const char* title, const char* message, const char* later,
                          const char* rate, const char* never);

    // The platform's answers: dropped unless they name the current scene's index.
    void onReceiveResponse(int sceneIndex, int eventId, int waitMode, int nextMode,
                           int result) override;
    void onReceiveDialogResponse(int sceneIndex, int dialogId, int button) override;
    void onExitDone() override;
    void onExitCancel() override;

private:
    void switchAdBanners(KScene* next);

    ISceneChangeListener* m_listener = nullptr;
    int m_currentIndex = kNoScene;
    int m_indexAtChangingScene = kNoScene;
    eng::Ref<KScene> m_currentScene;
    KSceneParameter m_parameter;
    KConnector* m_connector;
    bool m_transitioning = false;
    KLock m_sceneLock;
    KLock m_transitionLock;
};
