#pragma once

#include <cstddef>
#include <optional>

// The shop rank, 1 to 10, derived from total experience points; most tuning tables have one
// value a rank.
using ShopRank = int;

// The rank's thresholds and the one way to read a table by rank.
struct MyShopRank {
    static constexpr ShopRank kFirst = 1;
    static constexpr ShopRank kLast = 10;
    static constexpr std::size_t kCount = kLast - kFirst + 1;

    struct Step {
        int fromPoints;  // the rank's lower bound
        int span;        // points from this rank to the next
    };
    static constexpr Step kSteps[kCount] = {
        {0, 5},    {5, 21},   {26, 37},  {63, 43},  {106, 50},
        {156, 60}, {216, 65}, {281, 73}, {354, 75}, {429, 0},
    };

    static constexpr bool isValid(ShopRank rank) { return rank >= kFirst && rank <= kLast; }

    // The highest rank whose lower bound the points reach.
    static constexpr ShopRank fromExperience(int points) {
        ShopRank rank = kFirst;
        for (std::size_t i = 0; i < kCount; ++i) {
            if (points >= kSteps[i].fromPoints) rank = kFirst + static_cast<ShopRank>(i);
        }
        return rank;
    }

    // The rank's entry of a table with one value a rank; nothing outside 1 to 10.
    template <class T>
    static constexpr std::optional<T> at(const T (&table)[kCount], ShopRank rank) {
        if (!isValid(rank)) return std::nullopt;
        return table[rank - kFirst];
    }
};
