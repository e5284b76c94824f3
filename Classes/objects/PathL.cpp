/*
 * Measures the direction and distance between two points, as the lightning links need, and keeps a
 * list of points scaled to the design screen. The list can be reversed, shifted or measured leg by
 * leg.
 */
#include "objects/PathL.h"

#include <algorithm>
#include <cmath>

#include "util/GameTools.h"

namespace tide7 {

// Worked in single precision, which turns a few links a degree away from the swim paths' double answer.
float PathL::getRotate(float x1, float y1, float x2, float y2) {
    const float across = std::trunc(x1 - x2);
    const float up = std::trunc(y1 - y2);
    if (across == 0) return y1 > y2 ? 270 : 90;
    if (up == 0) return x1 > x2 ? 180 : 360;
    const float reach = std::sqrt(across * across + up * up);
    // This reduces to the horizontal distance over the full one: for 3 across and 4 up, 18 / 30 =
    // 0.6, a slope of 53.
    const float cosine = 2 * across * across / (2 * std::abs(across) * reach);
    const float slope = std::trunc(std::acos(cosine) * 57.295780181884766f);
    if (x1 < x2) return y1 > y2 ? 360 - slope : slope;
    return y1 < y2 ? 180 - slope : 180 + slope;
}

float PathL::getS(float x1, float y1, float x2, float y2) {
    // Each difference loses its fraction first, so points less than 1 apart on both axes have
    // distance 0.
    return Point(std::trunc(x1 - x2), std::trunc(y1 - y2)).length();
}

PathL::PathL(std::span<const float> pairs) {
    constexpr Size kDesign = ScreenFit::designSize;
    // A last number without a partner is ignored.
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
    // Each value belongs to a pair of neighbours, so fewer than two points give an empty list.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        values.push_back(rule(points_[i - 1].x, points_[i - 1].y, points_[i].x, points_[i].y));
    }
    return values;
}

}  // namespace tide7
