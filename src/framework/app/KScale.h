#pragma once

// A pair of scale factors, one an axis.
class KScale {
public:
    KScale() = default;
    KScale(float x, float y) : x(x), y(y) {}

    void setScale(float newX, float newY) {
        x = newX;
        y = newY;
    }
    bool equals(const KScale& other) const { return x == other.x && y == other.y; }
    bool isValid() const { return x > 0 && y > 0; }

    float x = 0;
    float y = 0;
};
