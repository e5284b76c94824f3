#pragma once

#include <cstdint>
#include <ctime>

// The wall clock. Nothing in the game asks the system for the time, so that a run can be repeated.
namespace tide7::wallclock {

// Since the epoch. Any thread may ask.
std::int64_t milliseconds();
std::int64_t seconds();
std::tm localTime(std::int64_t epochSeconds);

// From now on the clock shows this time and moves only with the director's steps.
void set(std::int64_t epochSeconds);
// Moves a set clock on; the system's clock is left alone.
void advance(double seconds);

}  // namespace tide7::wallclock
