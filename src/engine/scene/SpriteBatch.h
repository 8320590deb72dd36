#pragma once

#include <cstddef>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

// A container for sprites of one texture. It draws nothing itself and batches nothing: the
// renderer joins consecutive quads of one texture into one draw call wherever they come from.
class SpriteBatch : public Node {
public:
    static constexpr std::size_t kDefaultCapacity = 29;

    // The capacity is a hint only. Null for a null texture or a picture that can't be loaded.
    static SpriteBatch* create(Texture* texture, std::size_t capacity = kDefaultCapacity) {
        return eng::create<SpriteBatch>(texture, capacity);
    }
    static SpriteBatch* create(const std::string& path, std::size_t capacity = kDefaultCapacity);
    bool init(Texture* texture, std::size_t capacity);

    Texture* texture() const { return m_texture; }

private:
    Ref<Texture> m_texture;
};

}  // namespace eng
