/*
 * Formats a message into one line and hands it to the installed sink, or to stderr.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace eng {

namespace {
LogSink g_sink = nullptr;
}

void log(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    // Longer messages are cut to 1023 characters.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (g_sink) {
        g_sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line);
    }
}

void setLogSink(LogSink sink) { g_sink = sink; }

}  // namespace eng
