#include "engine/core/Random.h"

#include <random>

namespace tide7::rng {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 only{std::random_device{}()};
    return only;
}

}  // namespace

void seed(std::uint64_t value) {
    generator().seed(value);
}

std::uint32_t next() {
    return static_cast<std::uint32_t>(generator()() >> 32);
}

int between(int low, int high) {
    if (high <= low) return low;
    // Not a standard distribution, whose draws differ from one library to the next.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(generator()() % count));
}

float unit() {
    return static_cast<float>(next() >> 8) / (1 << 24);
}

float signedUnit() {
    return unit() * 2 - 1;
}

}  // namespace tide7::rng
