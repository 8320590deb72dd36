#pragma once

// The sounds of the farm, by name (the animals' are the shared ones of MySounds).
namespace MyFarmSounds {

constexpr const char* kMusic = "sound/oo39_ys193.ogg";
// Leaves: a vegetable bed or a tree picked.
constexpr const char* kLeaves = "sound/nature_01_ochiba_a.ogg";
constexpr const char* kWaterDrop = "sound/water-drop3a.ogg";
constexpr const char* kWindmill = "sound/card-pick1.ogg";
// Grandpa's two voices when his gift is taken.
constexpr const char* kGrandpaHowl = "sound/brannow_02_ookami_tooboe_a.ogg";
constexpr const char* kGrandpaLaugh = "sound/brannow_04_boss_daahahha_a.ogg";
constexpr const char* kRefused = "sound/cursor7.ogg";
constexpr const char* kPayment = "sound/coin06.ogg";

}  // namespace MyFarmSounds
