#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
// The mixer's own name for its music type.
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier)

namespace eng {

// The sound card, through the mixer: music streams from a file held in memory, effects are
// decoded once and played on channels of their own.
class MixerAudioDevice : public AudioDevice {
public:
    // Null (and one log line) when there is no sound device.
    static std::unique_ptr<MixerAudioDevice> open();
    ~MixerAudioDevice() override;

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    void preloadEffect(const std::string& path) override;
    void playEffect(EffectId id, const std::string& path, bool loop) override;
    void stopEffect(EffectId id) override;
    void pauseEffects() override;
    void resumeEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    bool isEffectPlaying(EffectId id) const;

private:
    struct Music;
    MixerAudioDevice() = default;

    Music* music(const std::string& path);
    Mix_Chunk* effect(const std::string& path);
    int channelOf(EffectId id) const;
    int freeChannel();
    // Logs the first failure for each file only.
    void failed(const std::string& path, const char* what, const char* reason);

    std::map<std::string, std::unique_ptr<Music>> m_music;
    std::string m_musicPath;
    std::map<std::string, Mix_Chunk*> m_effects;
    std::vector<EffectId> m_channelOwner;  // the effect each channel last played
    std::set<std::string> m_failed;
    int m_effectsVolume = 0;
};

}  // namespace eng
