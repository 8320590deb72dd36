#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Sprite.h"

// A list of sprites held for as long as they are listed.
class KSpriteArray {
public:
    KSpriteArray() = default;
    virtual ~KSpriteArray() = default;
    KSpriteArray(const KSpriteArray&) = delete;
    KSpriteArray& operator=(const KSpriteArray&) = delete;

    // False for null.
    bool addSprite(eng::Sprite* sprite);
    // Lets go of every sprite, in order, first taking each off the screen when asked.
    void release(bool removeFromParent);

    std::size_t size() const { return m_sprites.size(); }
    eng::Sprite* at(std::size_t index) const { return m_sprites.at(index); }

private:
    std::vector<eng::Ref<eng::Sprite>> m_sprites;
};
