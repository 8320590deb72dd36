#pragma once

#include <cstdint>
#include <random>

namespace eng {

// Where the time comes from: the system's clocks, or a virtual clock that tests and the driver
// install so that hours of play take seconds and repeat exactly.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Seconds since the epoch, with a fraction.
    virtual double wallSeconds() const = 0;
    // Seconds from an arbitrary origin; never goes back.
    virtual double monotonicSeconds() const = 0;
};

// A clock that moves only when told. Advancing moves both clocks; setting the wall clock moves
// it alone, as when the player changes the device's date.
class VirtualClock : public TimeSource {
public:
    // 2024-01-01 00:00:00 UTC: a fixed, ordinary day to start from.
    static constexpr double kDefaultWall = 1704067200.0;

    explicit VirtualClock(double wall = kDefaultWall) : m_wall(wall) {}
    // Uninstalls itself when it is the installed source.
    ~VirtualClock() override;

    void advance(double seconds) {
        m_wall += seconds;
        m_monotonic += seconds;
    }
    void setWall(double epochSeconds) { m_wall = epochSeconds; }

    double wallSeconds() const override { return m_wall; }
    double monotonicSeconds() const override { return m_monotonic; }

private:
    double m_wall;
    double m_monotonic = 0;
};

// A moment of the local calendar (the TZ environment variable is honoured).
struct LocalTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 0 is Sunday

    bool sameDay(const LocalTime& o) const {
        return year == o.year && month == o.month && day == o.day;
    }
};

// The one way to the time and to chance. Everything in the game that reads a clock or draws a
// random number comes here, so a test that installs a virtual clock and a seed owns both.
class Clock {
public:
    // Installs a time source (not owned); null goes back to the system's clocks.
    static void install(TimeSource* source);
    static TimeSource* installed();

    // Whole seconds since the epoch, rounded down.
    static std::int64_t now();
    static double nowReal();
    static double monotonic();
    static LocalTime localTime(std::int64_t epochSeconds);
    static LocalTime localNow() { return localTime(now()); }

    // The one generator, seeded once from the wall clock on first use unless seeded before.
    static std::mt19937& random();
    static void seed(std::uint32_t seed);
    // A 31-bit draw modulo n; 0 when n is not above 0.
    static int randomInt(int n);
    // A real in [0, 1], both ends included.
    static double randomReal();
};

}  // namespace eng
