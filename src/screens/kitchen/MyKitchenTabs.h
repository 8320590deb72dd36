#pragma once

#include "model/menu/MyMenuItem.h"

// What the cooking list and the menu book share of their tabs: the scene atlas and one tab a
// MenuKind.
namespace MyKitchenTabs {

constexpr const char* kSceneAtlas = "image/cooking_scene_textures";

struct Frames {
    const char* on;
    const char* off;
};

// By MenuKind.
constexpr Frames kFrames[] = {
    {"cooking_tab_simple_on.png", "cooking_tab_simple_off.png"},
    {"cooking_tab_seafood_on.png", "cooking_tab_seafood_off.png"},
    {"cooking_tab_pork_on.png", "cooking_tab_pork_off.png"},
    {"cooking_tab_beef_and_chicken_on.png", "cooking_tab_beef_and_chicken_off.png"},
    {"cooking_tab_soup_on.png", "cooking_tab_soup_off.png"},
};

}  // namespace MyKitchenTabs
