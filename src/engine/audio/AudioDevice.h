#pragma once

#include <cstdint>
#include <string>

namespace eng {

// Names one playing sound effect; 0 is never one.
using EffectId = std::uint32_t;

// Where sound goes: the mixer on a real sound card, or a null device that plays nothing (and, for
// tests and the driver, records every call). Paths are relative to the assets root. The device
// gets volumes already as the game set them; it clamps what it can't play.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // One music track at a time; playing another replaces it.
    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // True from play to stop (paused music still counts); a track played once ends by itself.
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    // Effects overlap; each play has its own id, chosen by the caller.
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void playEffect(EffectId id, const std::string& path, bool loop) = 0;
    // Stopping an effect that has already ended does nothing.
    virtual void stopEffect(EffectId id) = 0;
    virtual void pauseEffects() = 0;
    virtual void resumeEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace eng
