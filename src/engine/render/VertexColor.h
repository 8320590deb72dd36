#pragma once

#include <cstdint>

#include "engine/base/Types.h"

namespace eng {

// Vertex colours for premultiplied drawing: every channel is scaled by the alpha it ends with.
constexpr std::uint8_t mul255(unsigned a, unsigned b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

// A tint and an opacity over premultiplied pixels.
constexpr Color4 premultiplied(Color3 tint, std::uint8_t opacity) {
    return {mul255(tint.r, opacity), mul255(tint.g, opacity), mul255(tint.b, opacity), opacity};
}

// A straight-alpha colour, further faded by opacity.
constexpr Color4 premultiplied(Color4 straight, std::uint8_t opacity = 255) {
    const std::uint8_t alpha = mul255(straight.a, opacity);
    return {mul255(straight.r, alpha), mul255(straight.g, alpha), mul255(straight.b, alpha), alpha};
}

// A straight-alpha colour tinted by a node's colour and faded by its opacity.
constexpr Color4 premultiplied(Color4 straight, Color3 tint, std::uint8_t opacity) {
    return premultiplied(Color4{mul255(straight.r, tint.r), mul255(straight.g, tint.g),
                                mul255(straight.b, tint.b), straight.a},
                         opacity);
}

}  // namespace eng
