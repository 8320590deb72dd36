#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace eng {

// One call that reached the null device.
struct AudioCall {
    enum class Kind {
        PreloadMusic,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        MusicVolume,
        PreloadEffect,
        PlayEffect,
        StopEffect,
        PauseEffects,
        ResumeEffects,
        StopAllEffects,
        EffectsVolume,
    };
    Kind kind;
    std::string path;
    bool flag = false;  // loop for plays, release for a music stop
    EffectId id = 0;
    float volume = 0;

    bool operator==(const AudioCall&) const = default;
    // One readable line, such as "playMusic sound/bgm.ogg loop".
    std::string describe() const;
};

// Silence that keeps the music's state, and, when recording, every call in order: what the tests
// and the driver read to know what the player would hear.
class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(bool record = true) : m_record(record) {}

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return m_musicPlaying; }
    void setMusicVolume(float volume) override;
    void preloadEffect(const std::string& path) override;
    void playEffect(EffectId id, const std::string& path, bool loop) override;
    void stopEffect(EffectId id) override;
    void pauseEffects() override;
    void resumeEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    // A track played once has come to its end (the null device has no notion of its length).
    void finishMusic();
    const std::string& musicPath() const { return m_musicPath; }
    bool isMusicLooping() const { return m_musicLoop; }
    bool isMusicPaused() const { return m_musicPaused; }

    const std::vector<AudioCall>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    // The paths of the effects played since the calls were last cleared; clears them.
    std::vector<std::string> takeEffects();

private:
    void add(AudioCall entry);

    bool m_record;
    std::vector<AudioCall> m_calls;
    std::string m_musicPath;
    bool m_musicLoop = false;
    bool m_musicPlaying = false;
    bool m_musicPaused = false;
};

}  // namespace eng
