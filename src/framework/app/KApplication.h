#pragma once

#include <memory>

#include "engine/system/Application.h"

namespace eng {
class Audio;
}
class AppSetting;
class ISceneChangeListener;

// The framework's application: the launch sequence (frame interval, design resolution from
// the device's aspect, the screen geometry, the stored volumes, the game's three hooks, the logo
// scene) and the pause and resume of going to the background. It owns the game's scene-change
// listener for as long as it lives.
class KApplication : public eng::Application {
public:
    static constexpr const char* kLaunchLogLine = "This is RELEASE mode.";

    // Seeds the process's random generator from the clock.
    KApplication();
    ~KApplication() override;

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

protected:
    // The game's hooks, called once by the launch: the scene factory (owned from then on), the
    // game's settings (the first scene index), and the sounds to preload.
    virtual ISceneChangeListener* onCreateSceneChangeListener() = 0;
    virtual void onConstructSettings(AppSetting* setting) = 0;
    virtual void onPrepareSounds(eng::Audio& audio) = 0;

private:
    void applyScreenGeometry(AppSetting& setting);

    std::unique_ptr<ISceneChangeListener> m_sceneChangeListener;
    // The exit question pauses the game too: coming back must not lift that pause.
    bool m_inBackground = false;
    bool m_pausedBeforeBackground = false;
};
