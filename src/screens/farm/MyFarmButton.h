#pragma once

#include "engine/scene/Menu.h"
#include "framework/cache/KCacheLocalManager.h"

// The farm's picture buttons: two sprites of one frame, the pressed one darkened.
namespace MyFarmButton {

constexpr eng::Color3 kPressedTint{166, 166, 166};

// Null when the frame is missing.
inline eng::MenuItemImage* create(KCacheLocalManager& cache, const char* frame,
                                  eng::MenuItem::Callback callback) {
    eng::Sprite* normal = cache.createWithSpriteFrameName(frame);
    eng::Sprite* pressed = cache.createWithSpriteFrameName(frame);
    if (normal == nullptr || pressed == nullptr) return nullptr;
    pressed->setColor(kPressedTint);
    return eng::MenuItemImage::create(normal, pressed, std::move(callback));
}

}  // namespace MyFarmButton
