#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace eng {

// The game's sound: one music track and overlapping effects, played on the installed device.
// Until a host installs one, and wherever there is no sound card, everything plays silently
// and reads back as if it had played. Volumes read back as exactly the float that was set
// (values above 1 are kept; the device plays at most full volume).
class Audio {
public:
    static constexpr float kDefaultVolume = 1.0f;

    static Audio& shared();

    // Null installs silence. The new device starts at the current volumes.
    void setDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& device() { return *m_device; }
    // The sound card through the mixer; false (and silence) when there is none.
    bool useSystemDevice();

    void preloadMusic(const std::string& path);
    void playMusic(const std::string& path, bool loop = true);
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);
    float musicVolume() const { return m_musicVolume; }

    void preloadEffect(const std::string& path);
    EffectId playEffect(const std::string& path, bool loop = false);
    // 0 and ids that have ended are ignored.
    void stopEffect(EffectId id);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float effectsVolume() const { return m_effectsVolume; }

    // The game going to the background and coming back.
    void pauseAll();
    void resumeAll();

private:
    Audio();

    std::unique_ptr<AudioDevice> m_device;
    float m_musicVolume = kDefaultVolume;
    float m_effectsVolume = kDefaultVolume;
    EffectId m_lastEffect = 0;
};

}  // namespace eng
