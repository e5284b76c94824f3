#include "objects/PathL.h"

#include <algorithm>
#include <cmath>

#include "objects/Path.h"
#include "util/GameTools.h"

namespace tide7 {

float PathL::getRotate(float x1, float y1, float x2, float y2) {
    return static_cast<float>(Path::getRotate(x1, y1, x2, y2));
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
