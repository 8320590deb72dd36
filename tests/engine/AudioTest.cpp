/*
 * Tests the shared audio front end against a device that only records calls, and the real mixer on
 * a driver that needs no hardware. Calls on the front end reach whichever device is installed, and
 * the recorded list shows what was passed on and in which order. The front end is a singleton that
 * outlives a test, volumes included, so the tests using the recorder begin by installing a new
 * one. The mixer test talks to its device directly and waits on real time, since sounds there end
 * by themselves.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "TempFolder.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/system/Files.h"

namespace {

using eng::Audio;
using eng::NullAudioDevice;
using testutil::LogCapture;

NullAudioDevice& installNullDevice() {
    auto device = std::make_unique<NullAudioDevice>();
    // The reference is taken before the pointer is moved away. Audio owns the device from then on,
    // so the reference must not be used once another device is installed.
    NullAudioDevice& ref = *device;
    Audio::shared().setDevice(std::move(device));
    // Installing already makes calls, as the device is told the present volumes; without clearing,
    // they would head the list in each test.
    ref.clearCalls();
    return ref;
}

std::vector<std::string> described(const NullAudioDevice& device) {
    std::vector<std::string> lines;
    for (const eng::AudioCall& call : device.calls()) lines.push_back(call.describe());
    return lines;
}

TEST(Audio, NullDeviceRecordsEveryCallInOrder) {
    NullAudioDevice& device = installNullDevice();
    Audio& audio = Audio::shared();
    audio.preloadMusic("sound/bgm.ogg");
    audio.preloadEffect("sound/cursor33.ogg");
    audio.playMusic("sound/bgm.ogg", true);
    audio.pauseMusic();
    audio.resumeMusic();
    eng::EffectId coin = audio.playEffect("sound/coin06.ogg", false);
    eng::EffectId fry = audio.playEffect("sound/fry.ogg", true);
    audio.stopEffect(fry);
    // Id 0 stands for no effect, so this call must leave no line in the list.
    audio.stopEffect(0);
    // Pausing all arrives at the device as two calls, music first and then effects; resuming does
    // the same.
    audio.pauseAll();
    audio.resumeAll();
    audio.stopAllEffects();
    audio.setMusicVolume(0.5f);
    audio.setEffectsVolume(0.25f);
    audio.stopMusic(true);

    EXPECT_NE(coin, fry);
    // The ids are chosen at run time, so the expected lines are put together from the ones
    // returned.
    std::string c = std::to_string(coin), f = std::to_string(fry);
    EXPECT_EQ(described(device), (std::vector<std::string>{
                                     "preloadMusic sound/bgm.ogg",
                                     "preloadEffect sound/cursor33.ogg",
                                     "playMusic sound/bgm.ogg loop",
                                     "pauseMusic",
                                     "resumeMusic",
                                     "playEffect #" + c + " sound/coin06.ogg once",
                                     "playEffect #" + f + " sound/fry.ogg loop",
                                     "stopEffect #" + f,
                                     "pauseMusic",
                                     "pauseEffects",
                                     "resumeMusic",
                                     "resumeEffects",
                                     "stopAllEffects",
                                     "musicVolume 0.5",
                                     "effectsVolume 0.25",
                                     "stopMusic release",
                                 }));
}

TEST(Audio, VolumesReadBackExactlyAsSet) {
    NullAudioDevice& device = installNullDevice();
    // 1.5 and 1e-7 are there to show that the front end neither limits a volume to 1 nor rounds it
    // to coarse steps. The comparisons are exact for that reason.
    constexpr float kVolumes[] = {0.7f, 0.79f, 0.8f, 1.5f, 0.0f, 1e-7f, 1.0f / 3};
    for (float volume : kVolumes) {
        Audio::shared().setMusicVolume(volume);
        Audio::shared().setEffectsVolume(volume * 0.5f);
        EXPECT_EQ(Audio::shared().musicVolume(), volume);
        EXPECT_EQ(Audio::shared().effectsVolume(), volume * 0.5f);
        // The effects volume was set second, so it is the last call recorded.
        EXPECT_EQ(device.calls().back().volume, volume * 0.5f);
    }
    // A device installed later starts at the same volumes.
    auto fresh = std::make_unique<NullAudioDevice>();
    NullAudioDevice& freshRef = *fresh;
    Audio::shared().setDevice(std::move(fresh));
    // Music volume comes first, effects volume second, both left from the last turn of the loop.
    ASSERT_EQ(freshRef.calls().size(), 2u);
    EXPECT_EQ(freshRef.calls()[0].volume, 1.0f / 3);
    EXPECT_EQ(freshRef.calls()[1].volume, 1.0f / 3 * 0.5f);
}

TEST(Audio, EffectIdsAreNeverZeroAndNeverRepeat) {
    NullAudioDevice& device = installNullDevice();
    std::set<eng::EffectId> ids;
    // The set drops duplicates, so a size of 1000 means that no id came twice.
    for (int i = 0; i < 1000; ++i) ids.insert(Audio::shared().playEffect("sound/pig3a.ogg"));
    EXPECT_EQ(ids.size(), 1000u);
    EXPECT_EQ(ids.count(0), 0u);
    device.clearCalls();
    Audio::shared().stopEffect(0);
    EXPECT_TRUE(device.calls().empty());
}

TEST(Audio, MusicPlaysUntilStoppedOrEndedOnce) {
    NullAudioDevice& device = installNullDevice();
    Audio& audio = Audio::shared();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("sound/bgm.ogg", true);
    device.finishMusic();  // a loop never ends by itself
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    // Paused music still counts as playing; the pause is a state of its own on the device.
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_TRUE(device.isMusicPaused());
    // Starting another track replaces the paused one and ends the pause with it.
    audio.playMusic("sound/tunefield_omocha.ogg", false);
    EXPECT_EQ(device.musicPath(), "sound/tunefield_omocha.ogg");
    EXPECT_FALSE(device.isMusicPaused());
    device.finishMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("sound/bgm.ogg", true);
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST(Audio, NoSoundDeviceMeansSilence) {
    // SDL reads the driver's name from the environment, and an unknown name makes opening the
    // sound device fail on a machine that has one.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    Audio& audio = Audio::shared();
    EXPECT_FALSE(audio.useSystemDevice());
    EXPECT_EQ(LogCapture::count("no sound device"), 1);
    audio.setMusicVolume(0.3f);
    audio.playMusic("sound/bgm.ogg", true);
    // Callers get a usable id even in silence, so they need no special case for a missing device.
    EXPECT_NE(audio.playEffect("sound/cursor33.ogg"), 0u);
    EXPECT_EQ(audio.musicVolume(), 0.3f);
}

// A 16-bit mono sine of the given length, as the mixer reads any sound.
std::string waveFile(double seconds) {
    constexpr std::uint32_t kRate = 44100;
    auto samples = static_cast<std::uint32_t>(seconds * kRate);
    std::string data;
    for (std::uint32_t i = 0; i < samples; ++i) {
        // 0.06 radians per sample at 44100 samples a second is a tone of about 421 Hz; 8000 keeps
        // it well inside the 16-bit range.
        auto value = static_cast<std::int16_t>(8000 * std::sin(i * 0.06));
        data.append(reinterpret_cast<const char*>(&value), 2);
    }
    // The helpers copy bytes in the machine's own order, which is what WAV wants on a
    // little-endian machine.
    auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    // The first size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // header make 36, plus the samples. For 0.05 s that is 2205 samples, 4410 bytes and a size of
    // 4446.
    return "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVEfmt " + u32(16) +
           u16(1) + u16(1) + u32(kRate) + u32(kRate * 2) + u16(2) + u16(16) + "data" +
           u32(static_cast<std::uint32_t>(data.size())) + data;
}

// Polls every 5 ms and returns as soon as the condition holds. The check after the loop gives a
// last chance when the thread slept past the deadline, and makes sure the condition is tried at
// least once.
template <class Condition>
bool within(double seconds, Condition condition) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

TEST(Audio, MixerPlaysOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testutil::TempFolder folder;
    folder.write("sound/short.wav", waveFile(0.05));
    folder.write("sound/long.wav", waveFile(2));
    // The file starts with the Ogg signature, but no valid stream follows it.
    folder.write("sound/garbage.ogg", "OggS but not really");
    eng::Files::setAssetsRoot(folder.path());
    auto mixer = eng::MixerAudioDevice::open();
    // An assertion that stops the test, as everything below dereferences the mixer.
    ASSERT_TRUE(mixer);
    LogCapture log;

    mixer->playMusic("sound/short.wav", false);
    EXPECT_TRUE(within(3, [&] { return !mixer->isMusicPlaying(); }));
    mixer->playMusic("sound/long.wav", true);
    EXPECT_TRUE(mixer->isMusicPlaying());
    mixer->stopMusic(true);
    EXPECT_FALSE(mixer->isMusicPlaying());

    // An effect that has ended gives its channel up; stopping its id leaves the new one alone.
    mixer->playEffect(1, "sound/short.wav", false);
    EXPECT_TRUE(within(3, [&] { return !mixer->isEffectPlaying(1); }));
    mixer->playEffect(2, "sound/long.wav", true);
    mixer->playEffect(3, "sound/long.wav", true);
    mixer->stopEffect(1);
    EXPECT_TRUE(mixer->isEffectPlaying(2));
    mixer->stopEffect(2);
    EXPECT_FALSE(mixer->isEffectPlaying(2));
    EXPECT_TRUE(mixer->isEffectPlaying(3));
    // More effects at once than the first channels hold.
    for (eng::EffectId id = 10; id < 50; ++id) mixer->playEffect(id, "sound/long.wav", true);
    EXPECT_TRUE(mixer->isEffectPlaying(49));
    mixer->stopAllEffects();
    EXPECT_FALSE(mixer->isEffectPlaying(3));

    // Missing and broken files: silence and one line each, however often they are asked for.
    for (int i = 0; i < 3; ++i) {
        mixer->playMusic("sound/missing.ogg", true);
        mixer->playEffect(100 + i, "sound/garbage.ogg", false);
    }
    EXPECT_FALSE(mixer->isMusicPlaying());
    // Six failed requests but two files, so two lines; the effect ids differ each time, which
    // shows that the report is kept per file and not per id.
    EXPECT_EQ(LogCapture::lines().size(), 2u);
    EXPECT_EQ(LogCapture::count("sound/missing.ogg"), 1);
    EXPECT_EQ(LogCapture::count("sound/garbage.ogg"), 1);
}

}  // namespace
