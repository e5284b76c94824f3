#pragma once

#include <array>

namespace tide7 {

// A vector that is made of whole numbers: fractions are cut toward zero.
struct FishVector {
    float x = 0;
    float y = 0;

    FishVector() = default;
    FishVector(int wholeX, int wholeY) : x(static_cast<float>(wholeX)), y(static_cast<float>(wholeY)) {}
    static FishVector truncated(float x, float y) { return {static_cast<int>(x), static_cast<int>(y)}; }

    static FishVector add(FishVector a, FishVector b) { return truncated(a.x + b.x, a.y + b.y); }
    static FishVector sub(FishVector a, FishVector b) { return truncated(a.x - b.x, a.y - b.y); }
    static FishVector mul(FishVector a, float factor) { return truncated(a.x * factor, a.y * factor); }

    float dotProduct(FishVector other) const { return x * other.x + y * other.y; }
    float magnitude() const;
    // The zero vector stays as it is.
    void normalize();
};

// A convex shape of four corners, in order. Give it its points, then build its edges.
struct Polygon {
    std::array<FishVector, 4> points;
    std::array<FishVector, 4> edges;

    void buildEdges();
    FishVector getCenter() const;
};

// The shadow of a polygon on an axis.
struct Distance {
    float min;
    float max;
};

// The separating-axis test.
class Collision {
public:
    static Distance projectPolygon(FishVector axis, const Polygon& polygon);
    // Above 0 when the intervals are apart.
    static float intervalDistance(float minA, float maxA, float minB, float maxB);
    // Touching counts.
    static bool getPolygonCollision(const Polygon& a, const Polygon& b);
};

}  // namespace tide7
