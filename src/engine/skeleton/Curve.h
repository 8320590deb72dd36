#pragma once

#include <cstdint>

namespace eng {

// How a key frame's value goes on to the next key: progress 0 to 1 in, eased progress out.
struct Curve {
    enum class Kind : std::uint8_t { Linear, Step, In, Out, InOut, Bezier };

    Kind kind = Kind::Linear;
    // The control points of a cubic Bézier from (0, 0) to (1, 1); x1 and x2 lie in [0, 1].
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;

    static Curve bezier(float x1, float y1, float x2, float y2);
    float apply(float progress) const;
};

}  // namespace eng
