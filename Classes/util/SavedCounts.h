#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "util/Text.h"

namespace tide7 {

// Balances and counts, which play adds to and takes down to nothing. A damaged row must not start them below zero,
// or so high that the next sum overflows.
template <class T>
constexpr T kMostCounted = sizeof(T) == sizeof(std::int64_t) ? 1'000'000'000'000'000 : 1'000'000'000;

inline std::int64_t savedCount(std::string_view text) {
    return std::clamp<std::int64_t>(toInt64(text), 0, kMostCounted<std::int64_t>);
}

// A count that grows by what is added, and stops at the bound rather than overflow.
inline std::int64_t addToCount(std::int64_t count, std::int64_t added) {
    constexpr std::int64_t kMost = kMostCounted<std::int64_t>;
    const std::int64_t from = std::clamp<std::int64_t>(count, 0, kMost);
    return from + std::clamp<std::int64_t>(added, 0, kMost - from);
}

}  // namespace tide7
