#pragma once

// The cooking screen's sounds, played once through MySounds::playEffect.
namespace MyCookingSounds {

// A refused press, and a portion that used up a foodstuff.
constexpr const char* kRefused = "sound/cursor7.ogg";
// A portion chosen or taken back.
constexpr const char* kStep = "sound/decision22.ogg";
// The portions go into the showcases.
constexpr const char* kCook = "sound/bell09.ogg";

}  // namespace MyCookingSounds
