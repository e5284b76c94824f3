#pragma once

#include "engine/core/Geometry.h"

namespace tide7 {

// One finger. Its points are in world space.
struct Touch {
    int id = 0;
    Point location;
    Point start;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

}  // namespace tide7
