/*
 * Takes a wall-clock reading at each end of a stretch and formats the difference, both counted in
 * microseconds.
 */
#include "framework/system/KStopwatch.h"

#include <chrono>
#include <iomanip>
#include <sstream>

void KStopwatch::start() {
    if (m_running) return;
    m_running = true;
    // Both ends are set alike, so a duration read before stop() is zero and not left over from an
    // earlier stretch.
    m_start = m_stop = nowMicroseconds();
}

void KStopwatch::stop() {
    m_stop = nowMicroseconds();
    m_running = false;
}

void KStopwatch::getDuration(std::string& out) const { out = formatDuration(m_stop - m_start); }

std::string KStopwatch::formatDuration(std::int64_t d) {
    constexpr std::int64_t kMilli = 1000;
    constexpr std::int64_t kSecond = 1000 * kMilli;
    constexpr std::int64_t kMinute = 60 * kSecond;
    constexpr std::int64_t kHour = 60 * kMinute;
    std::ostringstream text;
    // 3723004005 gives "1:02:03.004.005.". The fill character stays in force, but setw covers one
    // field and has to be repeated.
    text << (d / kHour) % 60 << ':' << std::setfill('0') << std::setw(2) << (d / kMinute) % 60
         << ':' << std::setw(2) << (d / kSecond) % 60 << '.' << std::setw(3) << (d / kMilli) % 1000
         << '.' << std::setw(3) << d % 1000 << '.';
    return text.str();
}

std::int64_t KStopwatch::nowMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}
