#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace tide7::bench {

// The whole numbers that follow the case's name, as many as its line in main.cpp says; each is above 0.
using Arguments = std::span<const int>;

inline constexpr int kStepsInASecond = 60;

// The screen of the cases that launch the game, in pixels: `--size WxH`, or 960 x 640.
Size& screenSize();
// `--resize WxH`: the size that the drawable takes as the battle's wave comes, its layout kept; else empty.
Size& resizedScreen();

// The cases. False, after a message, when one could not measure.
bool sprites(Arguments arguments);
bool battle(Arguments arguments);
bool start(Arguments arguments);
bool soak(Arguments arguments);
bool economy(Arguments arguments);
bool saving(Arguments arguments);

double millisecondsOf(const std::function<void()>& work);
// What the process has in memory now, in units of 2^20 bytes.
double residentMegabytes();
// The sample that `share` of them do not exceed: 0.5 is the median.
double percentile(std::vector<double> samples, double share);
// Prints "name=value".
void report(std::string_view name, double value);

}  // namespace tide7::bench
