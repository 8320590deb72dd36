/*
 * Plays background music through the shared audio engine and remembers the last path and loop
 * flag, so that a replay needs no path and a repeated request does not restart the music.
 */
#include "ui/system/AudioEngineManager.h"

#include "engine/audio/Audio.h"

AudioEngineManager* AudioEngineManager::getInstance() {
    static AudioEngineManager instance;
    return &instance;
}

bool AudioEngineManager::playBackgroundMusic(const char* path, bool loop) {
    if (path == nullptr) return false;
    // The engine is asked too, because the remembered path outlives music that has ended, and the
    // same file must then start again.
    if (isBackgroundMusicPlaying() && m_path == path && m_loop == loop) return true;
    eng::Audio::shared().playMusic(path, loop);
    m_path = path;
    m_loop = loop;
    return true;
}

bool AudioEngineManager::replayBackgroundMusic(bool loop) {
    if (m_path.empty()) return false;
    eng::Audio::shared().playMusic(m_path, loop);
    m_loop = loop;
    return true;
}

void AudioEngineManager::stopBackgroundMusic(bool releaseData) {
    eng::Audio::shared().stopMusic(releaseData);
    m_path.clear();
    m_loop = false;
}

void AudioEngineManager::pauseBackgroundMusic() const { eng::Audio::shared().pauseMusic(); }

void AudioEngineManager::resumeBackgroundMusic() const { eng::Audio::shared().resumeMusic(); }

bool AudioEngineManager::isBackgroundMusicPlaying() const {
    return eng::Audio::shared().isMusicPlaying();
}
