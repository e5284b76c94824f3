/*
 * Decides whether two four-cornered shapes overlap by projecting both on the normal of each edge.
 * One axis with a gap between the shadows proves them apart. The edges must be built before the
 * test.
 */
#include "objects/Collision.h"

#include <algorithm>
#include <cmath>

namespace tide7 {

float FishVector::magnitude() const {
    return std::sqrt(dotProduct(*this));
}

void FishVector::normalize() {
    const float length = magnitude();
    if (length == 0) return;
    x /= length;
    y /= length;
}

void Polygon::buildEdges() {
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The modulo closes the shape: the last edge joins corner 3 to corner 0.
        edges[i] = FishVector::sub(points[i], points[(i + 1) % points.size()]);
    }
}

FishVector Polygon::getCenter() const {
    FishVector sum;
    for (const FishVector point : points) sum = FishVector::add(sum, point);
    return FishVector::mul(sum, 1.f / static_cast<float>(points.size()));
}

Distance Collision::projectPolygon(FishVector axis, const Polygon& polygon) {
    const float first = axis.dotProduct(polygon.points[0]);
    // Starts from a real corner, since starting from 0 would stretch the shadow to the origin.
    Distance shadow{first, first};
    for (const FishVector point : polygon.points) {
        const float along = axis.dotProduct(point);
        shadow = {std::min(shadow.min, along), std::max(shadow.max, along)};
    }
    return shadow;
}

float Collision::intervalDistance(float minA, float maxA, float minB, float maxB) {
    // 0 to 4 and 6 to 9 give 2; 0 to 4 and 3 to 9 give -1.
    return minA < minB ? minB - maxA : minA - maxB;
}

bool Collision::getPolygonCollision(const Polygon& a, const Polygon& b) {
    const auto separates = [&](FishVector edge) {
        FishVector axis = FishVector::truncated(-edge.y, edge.x);
        // An edge of no length leaves a zero axis, whose distance is 0, so it never separates.
        axis.normalize();
        const Distance first = projectPolygon(axis, a);
        const Distance second = projectPolygon(axis, b);
        return intervalDistance(first.min, first.max, second.min, second.max) > 0;
    };
    return std::ranges::none_of(a.edges, separates) && std::ranges::none_of(b.edges, separates);
}

}  // namespace tide7
