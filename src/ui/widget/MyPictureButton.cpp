/*
 * Makes a menu item from one sprite frame, refusing an empty callback before any sprite is made.
 */
#include "ui/widget/MyPictureButton.h"

eng::MenuItemImage* createPictureButton(KCacheLocalManager& cache, const char* frame,
                                        eng::MenuItem::Callback callback) {
    if (!callback) return nullptr;
    eng::Sprite* normal = cache.createWithSpriteFrameName(frame);
    // A second sprite is needed, as the tint would otherwise colour the normal picture too.
    eng::Sprite* pressed = cache.createWithSpriteFrameName(frame);
    if (normal == nullptr || pressed == nullptr) return nullptr;
    pressed->setColor(kPictureButtonPressedTint);
    return eng::MenuItemImage::create(normal, pressed, std::move(callback));
}
