#pragma once

#include <string>

// The one place that starts the background music and remembers which file plays, so that a
// jingle can be followed by the screen's music again. Music started directly on the audio
// engine is not remembered here.
class AudioEngineManager {
public:
    static AudioEngineManager* getInstance();

    AudioEngineManager() = default;
    virtual ~AudioEngineManager() = default;
    AudioEngineManager(const AudioEngineManager&) = delete;
    AudioEngineManager& operator=(const AudioEngineManager&) = delete;

    // Starts the file unless it already plays with the same loop flag; false for a null path.
    bool playBackgroundMusic(const char* path, bool loop);
    // Starts the remembered file again; false when none is remembered.
    bool replayBackgroundMusic(bool loop);
    // Stops the music and forgets the file.
    void stopBackgroundMusic(bool releaseData);
    void pauseBackgroundMusic() const;
    void resumeBackgroundMusic() const;
    bool isBackgroundMusicPlaying() const;
    // Empty when no music was started here, or after a stop.
    const std::string& getBackgroundMusicFilePath() const { return m_path; }

private:
    std::string m_path;
    bool m_loop = false;
};
