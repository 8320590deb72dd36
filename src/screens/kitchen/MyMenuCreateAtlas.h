#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Sprite.h"

// What the workbench, its two panels and the hint window share: the screen's atlas, and the
// blinking label that asks the player to touch an empty panel.
namespace MyMenuCreateAtlas {

constexpr const char* kMain = "image/create_main_scene_textures";
constexpr const char* kBackground = "image/create_background.png";

// Centres the touch label across a panel of that size, its lower edge 53 up, blinking for ever.
void placeTouchLabel(eng::Sprite* label, eng::Size panel);

}  // namespace MyMenuCreateAtlas
