#include "objects/PathL.h"

#include <algorithm>
#include <cmath>

#include "util/GameTools.h"

namespace tide7 {

float PathL::getRotate(float x1, float y1, float x2, float y2) {
    const float across = std::fabs(std::trunc(x1 - x2));
    const bool down = y1 > y2;
    const bool left = x1 > x2;
    if (across == 0) return down ? 270 : 90;
    if (std::trunc(y1 - y2) == 0) return left ? 180 : 360;
    const float tilt = std::trunc(std::acos(across / getS(x1, y1, x2, y2)) * 57.295780181884766f);
    if (left) return down ? 180 + tilt : 180 - tilt;
    return down ? 360 - tilt : tilt;
}

float PathL::getS(float x1, float y1, float x2, float y2) {
    return Point(std::trunc(x1 - x2), std::trunc(y1 - y2)).length();
}

PathL::PathL(std::span<const float> pairs) {
    constexpr Size kDesign = ScreenFit::designSize;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        points_.emplace_back(pairs[i] * kDesign.width / width, pairs[i + 1] * kDesign.height / height);
    }
}

void PathL::reverse() {
    std::ranges::reverse(points_);
}

void PathL::offset(Point by) {
    for (Point& point : points_) point += by;
}

std::vector<float> PathL::measure(float (*rule)(float, float, float, float)) const {
    std::vector<float> values;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        values.push_back(rule(points_[i - 1].x, points_[i - 1].y, points_[i].x, points_[i].y));
    }
    return values;
}

}  // namespace tide7
