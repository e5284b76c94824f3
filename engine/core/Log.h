#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tide7 {

enum class LogLevel { Debug, Info, Warning, Error };

[[gnu::format(printf, 1, 2)]] void logDebug(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logInfo(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

// Lines below the level are dropped. It starts at Warning, or at what the environment variable
// TIDE7_LOG says ("debug", "info", "error").
void setLogLevel(LogLevel level);
// Takes the lines in place of standard error; null gives them back.
void setLogSink(std::function<void(LogLevel, std::string_view)> sink);

// Says, once, that a "picture", "frame", "sound", "text", "glyph" or the like was asked for and is absent.
void reportMissing(std::string_view kind, std::string_view name);
// Hears each report as "KIND NAME", in place of the log.
void setMissingListener(std::function<void(const std::string&)> listener);

// printf into a string. For patterns in the code, never for ones that come from outside.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

}  // namespace tide7
