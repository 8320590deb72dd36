#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Layer.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/menu/MyMenuItem.h"

// What the cooking screen and the menu book share of their look: the scene atlas, the kitchen
// behind the lists, the deep blue bands and one tab a MenuKind.
namespace MyKitchenLook {

constexpr const char* kSceneAtlas = "image/cooking_scene_textures";
constexpr const char* kBackground = "image/cooking_background.png";
constexpr eng::Color4 kBand = {42, 53, 118, 255};

struct Frames {
    const char* on;
    const char* off;
};

// By MenuKind.
constexpr Frames kTabFrames[] = {
    {"cooking_tab_simple_on.png", "cooking_tab_simple_off.png"},
    {"cooking_tab_seafood_on.png", "cooking_tab_seafood_off.png"},
    {"cooking_tab_pork_on.png", "cooking_tab_pork_off.png"},
    {"cooking_tab_beef_and_chicken_on.png", "cooking_tab_beef_and_chicken_off.png"},
    {"cooking_tab_soup_on.png", "cooking_tab_soup_off.png"},
};

// Loads the scene atlas in the device language through the cache and lays the kitchen under
// the content; false when the atlas can't be loaded.
bool addBackdrop(KCacheLocalManager& cache, eng::Layer* content);

}  // namespace MyKitchenLook
