#pragma once

// The player's music and sound-effect volumes, kept in the engine's settings store (0.8 until
// set), and their hand-over to the audio engine at launch.
class KAudioPreference {
public:
    static constexpr const char* kMusicVolumeKey = "vornakest_music_volume_4729586013";
    static constexpr const char* kSeVolumeKey = "vornakest_se_volume_4729586013";
    static constexpr float kDefaultVolume = 0.8f;

    virtual ~KAudioPreference() = default;

    // Sets the audio engine's volumes to the stored ones.
    void initializeVolumeWithUserDefault();
    // Stores each volume that lies in [0, 1] and flushes the store; the audio engine is left
    // alone.
    void updateVolumeToUserDefault(float music, float se);
    float getMusicVolume() const;
    float getSeVolume() const;
};
