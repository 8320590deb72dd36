/*
 * Holds the current scene with its index and the parameter for the next one, and carries out scene
 * changes. changeScene hides the old scene, has the listener create and install the new one, and
 * then records it as current. Requests to the platform carry the current index, and event and
 * dialog answers are delivered only if that index still matches. m_sceneLock is held while scenes
 * and listeners run, and they call back into methods that take it again, so it must be reentrant.
 */
#include "framework/scene/KSceneManager.h"

#include "engine/scene/Director.h"
#include "framework/connector/KConnector.h"
#include "framework/scene/KScene.h"
#include "framework/scene/SceneLogo.h"

// Never destroyed: the scene it holds must not die while the process's other statics are
// going away.
KSceneManager* KSceneManager::sharedManager() {
    static KSceneManager* manager = new KSceneManager();
    return manager;
}

KSceneManager::KSceneManager() : m_connector(KConnector::sharedConnector()) {
    m_connector->setCustomEventResponseListener(this);
}

// Unregisters, so that the connector is not left with a pointer to a destroyed manager.
KSceneManager::~KSceneManager() { m_connector->setCustomEventResponseListener(nullptr); }

void KSceneManager::setSceneChangeListener(ISceneChangeListener* listener) {
    KSynchronized hold(m_sceneLock);
    m_listener = listener;
}

ISceneChangeListener* KSceneManager::getSceneChangeListener() {
    KSynchronized hold(m_sceneLock);
    return m_listener;
}

void KSceneManager::changeScene(int index, bool force) {
    KSynchronized hold(m_sceneLock);
    // force lets a scene be replaced by a new one of the same index. Without a listener there is
    // nothing to create scenes, so the call does nothing.
    if ((!force && index == m_currentIndex) || m_listener == nullptr) return;
    // Runs while m_currentIndex still names the old scene.
    if (m_currentScene) m_currentScene->onHide(index);

    const int prev = m_currentIndex;
    // The index moves before the new scene is created. In a change from 2 to 5, onCreate sees 5 as
    // the current index and 2 as the previous one, and events it requests are tagged with 5.
    m_currentIndex = index;
    m_indexAtChangingScene = prev;
    // The new scene's onCreate runs in here and reads the parameter while it is still filled.
    eng::Ref<KScene> scene = m_listener->onCreateScene(index);
    if (!scene) {
        // Creation failed: the index goes back, the old scene stays current and the parameter
        // keeps its contents.
        m_currentIndex = prev;
        m_indexAtChangingScene = kNoScene;
        return;
    }
    // Set before the scene is installed, so that a transition finishing during the install can
    // clear it without being overwritten afterwards.
    m_transitioning = true;
    // Has to run before m_currentScene is reassigned, since it compares the new scene with that
    // one.
    switchAdBanners(scene);
    // Emptied once onCreate has read it, so that old values don't reach the scene after this one.
    m_parameter.removeAll();
    m_listener->onChangeSecne(scene, index, prev);
    m_indexAtChangingScene = kNoScene;
    // The manager's hold on the old scene ends here, after the new one has been installed.
    m_currentScene = scene;
    m_connector->sendGAScreenName(m_listener->getSceneName(index));
}

// A banner is sent only when the two scenes' defaults differ: hidden when the old one showed
// it, shown when the new one shows it and has room for it.
void KSceneManager::switchAdBanners(KScene* next) {
    KScene* old = m_currentScene;
    // No old scene counts as one without a banner, so a first scene can cause a show but not a
    // hide.
    const bool oldTop = old && old->isDefaultShowAdBannerTop();
    if (oldTop != next->isDefaultShowAdBannerTop()) {
        if (oldTop) {
            m_connector->hideAdTop();
        } else if (next->useAdBannerTop()) {
            m_connector->showAdTop();
        }
    }
    const bool oldBottom = old && old->isDefaultShowAdBannerBottom();
    if (oldBottom != next->isDefaultShowAdBannerBottom()) {
        if (oldBottom) {
            m_connector->hideAdBottom();
        } else if (next->useAdBannerBottom()) {
            m_connector->showAdBottom();
        }
    }
}

void KSceneManager::runSceneLogo() {
    KSynchronized hold(m_sceneLock);
    SceneLogo* logo = SceneLogo::scene();
    if (logo == nullptr) return;
    m_currentScene = logo;
    // The logo is current but has no index, so the change that follows it reports kNoScene as the
    // previous scene.
    m_currentIndex = kNoScene;
    eng::Director::shared().runWithScene(logo);
}

void KSceneManager::replaceScene(KScene* scene) { eng::Director::shared().runWithScene(scene); }

void KSceneManager::replaceScene(KScene* scene, float fadeSeconds, eng::Color3 through) {
    eng::Director& director = eng::Director::shared();
    // With no scene running and no change under way there is nothing to fade from, so the scene
    // starts directly and the fade arguments go unused.
    if (director.runningScene() == nullptr && !director.isChangingScene()) {
        director.runWithScene(scene);
    } else {
        director.replaceScene(scene, fadeSeconds, through);
    }
}

int KSceneManager::getCurrentIndex() {
    KSynchronized hold(m_sceneLock);
    return m_currentIndex;
}

int KSceneManager::getCurrentIndexAtChangingScene() {
    KSynchronized hold(m_sceneLock);
    return m_indexAtChangingScene;
}

KScene* KSceneManager::getCurrentScene() {
    KSynchronized hold(m_sceneLock);
    return m_currentScene;
}

KSceneParameter& KSceneManager::getSceneParameter() {
    KSynchronized hold(m_sceneLock);
    return m_parameter;
}

bool KSceneManager::isTransitioning() {
    KSynchronized hold(m_transitionLock);
    return m_transitioning;
}

void KSceneManager::onChangedSceneTransitionDidFinish() {
    KSynchronized hold(m_transitionLock);
    m_transitioning = false;
}

bool KSceneManager::useCurrentSceneAdBannerTop() {
    KSynchronized hold(m_sceneLock);
    // False while there is no scene.
    return m_currentScene && m_currentScene->useAdBannerTop();
}

bool KSceneManager::useCurrentSceneAdBannerBottom() {
    KSynchronized hold(m_sceneLock);
    return m_currentScene && m_currentScene->useAdBannerBottom();
}

void KSceneManager::requesetEvent(int eventId, int waitMode, int nextMode) {
    KSynchronized hold(m_sceneLock);
    // The index sent here comes back with the answer, where onReceiveResponse compares it with the
    // scene then current.
    m_connector->requestEvent(m_currentIndex, eventId, waitMode, nextMode);
}

void KSceneManager::showAlertDialog(int dialogId, const char* title, const char* message,
                                    const char* text3, const char* text4) {
    KSynchronized hold(m_sceneLock);
    m_connector->showAlertDialog(m_currentIndex, dialogId, title, message, text3, text4);
}

void KSceneManager::showReviewDialog(int dialogId, const char* title, const char* message,
                                     const char* later, const char* rate, const char* never) {
    KSynchronized hold(m_sceneLock);
    m_connector->showReviewDialog(m_currentIndex, dialogId, title, message, later, rate, never);
}

// The scene's handlers may change the scene, which drops the manager's hold on it: each answer
// keeps the scene alive until its handler returns.
void KSceneManager::onReceiveResponse(int sceneIndex, int eventId, int waitMode, int nextMode,
                                      int result) {
    KSynchronized hold(m_sceneLock);
    // An answer to scene 3 that arrives after a change to scene 4 is dropped. A forced change to
    // the same index passes this test, which leaves the wait mode check in responseCode to decide.
    if (!m_currentScene || sceneIndex != m_currentIndex) return;
    eng::Ref<KScene> scene = m_currentScene;
    scene->responseCode(eventId, waitMode, nextMode, result);
}

void KSceneManager::onReceiveDialogResponse(int sceneIndex, int dialogId, int button) {
    KSynchronized hold(m_sceneLock);
    if (!m_currentScene || sceneIndex != m_currentIndex) return;
    eng::Ref<KScene> scene = m_currentScene;
    // The handler gets the mode last asked for, even if onUpdate has not run with it yet.
    scene->onResponseDialogCode(scene->getNextMode(), dialogId, button);
}

void KSceneManager::onExitDone() {
    KSynchronized hold(m_sceneLock);
    // Exit answers carry no scene index, so they go to whichever scene is current.
    if (!m_currentScene) return;
    eng::Ref<KScene> scene = m_currentScene;
    scene->exitProcessed(true);
}

void KSceneManager::onExitCancel() {
    KSynchronized hold(m_sceneLock);
    if (!m_currentScene) return;
    eng::Ref<KScene> scene = m_currentScene;
    scene->exitProcessed(false);
}
