/*
 * Walks the box's corners in the hand's direction until the sweep ends, then adds the point where
 * the hand meets the edge.
 */
#include "engine/render/Sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tide7 {

std::vector<Point> sweptRim(Rect box, Point pivot, float share, bool clockwise) {
    const float side = clockwise ? 1 : -1;
    const float sweep = 2 * kPi * share;
    const float ahead = clockwise ? box.right() : box.x;
    const float behind = clockwise ? box.x : box.right();

    std::vector<Point> rim{{pivot.x, box.top()}};
    for (const Point corner : {Point(ahead, box.top()), {ahead, box.y}, {behind, box.y}, {behind, box.top()}}) {
        // The angle from twelve o'clock, 0 to half a turn on either side; the last two corners lie
        // on the far side and count from the full turn.
        const float angle = std::atan2(std::abs(corner.x - pivot.x), corner.y - pivot.y);
        const bool secondHalf = rim.size() > 2;
        if ((secondHalf ? 2 * kPi - angle : angle) >= sweep) break;
        rim.push_back(corner);
    }

    const Point hand(side * std::sin(sweep), std::cos(sweep));
    const auto reach = [](float speed, float low, float high) {
        constexpr float kStill = 1e-6f;
        return std::abs(speed) < kStill ? std::numeric_limits<float>::max() : (speed > 0 ? high : low) / speed;
    };
    // The nearer border stops the hand. In a square of 100 about its centre, a clockwise quarter
    // ends at (100, 50).
    rim.push_back(pivot + hand * std::min(reach(hand.x, box.x - pivot.x, box.right() - pivot.x),
                                          reach(hand.y, box.y - pivot.y, box.top() - pivot.y)));
    return rim;
}

}  // namespace tide7
