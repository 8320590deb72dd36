#pragma once

#include "framework/app/KApplication.h"

// The game's application: it preloads the game's sounds, hands the framework the scene factory
// and makes the loading scene the first after the logo.
class GameApplication : public KApplication {
public:
protected:
    ISceneChangeListener* onCreateSceneChangeListener() override;
    void onConstructSettings(AppSetting* setting) override;
    void onPrepareSounds(eng::Audio& audio) override;
};
