/*
 * Tests the overlap of convex polygons on bare corner lists, then the hit boxes of real fish that
 * are built on such shapes. The fish tests move a small probe node around a fish at the middle of
 * the sea.
 */
#include "objects/Collision.h"

#include "objects/CollistionUtil.h"
#include "tests/Classes/SeaTest.h"

namespace tide7 {
namespace {

using HitBoxes = SeaTest;

Polygon shape(FishVector a, FishVector b, FishVector c, FishVector d) {
    Polygon polygon{{a, b, c, d}};
    polygon.buildEdges();
    return polygon;
}

TEST(Collision, TouchingCountsAndEitherShapeCanSeparate) {
    const Polygon square = shape({0, 10}, {10, 10}, {10, 0}, {0, 0});
    // The diamond's bounding box overlaps the square from 8 to 10, but its lower-left edge runs
    // along x + y = 24 and the square's corner reaches just 20.
    const std::pair<Polygon, bool> cases[] = {
        {shape({10, 10}, {20, 10}, {20, 0}, {10, 0}), true},
        {shape({11, 10}, {20, 10}, {20, 0}, {11, 0}), false},
        // A diamond off the corner, which only its own edges tell apart.
        {shape({8, 16}, {16, 24}, {24, 16}, {16, 8}), false},
        // Lines, whose edges of no length decide nothing.
        {shape({5, 20}, {5, 20}, {5, 5}, {5, 5}), true},
        {shape({15, 20}, {15, 20}, {15, 5}, {15, 5}), false},
    };
    for (const auto& [other, hit] : cases) {
        EXPECT_EQ(Collision::getPolygonCollision(square, other), hit);
        EXPECT_EQ(Collision::getPolygonCollision(other, square), hit);
    }
}

TEST_F(HitBoxes, ALongFishHasItsOwnBodyWhichTurnsAndMirrors) {
    enter();
    const auto hits = [](const fish* target, Point offset) {
        return CollistionUtil::checkCollision(target, place(Node::create({4, 4})).at(kMiddle + offset));
    };
    // 290 x 50 about (0.37, 0.322): 107 points to the left and 183 to the right.
    fish* shark = sendFish(29);
    // The probe is 4 units wide: at 170 it lies within the 183 to the right, at -120 it is clear
    // of the 107 to the left.
    EXPECT_TRUE(hits(shark, {170, 0}));
    EXPECT_FALSE(hits(shark, {-120, 0}));
    EXPECT_FALSE(hits(shark, {0, -170}));
    // A quarter turn swings the long side from right to down.
    shark->setRotation(90);
    EXPECT_TRUE(hits(shark, {0, -170}));
    EXPECT_FALSE(hits(shark, {170, 0}));

    const fish* turnedOver = sendFish(29, -1);
    EXPECT_TRUE(hits(turnedOver, {170, 0}));
    EXPECT_FALSE(hits(turnedOver, {-120, 0}));
}

}  // namespace
}  // namespace tide7
