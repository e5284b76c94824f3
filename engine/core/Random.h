#pragma once

#include <cstdint>

// The one random generator. It seeds itself from the system unless `seed` is called.
namespace tide7::rng {

void seed(std::uint64_t value);

std::uint32_t next();
// In [low, high]; `low` when the range is empty.
int between(int low, int high);
// In [0, 1).
float unit();
// In [-1, 1).
float signedUnit();

}  // namespace tide7::rng
