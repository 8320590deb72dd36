#include "engine/skeleton/Curve.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kHalfPi = 1.57079632679f;
constexpr float kPi = 3.14159265359f;
constexpr int kBisections = 30;

// One coordinate of the Bézier at parameter s, with end points 0 and 1.
float cubic(float s, float p1, float p2) {
    float r = 1 - s;
    return 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s;
}

}  // namespace

Curve Curve::bezier(float x1, float y1, float x2, float y2) {
    // x must keep growing so that every progress has exactly one value.
    return {Kind::Bezier, std::clamp(x1, 0.0f, 1.0f), y1, std::clamp(x2, 0.0f, 1.0f), y2};
}

float Curve::apply(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind) {
        case Kind::Linear:
            return t;
        case Kind::Step:
            return t < 1 ? 0.0f : 1.0f;
        case Kind::In:
            return 1 - std::cos(t * kHalfPi);
        case Kind::Out:
            return std::sin(t * kHalfPi);
        case Kind::InOut:
            return (1 - std::cos(t * kPi)) / 2;
        case Kind::Bezier:
            break;
    }
    // x(s) never falls, so bisection finds the parameter whose x is t.
    float low = 0, high = 1;
    for (int i = 0; i < kBisections; ++i) {
        float mid = (low + high) / 2;
        (cubic(mid, x1, x2) < t ? low : high) = mid;
    }
    return cubic((low + high) / 2, y1, y2);
}

}  // namespace eng
