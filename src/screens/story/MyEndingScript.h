#pragma once

#include <span>

#include "screens/story/MyStoryStep.h"

// The ending's skeletons, by the part of the story they stage.
namespace ending {

constexpr const char* kKitchen = "skeleton/ending1";
constexpr const char* kEmiBursts = "skeleton/ending2";
constexpr const char* kEveryone = "skeleton/ending3";
constexpr const char* kFinalPicture = "image/ending4.png";
constexpr const char* kMusic = "sound/oo39_ys157.ogg";
constexpr const char* kEmiMusic = "sound/oo39_ys135.ogg";
constexpr const char* kTouchdown = "sound/se-024a.ogg";

// The steps that do more than their row says.
constexpr int kEmiStep = 17;
constexpr int kFinalPictureStep = 44;
constexpr int kOverlayGoneStep = 45;

}  // namespace ending

// The ending's 49 lines, steps 0 to 48.
std::span<const MyStoryStep> endingScript();
