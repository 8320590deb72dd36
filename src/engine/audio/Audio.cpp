/*
 * Passes the game's sound calls to one installed device, which is never null because silence
 * stands in for a missing one. The volumes and the last effect id live here rather than in the
 * device, so they survive a change of device.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"

namespace eng {

Audio& Audio::shared() {
    static Audio audio;
    return audio;
}

Audio::Audio() : m_device(std::make_unique<NullAudioDevice>(false)) {}

void Audio::setDevice(std::unique_ptr<AudioDevice> device) {
    m_device = device ? std::move(device) : std::make_unique<NullAudioDevice>(false);
    m_device->setMusicVolume(m_musicVolume);
    m_device->setEffectsVolume(m_effectsVolume);
}

bool Audio::useSystemDevice() {
    std::unique_ptr<MixerAudioDevice> mixer = MixerAudioDevice::open();
    // Read before the move below, which leaves mixer null either way.
    bool found = mixer != nullptr;
    setDevice(std::move(mixer));
    return found;
}

void Audio::preloadMusic(const std::string& path) { m_device->preloadMusic(path); }

void Audio::playMusic(const std::string& path, bool loop) { m_device->playMusic(path, loop); }

void Audio::stopMusic(bool releaseData) { m_device->stopMusic(releaseData); }

void Audio::pauseMusic() { m_device->pauseMusic(); }

void Audio::resumeMusic() { m_device->resumeMusic(); }

bool Audio::isMusicPlaying() const { return m_device->isMusicPlaying(); }

void Audio::setMusicVolume(float volume) {
    m_musicVolume = volume;
    m_device->setMusicVolume(volume);
}

void Audio::preloadEffect(const std::string& path) { m_device->preloadEffect(path); }

EffectId Audio::playEffect(const std::string& path, bool loop) {
    // Ids count up from 1; when the 32-bit counter wraps to 0, it steps on to 1, as 0 means no
    // effect. The id is returned even if the device could not play the sound.
    if (++m_lastEffect == 0) ++m_lastEffect;
    m_device->playEffect(m_lastEffect, path, loop);
    return m_lastEffect;
}

void Audio::stopEffect(EffectId id) {
    if (id != 0) m_device->stopEffect(id);
}

void Audio::stopAllEffects() { m_device->stopAllEffects(); }

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = volume;
    m_device->setEffectsVolume(volume);
}

void Audio::pauseAll() {
    m_device->pauseMusic();
    m_device->pauseEffects();
}

void Audio::resumeAll() {
    m_device->resumeMusic();
    m_device->resumeEffects();
}

}  // namespace eng
