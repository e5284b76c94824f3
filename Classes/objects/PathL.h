#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"

namespace tide7 {

// A zigzag for lightning, with the whole-number angles and lengths by which bolts are laid.
class PathL {
public:
    // The layout in which zigzags are drawn.
    static constexpr float width = 1024;
    static constexpr float height = 768;

    // From point 1 to point 2, in whole degrees anticlockwise from the right, which itself is 360.
    static float getRotate(float x1, float y1, float x2, float y2);
    static float getS(float x1, float y1, float x2, float y2);

    // From x, y pairs of the layout.
    explicit PathL(std::span<const float> pairs);

    const std::vector<Point>& points() const { return points_; }
    // Of each segment.
    std::vector<float> lengths() const { return measure(getS); }
    std::vector<float> angles() const { return measure(getRotate); }
    void reverse();
    void offset(Point by);

private:
    std::vector<float> measure(float (*rule)(float, float, float, float)) const;

    std::vector<Point> points_;
};

}  // namespace tide7
