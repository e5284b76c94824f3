#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace tide7 {

// The rim of the part of `box` that a hand sweeps about `pivot` from twelve o'clock, in `share` of a turn. Each two
// neighbouring points make a triangle with the pivot, which must lie in the box.
std::vector<Point> sweptRim(Rect box, Point pivot, float share, bool clockwise);

}  // namespace tide7
