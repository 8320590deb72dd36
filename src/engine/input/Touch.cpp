/*
 * Follows a finger by its last two positions and its start.
 */
#include "engine/input/Touch.h"

#include "engine/scene/Node.h"

namespace eng {

Touch* Touch::create(int id, Vec2 location) { return eng::create<Touch>(id, location); }

bool Touch::init(int id, Vec2 location) {
    m_id = id;
    // All three start equal, so delta() is zero until the first moveTo.
    m_location = m_previous = m_start = location;
    return true;
}

Vec2 Touch::locationInNode(const Node* node) const {
    return node ? node->convertToNodeSpace(m_location) : m_location;
}

void Touch::moveTo(Vec2 location) {
    m_previous = m_location;
    m_location = location;
}

}  // namespace eng
