#pragma once

#include "engine/action/Action.h"

// What the start button, the video badge and its question share: the atlas of the device's
// language, and the twinkle of their stars.
namespace MyBonusTimeAtlas {

const char* startImage();
const char* startPlist();
// A full turn every 3 s while the opacity goes between 255 and 80 in 0.75 s steps.
eng::Action* twinkle(bool dimFirst);

}  // namespace MyBonusTimeAtlas
