#pragma once

#include "engine/scene/Menu.h"
#include "framework/cache/KCacheLocalManager.h"

// The pressed picture of every picture button.
constexpr eng::Color3 kPictureButtonPressedTint{166, 166, 166};

// The game's picture button: a menu item of two sprites of one frame, the pressed one greyed.
// Null when the frame is missing, after one more look once the caches are reloaded.
eng::MenuItemImage* createPictureButton(KCacheLocalManager& cache, const char* frame,
                                        eng::MenuItem::Callback callback);

template <class T>
eng::MenuItemImage* createPictureButton(KCacheLocalManager& cache, const char* frame, T* target,
                                        void (T::*handler)(eng::MenuItem*)) {
    return createPictureButton(
        cache, frame, [target, handler](eng::MenuItem* item) { (target->*handler)(item); });
}
