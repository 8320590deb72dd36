#pragma once

#include <cstddef>

// A showcase's grade, 0 to 5: its slots, and how many portions a dish placed in it brings.
using ShowcaseGrade = int;

struct MyShowcaseGrade {
    struct Row {
        int slots;
        int portions;
    };
    static constexpr Row kRows[] = {{4, 3}, {4, 4}, {4, 5}, {8, 5}, {8, 6}, {8, 8}};
    static constexpr ShowcaseGrade kLowest = 0;
    static constexpr ShowcaseGrade kHighest = static_cast<ShowcaseGrade>(std::size(kRows)) - 1;

    static constexpr bool isValid(ShowcaseGrade grade) {
        return grade >= kLowest && grade <= kHighest;
    }
    static constexpr ShowcaseGrade clamp(ShowcaseGrade grade) {
        return grade < kLowest ? kLowest : grade > kHighest ? kHighest : grade;
    }
};
