#pragma once

#include <deque>
#include <functional>

#include "engine/base/Types.h"

// The legs of a cook's walk, first in first out, and what she does when the last one ends.
class MovePositionArray {
public:
    virtual ~MovePositionArray() = default;

    void add(float x, float y) { m_points.emplace_back(x, y); }
    bool isEmpty() const { return m_points.empty(); }
    // The next point, or (0, 0) when there is none.
    eng::Vec2 pop();
    void clear() { m_points.clear(); }
    void setCompleteHandler(std::function<bool()> handler) { m_complete = std::move(handler); }
    // The handler's answer; false without one.
    bool completeMove() { return m_complete ? m_complete() : false; }

private:
    std::deque<eng::Vec2> m_points;
    std::function<bool()> m_complete;
};
