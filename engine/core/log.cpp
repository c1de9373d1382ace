/*
 * Formats a printf-style line and passes it, under one mutex, either to the installed sink or to
 * stderr.
 */
#include "core/log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace eng {
namespace {
std::mutex g_mutex;
LogSink g_sink;
LogLevel initialLevel() {
    const char* v = std::getenv("MARIGOLD_LOG");
    if (!v) return LogLevel::Info;
    if (!std::strcmp(v, "debug")) return LogLevel::Debug;
    if (!std::strcmp(v, "warn")) return LogLevel::Warn;
    if (!std::strcmp(v, "error")) return LogLevel::Error;
    return LogLevel::Info;
}
// Read once from the environment at start; an unset or unrecognised value gives Info.
LogLevel g_level = initialLevel();
const char* name(LogLevel l) {
    switch (l) {
    case LogLevel::Debug: return "D";
    case LogLevel::Info: return "I";
    case LogLevel::Warn: return "W";
    case LogLevel::Error: return "E";
    }
    return "?";
}
} // namespace

void logf(LogLevel level, const char* tag, const char* fmt, ...) {
    // Longer messages are cut to 2047 characters plus the terminator.
    char buf[2048];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    // Held while the sink runs, and the mutex is not recursive: a sink must neither log nor call
    // setLogSink.
    std::lock_guard lock(g_mutex);
    if (g_sink) {
        g_sink(level, tag, buf);
        return;
    }
    if (level < g_level) return;
    std::fprintf(stderr, "%s %s: %s\n", name(level), tag, buf);
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard lock(g_mutex);
    // After the swap the parameter holds the previous sink, so returning it lets a caller restore
    // it.
    std::swap(sink, g_sink);
    return sink;
}

void setLogLevel(LogLevel level) { g_level = level; }

} // namespace eng
