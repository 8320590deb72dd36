#pragma once

// The sounds that the shared screens play, by name.
namespace MySounds {

constexpr const char* kMusic = "sound/bgm.ogg";
constexpr const char* kCursor = "sound/cursor33.ogg";
constexpr const char* kPig = "sound/pig3a.ogg";
constexpr const char* kDrumroll = "sound/drumroll.ogg";
constexpr const char* kCow = "sound/cow22a.ogg";
constexpr const char* kChicken = "sound/chicken_a.ogg";
// The birds of the loading screen.
constexpr const char* kBirds = "sound/bird_01a.ogg";
// The jingle of a cleared mission.
constexpr const char* kMissionClear = "sound/tunefield_omocha.ogg";

// Plays an effect once.
void playEffect(const char* path);

}  // namespace MySounds
