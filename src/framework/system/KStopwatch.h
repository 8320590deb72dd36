#pragma once

#include <cstdint>
#include <string>

// Measures one stretch of wall-clock time and writes it as hours, minutes, seconds,
// milliseconds and microseconds.
class KStopwatch {
public:
    virtual ~KStopwatch() = default;

    // Does nothing while running.
    void start();
    void stop();
    // The time from start() to the last stop(); zero right after start().
    void getDuration(std::string& out) const;

    // "h:mm:ss.mmm.uuu." for a duration in microseconds.
    static std::string formatDuration(std::int64_t microseconds);

private:
    static std::int64_t nowMicroseconds();

    bool m_running = false;
    std::int64_t m_start = 0;
    std::int64_t m_stop = 0;
};
