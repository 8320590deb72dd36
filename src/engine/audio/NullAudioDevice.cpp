/*
 * Stands in for a sound card: each device call updates a small music state and, if recording is
 * on, appends an AudioCall to m_calls. Effects have no state of their own and show up in that list
 * alone. The state changes whether or not calls are recorded, so music queries work in both modes.
 */
#include "engine/audio/NullAudioDevice.h"

#include <cstdio>

namespace eng {

namespace {

struct KindName {
    AudioCall::Kind kind;
    const char* name;
};

// A kind without an entry here is described as "?".
constexpr KindName kKindNames[] = {
    {AudioCall::Kind::PreloadMusic, "preloadMusic"},
    {AudioCall::Kind::PlayMusic, "playMusic"},
    {AudioCall::Kind::StopMusic, "stopMusic"},
    {AudioCall::Kind::PauseMusic, "pauseMusic"},
    {AudioCall::Kind::ResumeMusic, "resumeMusic"},
    {AudioCall::Kind::MusicVolume, "musicVolume"},
    {AudioCall::Kind::PreloadEffect, "preloadEffect"},
    {AudioCall::Kind::PlayEffect, "playEffect"},
    {AudioCall::Kind::StopEffect, "stopEffect"},
    {AudioCall::Kind::PauseEffects, "pauseEffects"},
    {AudioCall::Kind::ResumeEffects, "resumeEffects"},
    {AudioCall::Kind::StopAllEffects, "stopAllEffects"},
    {AudioCall::Kind::EffectsVolume, "effectsVolume"},
};

// Builds an entry with defaults for what a call doesn't use; flag means loop or release, depending
// on the kind.
AudioCall call(AudioCall::Kind kind, std::string path = {}, bool flag = false, EffectId id = 0,
               float volume = 0) {
    return {kind, std::move(path), flag, id, volume};
}

}  // namespace

std::string AudioCall::describe() const {
    std::string line = "?";
    for (const KindName& entry : kKindNames) {
        if (entry.kind == kind) line = entry.name;
    }
    // Optional parts appear when set, so a looped effect with id 3 reads "playEffect #3 path
    // loop".
    if (id != 0) line += " #" + std::to_string(id);
    if (!path.empty()) line += " " + path;
    if (kind == Kind::PlayMusic || kind == Kind::PlayEffect) line += flag ? " loop" : " once";
    if (kind == Kind::StopMusic && flag) line += " release";
    if (kind == Kind::MusicVolume || kind == Kind::EffectsVolume) {
        char number[32];
        // Nine significant digits tell any two floats apart: 0.5 prints as 0.5, but 0.1f as
        // 0.100000001. The longest result, with sign and exponent, fits well within 32 characters.
        std::snprintf(number, sizeof number, " %.9g", volume);
        line += number;
    }
    return line;
}

std::vector<std::string> NullAudioDevice::takeEffects() {
    std::vector<std::string> played;
    for (const AudioCall& call : m_calls) {
        if (call.kind == AudioCall::Kind::PlayEffect) played.push_back(call.path);
    }
    // Drops the whole list, music and volume calls included, so read calls() first if those
    // matter.
    m_calls.clear();
    return played;
}

void NullAudioDevice::add(AudioCall entry) {
    if (m_record) m_calls.push_back(std::move(entry));
}

void NullAudioDevice::preloadMusic(const std::string& path) {
    add(call(AudioCall::Kind::PreloadMusic, path));
}

void NullAudioDevice::playMusic(const std::string& path, bool loop) {
    m_musicPath = path;
    m_musicLoop = loop;
    m_musicPlaying = true;
    m_musicPaused = false;
    add(call(AudioCall::Kind::PlayMusic, path, loop));
}

// The path and loop setting stay as they were, so musicPath() still names the last track after a
// stop.
void NullAudioDevice::stopMusic(bool releaseData) {
    m_musicPlaying = false;
    m_musicPaused = false;
    add(call(AudioCall::Kind::StopMusic, {}, releaseData));
}

void NullAudioDevice::pauseMusic() {
    // Pausing with no music playing changes no state, but the call is still recorded.
    if (m_musicPlaying) m_musicPaused = true;
    add(call(AudioCall::Kind::PauseMusic));
}

void NullAudioDevice::resumeMusic() {
    m_musicPaused = false;
    add(call(AudioCall::Kind::ResumeMusic));
}

void NullAudioDevice::finishMusic() {
    // A looping track has no end, so this leaves it playing. Nothing is recorded, as this is not a
    // device call.
    if (!m_musicLoop) m_musicPlaying = false;
}

void NullAudioDevice::setMusicVolume(float volume) {
    // Recorded exactly as given, with no clamping, so values above 1 can be seen.
    add(call(AudioCall::Kind::MusicVolume, {}, false, 0, volume));
}

void NullAudioDevice::preloadEffect(const std::string& path) {
    add(call(AudioCall::Kind::PreloadEffect, path));
}

void NullAudioDevice::playEffect(EffectId id, const std::string& path, bool loop) {
    add(call(AudioCall::Kind::PlayEffect, path, loop, id));
}

void NullAudioDevice::stopEffect(EffectId id) {
    add(call(AudioCall::Kind::StopEffect, {}, false, id));
}

void NullAudioDevice::pauseEffects() { add(call(AudioCall::Kind::PauseEffects)); }

void NullAudioDevice::resumeEffects() { add(call(AudioCall::Kind::ResumeEffects)); }

void NullAudioDevice::stopAllEffects() { add(call(AudioCall::Kind::StopAllEffects)); }

void NullAudioDevice::setEffectsVolume(float volume) {
    add(call(AudioCall::Kind::EffectsVolume, {}, false, 0, volume));
}

}  // namespace eng
