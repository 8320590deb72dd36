#include "ui/text/MyNumberText.h"

#include <cstdio>

namespace {

constexpr unsigned kGroup = 1000;
constexpr long kSecondsPerMinute = 60;
constexpr long kSecondsPerHour = 3600;

// Writes the groups of three digits from the most significant one down: the first without
// leading zeros, the others after a "," and zero-filled.
void appendGroups(std::string& out, unsigned magnitude) {
    char group[8];
    if (magnitude < kGroup) {
        std::snprintf(group, sizeof group, "%u", magnitude);
    } else {
        appendGroups(out, magnitude / kGroup);
        std::snprintf(group, sizeof group, ",%03u", magnitude % kGroup);
    }
    out += group;
}

}  // namespace

std::string& convertToSeparatorNumber(std::string& out, int value) {
    out.clear();
    if (value == 0) return out = "0";
    // Unsigned, so that the most negative int has a magnitude too.
    unsigned magnitude = static_cast<unsigned>(value);
    if (value < 0) {
        out += '-';
        magnitude = 0u - magnitude;
    }
    appendGroups(out, magnitude);
    return out;
}

void convertToSeparatorTime(std::string& out, long seconds) {
    char text[32];
    long minutes = (seconds / kSecondsPerMinute) % 60;
    long secs = seconds % kSecondsPerMinute;
    if (seconds >= kSecondsPerHour) {
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", seconds / kSecondsPerHour, minutes,
                      secs);
    } else {
        std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, secs);
    }
    out = text;
}
