// The engine's log: one line per call, "LEVEL tag: message", to stderr.
// Tests can capture lines through setLogSink.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Debug, Info, Warn, Error };

void logf(LogLevel level, const char* tag, const char* fmt, ...) __attribute__((format(printf, 3, 4)));

#define ENG_LOGD(tag, ...) ::eng::logf(::eng::LogLevel::Debug, tag, __VA_ARGS__)
#define ENG_LOGI(tag, ...) ::eng::logf(::eng::LogLevel::Info, tag, __VA_ARGS__)
#define ENG_LOGW(tag, ...) ::eng::logf(::eng::LogLevel::Warn, tag, __VA_ARGS__)
#define ENG_LOGE(tag, ...) ::eng::logf(::eng::LogLevel::Error, tag, __VA_ARGS__)

using LogSink = std::function<void(LogLevel, const std::string& tag, const std::string& message)>;
// Replaces the sink (empty restores stderr). Returns the previous one.
LogSink setLogSink(LogSink sink);
// Lines below this level are dropped on stderr (a sink sees every line). The default is Info, so
// the per-touch debug lines stay out of a player's terminal; MARIGOLD_LOG=debug|info|warn|error
// sets it at start.
void setLogLevel(LogLevel level);

} // namespace eng
