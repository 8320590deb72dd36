#pragma once

#include <limits>

// value + n for a non-negative n, held at cap instead of passing it (or overflowing).
constexpr int addCapped(int value, int n, int cap = std::numeric_limits<int>::max()) {
    return cap - n < value ? cap : value + n;
}
