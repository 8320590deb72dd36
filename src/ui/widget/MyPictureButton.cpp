#include "ui/widget/MyPictureButton.h"

namespace {

constexpr eng::Color3 kPressedTint{166, 166, 166};

}  // namespace

eng::MenuItemImage* createPictureButton(KCacheLocalManager& cache, const char* frame,
                                        eng::MenuItem::Callback callback) {
    eng::MenuItemImage* item = cache.createMenuItemImage(frame, frame, std::move(callback));
    if (item && item->selectedImage()) item->selectedImage()->setColor(kPressedTint);
    return item;
}
