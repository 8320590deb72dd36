/*
 * Hands out queued points oldest first; only isEmpty() tells an empty queue's (0, 0) from a real
 * point.
 */
#include "screens/floor/MovePositionArray.h"

eng::Vec2 MovePositionArray::pop() {
    if (m_points.empty()) return {0, 0};
    const eng::Vec2 first = m_points.front();
    m_points.pop_front();
    return first;
}
