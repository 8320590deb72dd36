/*
 * Keeps counted references in the order they were added; a sprite added twice is listed twice.
 */
#include "framework/widget/KSpriteArray.h"

bool KSpriteArray::addSprite(eng::Sprite* sprite) {
    if (sprite == nullptr) return false;
    m_sprites.emplace_back(sprite);
    return true;
}

void KSpriteArray::release(bool removeFromParent) {
    // Moved out first, so code run by a removal finds the list already empty.
    std::vector<eng::Ref<eng::Sprite>> sprites = std::move(m_sprites);
    m_sprites.clear();
    for (eng::Ref<eng::Sprite>& sprite : sprites) {
        if (removeFromParent) sprite->removeFromParent();
        sprite = nullptr;
    }
}
