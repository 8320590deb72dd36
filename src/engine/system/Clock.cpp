/*
 * Serves time and random numbers from two process-wide pieces of state: the current time source
 * and one generator. Each clock reading goes through the source, so an installed one also decides
 * the generator's seed if it is in place before the first unseeded draw.
 */
#include "engine/system/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace eng {

namespace {

// The machine's own clocks.
class SystemTime : public TimeSource {
public:
    double wallSeconds() const override {
        using namespace std::chrono;
        return duration<double>(system_clock::now().time_since_epoch()).count();
    }
    double monotonicSeconds() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

SystemTime g_systemTime;
TimeSource* g_source = &g_systemTime;
std::optional<std::mt19937> g_random;

}  // namespace

VirtualClock::~VirtualClock() {
    // Another clock may have been installed since, and that one must stay. Without this step the
    // source would be left pointing at a destroyed object.
    if (Clock::installed() == this) Clock::install(nullptr);
}

void Clock::install(TimeSource* source) { g_source = source ? source : &g_systemTime; }

TimeSource* Clock::installed() { return g_source == &g_systemTime ? nullptr : g_source; }

// Flooring keeps times before the epoch in order: -0.5 gives -1, where a plain cast would give 0.
std::int64_t Clock::now() { return static_cast<std::int64_t>(std::floor(nowReal())); }

double Clock::nowReal() { return g_source->wallSeconds(); }

double Clock::monotonic() { return g_source->monotonicSeconds(); }

LocalTime Clock::localTime(std::int64_t epochSeconds) {
    // localtime_r need not look at TZ again; tzset makes a changed TZ count.
    tzset();
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    // A time that can't be converted gives LocalTime's defaults, Thursday 1 January 1970.
    if (localtime_r(&t, &tm) == nullptr) return {};
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
            tm.tm_min,         tm.tm_sec,     tm.tm_wday};
}

std::mt19937& Clock::random() {
    if (!g_random) g_random.emplace(static_cast<std::uint32_t>(now()));
    return *g_random;
}

void Clock::seed(std::uint32_t seed) { g_random.emplace(seed); }

int Clock::randomInt(int n) {
    // This also keeps the modulo from dividing by zero, and uses up no draw.
    if (n <= 0) return 0;
    std::uint32_t draw31 = random()() >> 1;
    return static_cast<int>(draw31 % static_cast<std::uint32_t>(n));
}

double Clock::randomReal() {
    constexpr double kFullRange = 4294967295.0;
    return random()() * (1.0 / kFullRange);
}

}  // namespace eng
