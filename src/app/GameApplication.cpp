/*
 * Fills in three framework hooks without keeping any state: each scene changer is allocated anew,
 * and the sounds named here, one music track and five effects, are the ones loaded ahead of play.
 */
#include "app/GameApplication.h"

#include "app/MySceneChanger.h"
#include "engine/audio/Audio.h"
#include "framework/app/AppSetting.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"

ISceneChangeListener* GameApplication::onCreateSceneChangeListener() {
    return new MySceneChanger();
}

void GameApplication::onConstructSettings(AppSetting* setting) {
    setting->setFirstSceneIndex(kSceneLoading);
}

void GameApplication::onPrepareSounds(eng::Audio& audio) {
    audio.preloadMusic(MySounds::kMusic);
    for (const char* effect : {MySounds::kCursor, MySounds::kPig, MySounds::kDrumroll,
                               MySounds::kCow, MySounds::kChicken}) {
        audio.preloadEffect(effect);
    }
}
