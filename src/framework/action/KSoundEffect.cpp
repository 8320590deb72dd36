/*
 * Plays an effect through the shared audio and keeps the id of the latest run for stopEffect.
 */
#include "framework/action/KSoundEffect.h"

#include "engine/audio/Audio.h"

KSoundEffect* KSoundEffect::create(const char* path, bool loop) {
    return eng::create<KSoundEffect>(path, loop);
}

bool KSoundEffect::init(const char* path, bool loop) {
    if (path == nullptr) return false;
    m_path = path;
    m_loop = loop;
    return eng::InstantAction::init();
}

void KSoundEffect::run() {
    m_soundId = eng::Audio::shared().playEffect(m_path, m_loop);
    // Kept apart from the id, so no id value has to mean unplayed.
    m_played = true;
}

void KSoundEffect::stopEffect() {
    if (m_played) eng::Audio::shared().stopEffect(m_soundId);
}
