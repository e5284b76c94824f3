/*
 * Answers with the system's time until `set` is called, and from then on with a stored count of
 * nanoseconds that `advance` moves.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace tide7::wallclock {
namespace {

std::atomic<bool> isSet = false;
std::atomic<std::int64_t> setNanoseconds = 0;

}  // namespace

std::int64_t milliseconds() {
    if (isSet) return setNanoseconds / 1'000'000;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

std::int64_t seconds() {
    return milliseconds() / 1000;
}

std::tm localTime(std::int64_t epochSeconds) {
    const auto time = static_cast<std::time_t>(epochSeconds);
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

void set(std::int64_t epochSeconds) {
    // The time is stored before the flag, so a thread that sees the flag also sees the time.
    setNanoseconds = epochSeconds * 1'000'000'000;
    isSet = true;
}

void advance(double seconds) {
    // Rounded to whole nanoseconds: a sixtieth of a second adds 16,666,667.
    setNanoseconds += std::llround(seconds * 1e9);
}

}  // namespace tide7::wallclock
