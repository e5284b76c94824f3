/*
 * Turns printf patterns into lines, drops those below the level and hands the rest to a sink or
 * standard error. One Logger, made at first use, holds the level, both callbacks and the reports
 * already made. A missing thing is looked up there first, then goes to its listener or back
 * through the log as a warning.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/core/Ref.h"

namespace tide7 {
namespace {

// Indexed by LogLevel, so the order must be the enum's. TIDE7_LOG has to match a name exactly:
// "Debug" is not known and leaves Warning.
constexpr const char* kLevelNames[] = {"debug", "info", "warning", "error"};

LogLevel initialLevel() {
    const char* wanted = std::getenv("TIDE7_LOG");
    for (int level = 0; wanted && level < 4; ++level) {
        if (std::string_view(wanted) == kLevelNames[level]) return static_cast<LogLevel>(level);
    }
    return LogLevel::Warning;
}

struct Logger : Singleton<Logger> {
    LogLevel level = initialLevel();
    std::function<void(LogLevel, std::string_view)> sink;
    std::function<void(const std::string&)> missingListener;
    std::set<std::string> reported;
};

std::string formatList(const char* pattern, va_list arguments) {
    va_list measured;
    // The first vsnprintf uses up its list, so it measures with a copy. For "%d!" and 12 it counts
    // 3, and the second call gets 4 bytes, the last for the terminator. A failed count gives an
    // empty string.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);
    std::string text(length > 0 ? length : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

void write(LogLevel level, const char* pattern, va_list arguments) {
    const Logger& logger = *Logger::instance();
    if (level < logger.level) return;
    const std::string line = formatList(pattern, arguments);
    if (logger.sink) {
        logger.sink(level, line);
    } else {
        std::fprintf(stderr, "tide7 %s: %s\n", kLevelNames[static_cast<int>(level)], line.c_str());
    }
}

}  // namespace

#define TIDE7_LOG_FUNCTION(name, level)   \
    void name(const char* pattern, ...) { \
        va_list arguments;                \
        va_start(arguments, pattern);     \
        write(level, pattern, arguments); \
        va_end(arguments);                \
    }
TIDE7_LOG_FUNCTION(logDebug, LogLevel::Debug)
TIDE7_LOG_FUNCTION(logInfo, LogLevel::Info)
TIDE7_LOG_FUNCTION(logWarning, LogLevel::Warning)
TIDE7_LOG_FUNCTION(logError, LogLevel::Error)
#undef TIDE7_LOG_FUNCTION

void setLogLevel(LogLevel level) {
    Logger::instance()->level = level;
}

void setLogSink(std::function<void(LogLevel, std::string_view)> sink) {
    Logger::instance()->sink = std::move(sink);
}

void reportMissing(std::string_view kind, std::string_view name) {
    Logger& logger = *Logger::instance();
    // Entered before anyone is told, so a listener that reports the same thing again goes no
    // deeper. A warning dropped for its level counts as made too.
    const auto [what, isNew] = logger.reported.insert(std::string(kind).append(" ").append(name));
    if (!isNew) return;
    if (logger.missingListener) {
        logger.missingListener(*what);
    } else {
        logWarning("missing %s", what->c_str());
    }
}

void setMissingListener(std::function<void(const std::string&)> listener) {
    Logger::instance()->missingListener = std::move(listener);
}

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

}  // namespace tide7
