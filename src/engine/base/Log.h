#pragma once

#include <cstdarg>

namespace eng {

// One line to the game's log (stderr on the desktop), printf-style. Tests may capture it.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Routes log lines elsewhere (tests); null restores stderr.
using LogSink = void (*)(const char* line);
void setLogSink(LogSink sink);

}  // namespace eng
