/*
 * Runs the launch and the trips to and from the background. The launch goes in a fixed order:
 * frame interval and screen geometry, stored volumes, the game's hooks, and last the logo scene,
 * so the hooks find the geometry in place. The background and foreground calls work as a pair
 * through two flags that remember whether the game was already paused.
 */
#include "framework/app/KApplication.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/system/Clock.h"
#include "framework/app/AppSetting.h"
#include "framework/app/KAudioPreference.h"
#include "framework/app/KScreenGeometry.h"
#include "framework/scene/ISceneChangeListener.h"
#include "framework/scene/KSceneManager.h"

KApplication::KApplication() { eng::Clock::seed(static_cast<std::uint32_t>(eng::Clock::now())); }

KApplication::~KApplication() {
    KSceneManager* manager = KSceneManager::sharedManager();
    // The manager holds a plain pointer to a listener that dies with this object, so it is cleared
    // first. A listener that someone else has set since is left alone.
    if (manager->getSceneChangeListener() == m_sceneChangeListener.get()) {
        manager->setSceneChangeListener(nullptr);
    }
}

bool KApplication::didFinishLaunching() {
    eng::log("%s", kLaunchLogLine);
    AppSetting* setting = AppSetting::sharedSetting();
    KSceneManager* manager = KSceneManager::sharedManager();
    eng::Director& director = eng::Director::shared();

    director.setAnimationInterval(
        static_cast<float>(KScreenGeometry::frameInterval(setting->getFramesPerSecond())));
    applyScreenGeometry(*setting);
    KAudioPreference().initializeVolumeWithUserDefault();

    onPrepareSounds(eng::Audio::shared());
    m_sceneChangeListener.reset(onCreateSceneChangeListener());
    manager->setSceneChangeListener(m_sceneChangeListener.get());
    // Runs after the interval and layout were computed, so a frame rate or design size set in this
    // hook does not alter them.
    onConstructSettings(setting);
    manager->runSceneLogo();
    return true;
}

// The design resolution by the frame's aspect, then the layout from what the engine shows.
void KApplication::applyScreenGeometry(AppSetting& setting) {
    eng::Director& director = eng::Director::shared();
    const eng::Size frame = director.frameSize();
    const KScreenGeometry::Resolution resolution = setting.chooseDesignResolution(frame);
    director.setDesignResolution(resolution.size, resolution.policy);
    // Read after the design resolution is set, because the scale and visible area follow from it.
    // Two pixels per unit give a screen scale of 0.5.
    const float pixelsPerUnit = director.contentScale();
    setting.setScreenScale(1 / pixelsPerUnit, 1 / pixelsPerUnit);
    setting.storeLayout(frame, director.visibleOrigin(), director.visibleSize());
}

void KApplication::didEnterBackground() {
    eng::Director& director = eng::Director::shared();
    // Only the first of repeated calls samples the state; a second would take our own pause for
    // the game's.
    if (!m_inBackground) m_pausedBeforeBackground = director.isPaused();
    m_inBackground = true;
    director.pause();
    eng::Audio& audio = eng::Audio::shared();
    if (audio.isMusicPlaying()) audio.pauseMusic();
    audio.device().pauseEffects();
}

void KApplication::willEnterForeground() {
    const bool keepPaused = m_inBackground && m_pausedBeforeBackground;
    m_inBackground = false;
    if (!keepPaused) eng::Director::shared().resume();
    eng::Audio& audio = eng::Audio::shared();
    audio.resumeMusic();
    audio.device().resumeEffects();
}
