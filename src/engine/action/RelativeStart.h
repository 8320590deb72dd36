#pragma once

namespace eng {

// Where a relative change (move by, rotate by, skew by) counts from. Whatever else changed the
// value since our last step moves the start along, so that several changes add up instead of
// the last one undoing the others.
template <class T>
struct RelativeStart {
    T start{};
    T last{};

    void begin(T value) { start = last = value; }
    // The value to set for `offset` from the start, given the value as it is now.
    T next(T current, T offset) {
        start = start + (current - last);
        last = start + offset;
        return last;
    }
};

// a to b at t, exactly b at t = 1 so that "to" actions end where they were told.
template <class T>
T lerp(T a, T b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}

}  // namespace eng
