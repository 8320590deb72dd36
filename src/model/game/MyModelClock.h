#pragma once

#include <chrono>
#include <cmath>

#include "engine/system/Clock.h"

// The engine's clocks as time points for the visitors' timers: the monotonic clock in
// nanoseconds and the wall clock in microseconds, each counted from its own origin.
struct MyModelClock {
    using Steady = std::chrono::nanoseconds;
    using System = std::chrono::microseconds;

    static Steady steadyNow() { return Steady(std::llround(eng::Clock::monotonic() * 1e9)); }
    static System systemNow() { return System(std::llround(eng::Clock::nowReal() * 1e6)); }
    static System fromEpochSeconds(long seconds) { return std::chrono::seconds(seconds); }
    static long toEpochSeconds(System time) {
        return static_cast<long>(std::chrono::floor<std::chrono::seconds>(time).count());
    }
    // A saved wall-clock second that no clock of ours gave (before the epoch, or a century or
    // more ahead) would overflow the sums made with it: it reads as now.
    static long restoredEpochSeconds(long saved) {
        constexpr long kCentury = 100L * 365 * 24 * 3600;
        const long now = static_cast<long>(eng::Clock::now());
        return saved < 0 || saved > now + kCentury ? now : saved;
    }
};
