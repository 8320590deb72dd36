/*
 * Plays music and effects through SDL_mixer. Files are loaded on first use and cached by path, so
 * preloading is the same lookup with the result dropped. Each effect takes an idle channel, and
 * m_channelOwner links that channel to the caller's id so the effect can be stopped later. An
 * entry outlives its sound until the channel is reused, so whether something is still heard is
 * asked of the mixer.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace eng {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 64;

// Maps the game's volume to the mixer's whole-number scale, where full is 128: 0.5 gives 64, and
// 1.5 is held at 128.
int mixerVolume(float volume) {
    if (!(volume > 0)) return 0;  // not-a-number too
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// A music file stays in memory while the mixer streams from it.
struct MixerAudioDevice::Music {
    std::vector<std::uint8_t> bytes;
    Mix_Music* music = nullptr;
    // The body runs before the members are destroyed, so the mixer lets go of the music while its
    // bytes still exist.
    ~Music() {
        if (music) Mix_FreeMusic(music);
    }
};

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no sound device (%s); playing silently", SDL_GetError());
        return nullptr;
    }
    // Not fatal: without the decoder the device still opens, and files that need it fail one by
    // one when loaded.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        log("audio: no Ogg Vorbis decoder (%s)", Mix_GetError());
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
        log("audio: can't open the sound device (%s); playing silently", Mix_GetError());
        // A failed open has to undo the steps above itself, as no device exists yet whose
        // destructor would.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    // One owner entry for each channel the mixer actually granted, with 0 for none.
    device->m_channelOwner.assign(Mix_AllocateChannels(kFirstChannels), 0);
    device->m_effectsVolume = MIX_MAX_VOLUME;
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Cleared by hand because the members would otherwise be destroyed after this body, when the
    // mixer is already closed.
    m_music.clear();
    for (auto& [path, chunk] : m_effects) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioDevice::failed(const std::string& path, const char* what, const char* reason) {
    if (m_failed.insert(path).second) log("audio: %s %s (%s)", what, path.c_str(), reason);
}

MixerAudioDevice::Music* MixerAudioDevice::music(const std::string& path) {
    if (auto found = m_music.find(path); found != m_music.end()) return found->second.get();
    auto bytes = Files::readAll(path);
    if (!bytes) {
        failed(path, "can't read music", "missing");
        return nullptr;
    }
    auto music = std::make_unique<Music>();
    music->bytes = std::move(*bytes);
    // The source reads straight from music->bytes without a copy, so those bytes must live as long
    // as the track. Moving the unique_ptr into the map leaves the Music object where it is.
    SDL_RWops* source =
        SDL_RWFromConstMem(music->bytes.data(), static_cast<int>(music->bytes.size()));
    // The 1 has the mixer close the source, also when loading fails. A failed file is not cached,
    // so the next call tries it again.
    music->music = source ? Mix_LoadMUS_RW(source, 1) : nullptr;
    if (music->music == nullptr) {
        failed(path, "can't decode music", Mix_GetError());
        return nullptr;
    }
    return m_music.emplace(path, std::move(music)).first->second.get();
}

void MixerAudioDevice::preloadMusic(const std::string& path) { music(path); }

void MixerAudioDevice::playMusic(const std::string& path, bool loop) {
    Music* track = music(path);
    if (track == nullptr) {
        // A track that can't be loaded still ends the previous one, so the old music does not play
        // on in its place.
        Mix_HaltMusic();
        return;
    }
    m_musicPath = path;
    if (Mix_PlayMusic(track->music, loop ? -1 : 0) != 0)
        failed(path, "can't play music", Mix_GetError());
}

void MixerAudioDevice::stopMusic(bool releaseData) {
    Mix_HaltMusic();
    // Halted first, since erasing the entry frees the track. The cache keeps it otherwise, ready
    // for the next play.
    if (releaseData) m_music.erase(m_musicPath);
    m_musicPath.clear();
}

void MixerAudioDevice::pauseMusic() { Mix_PauseMusic(); }

void MixerAudioDevice::resumeMusic() { Mix_ResumeMusic(); }

bool MixerAudioDevice::isMusicPlaying() const { return Mix_PlayingMusic() != 0; }

void MixerAudioDevice::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

Mix_Chunk* MixerAudioDevice::effect(const std::string& path) {
    if (auto found = m_effects.find(path); found != m_effects.end()) return found->second;
    auto bytes = Files::readAll(path);
    if (!bytes) {
        failed(path, "can't read effect", "missing");
        return nullptr;
    }
    // Unlike music, an effect is decoded in full into the chunk's own memory, so the file's bytes
    // may go when this returns.
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (chunk == nullptr) {
        failed(path, "can't decode effect", Mix_GetError());
        return nullptr;
    }
    return m_effects.emplace(path, chunk).first->second;
}

void MixerAudioDevice::preloadEffect(const std::string& path) { effect(path); }

// Finds an idle channel or adds more, doubling from 16 to 32 to 64; with all 64 busy it answers
// -1. When 16 are busy, the first new channel is number 16, the old count.
int MixerAudioDevice::freeChannel() {
    int count = static_cast<int>(m_channelOwner.size());
    for (int channel = 0; channel < count; ++channel) {
        if (Mix_Playing(channel) == 0) return channel;
    }
    if (count >= kMostChannels) return -1;
    int grown = Mix_AllocateChannels(std::min(count * 2, kMostChannels));
    m_channelOwner.resize(static_cast<std::size_t>(grown), 0);
    // New channels start at the mixer's own volume, so the current one is set again on all.
    Mix_Volume(-1, m_effectsVolume);
    return grown > count ? count : -1;
}

void MixerAudioDevice::playEffect(EffectId id, const std::string& path, bool loop) {
    Mix_Chunk* chunk = effect(path);
    if (chunk == nullptr) return;
    int channel = freeChannel();
    if (channel < 0) return;  // too many at once: this one goes unheard
    // Overwrites the id of the sound that ended here, so a late stopEffect() for that id finds no
    // channel and can't cut off the new sound.
    m_channelOwner[static_cast<std::size_t>(channel)] = id;
    Mix_Volume(channel, m_effectsVolume);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        m_channelOwner[static_cast<std::size_t>(channel)] = 0;
        failed(path, "can't play effect", Mix_GetError());
    }
}

int MixerAudioDevice::channelOf(EffectId id) const {
    auto found = std::find(m_channelOwner.begin(), m_channelOwner.end(), id);
    return found == m_channelOwner.end() ? -1 : static_cast<int>(found - m_channelOwner.begin());
}

bool MixerAudioDevice::isEffectPlaying(EffectId id) const {
    int channel = channelOf(id);
    // A matching owner is not enough, because the id stays after its sound has ended.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioDevice::stopEffect(EffectId id) {
    // A channel that has moved on to another effect is left alone.
    int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    m_channelOwner[static_cast<std::size_t>(channel)] = 0;
}

// The mixer counts a paused channel as playing, so freeChannel() does not give it away.
void MixerAudioDevice::pauseEffects() { Mix_Pause(-1); }

void MixerAudioDevice::resumeEffects() { Mix_Resume(-1); }

void MixerAudioDevice::stopAllEffects() { Mix_HaltChannel(-1); }

void MixerAudioDevice::setEffectsVolume(float volume) {
    // Kept in the mixer's scale for channels that are added or started later.
    m_effectsVolume = mixerVolume(volume);
    Mix_Volume(-1, m_effectsVolume);
}

}  // namespace eng
