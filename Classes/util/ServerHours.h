#pragma once

#include <cstdint>

#include "util/GameData.h"

namespace tide7 {

// No clock, the server's or the device's, reads before 1970 or after the year 9999. A time beyond is damage, and
// within these bounds a difference of two times cannot overflow.
constexpr std::int64_t kLatestMilliseconds = 253'402'300'799'999;

constexpr bool isPossibleTime(std::int64_t milliseconds) {
    return milliseconds >= 0 && milliseconds <= kLatestMilliseconds;
}

constexpr std::int64_t wholeHours(std::int64_t milliseconds) {
    return milliseconds / 3'600'000;
}

// How many full hours have struck on the server's clock since then: 10:50 to 23:10 is 13.
inline std::int64_t serverHoursSince(std::int64_t milliseconds) {
    return wholeHours(player().serverTime) - wholeHours(milliseconds);
}

}  // namespace tide7
