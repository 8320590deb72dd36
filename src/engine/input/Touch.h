#pragma once

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace eng {

class Node;

// One finger on the screen, in design space (origin at the lower left, y up). The same object
// follows the finger from its beginning to its end.
class Touch : public Object {
public:
    static Touch* create(int id, Vec2 location);
    bool init(int id, Vec2 location);

    int id() const { return m_id; }
    Vec2 location() const { return m_location; }
    Vec2 previousLocation() const { return m_previous; }
    Vec2 startLocation() const { return m_start; }
    Vec2 delta() const { return m_location - m_previous; }
    // Where the finger is in the node's own space (its lower left corner is the origin).
    Vec2 locationInNode(const Node* node) const;

    // The dispatcher moves the finger.
    void moveTo(Vec2 location);

private:
    int m_id = 0;
    Vec2 m_location, m_previous, m_start;
};

}  // namespace eng
