#pragma once

#include "engine/core/Random.h"

namespace tide7 {

// In [low, high].
inline int createRandomValueInt(int low, int high) {
    return rng::between(low, high);
}

inline bool percentChance(int percent) {
    return rng::between(1, 100) <= percent;
}

// In [low, high], with four decimals; `high` when the range is empty.
inline float createRandomValueFloat(float low, float high) {
    const int first = static_cast<int>(low * 10000);
    const int last = static_cast<int>(high * 10000);
    return static_cast<float>((last <= first ? last : rng::between(first, last)) * 0.0001);
}

}  // namespace tide7
