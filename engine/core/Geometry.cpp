/*
 * Measures vectors, finds the upright box of a mapped rectangle and inverts affine maps.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace tide7 {

float Point::length() const {
    return std::sqrt(x * x + y * y);
}

Point Point::normalized() const {
    const float size = length();
    return size > 0 ? *this / size : *this;
}

Rect Affine::apply(const Rect& rect) const {
    const Point corner = apply(rect.origin());
    const Point across(a * rect.width, b * rect.width);
    const Point up(c * rect.height, d * rect.height);
    // An edge that points left or down shifts the corner by its negative part. A quarter turn (a
    // 0, b 1, c -1, d 0) takes {0, 0, 2, 1} to {-1, 0, 1, 2}.
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace tide7
