#pragma once

#include <cstdint>

#include "util/GameData.h"

namespace tide7 {

constexpr std::int64_t wholeHours(std::int64_t milliseconds) {
    return milliseconds / 3'600'000;
}

// How many full hours have struck on the server's clock since then: 10:50 to 23:10 is 13.
inline std::int64_t serverHoursSince(std::int64_t milliseconds) {
    return wholeHours(player().serverTime) - wholeHours(milliseconds);
}

}  // namespace tide7
