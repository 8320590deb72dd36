/*
 * Carries the two volumes between the stored settings and the shared audio. Loading applies both
 * to the audio, while saving writes the settings only and leaves the playing volume alone.
 */
#include "framework/app/KAudioPreference.h"

#include "engine/audio/Audio.h"
#include "engine/system/Settings.h"

namespace {
// Not a number fails both comparisons.
bool isVolume(float value) { return value >= 0 && value <= 1; }
}  // namespace

void KAudioPreference::initializeVolumeWithUserDefault() {
    eng::Audio& audio = eng::Audio::shared();
    audio.setMusicVolume(getMusicVolume());
    audio.setEffectsVolume(getSeVolume());
}

void KAudioPreference::updateVolumeToUserDefault(float music, float se) {
    eng::Settings& settings = eng::Settings::shared();
    // Each volume is tested by itself, so a refused one keeps its stored value while the other is
    // saved.
    if (isVolume(music)) settings.setFloat(kMusicVolumeKey, music);
    if (isVolume(se)) settings.setFloat(kSeVolumeKey, se);
    settings.flush();
}

float KAudioPreference::getMusicVolume() const {
    return eng::Settings::shared().getFloat(kMusicVolumeKey, kDefaultVolume);
}

float KAudioPreference::getSeVolume() const {
    return eng::Settings::shared().getFloat(kSeVolumeKey, kDefaultVolume);
}
