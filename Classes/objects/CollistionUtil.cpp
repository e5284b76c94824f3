/*
 * Builds a turned box for the fish and one for the shot, then compares them in the fish's space.
 * Each weapon's check adjusts the boxes in its own way before overlap() first compares distances
 * and then runs the exact polygon test. The lightning and two-node checks use upright rectangles
 * instead.
 */
#include "objects/CollistionUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "objects/Bullet.h"
#include "objects/Collision.h"
#include "objects/fish.h"
#include "util/Global.h"

namespace tide7 {
namespace {

// How much of its picture a fish fills.
constexpr float kBodyShare = 0.6f;

// A rectangle that is turned about its anchor.
struct Box {
    Size size;
    Point anchor;
    Point position;
    float rotation;

    // No corner lies further from the position, even when cut to whole numbers.
    float reach() const {
        // Measures to the farthest corner: a 100 by 50 box with anchor (0.5, 0.4) gives (50, 30),
        // so a reach of about 60.3.
        const Point corner(size.width * std::max(anchor.x, 1 - anchor.x),
                           size.height * std::max(anchor.y, 1 - anchor.y));
        return corner.length() + 2;
    }

    Polygon polygon() const {
        const float left = position.x - anchor.x * size.width;
        const float right = position.x + (1 - anchor.x) * size.width;
        const float bottom = position.y - anchor.y * size.height;
        const float top = position.y + (1 - anchor.y) * size.height;
        const auto turned = [this](float x, float y) {
            const Point corner = CollistionUtil::rotateByAngle({x, y}, position, rotation);
            return FishVector::truncated(corner.x, corner.y);
        };
        // The corners go round in order, as the edges need neighbours side by side.
        Polygon shape{{turned(left, top), turned(right, top), turned(right, bottom), turned(left, bottom)}};
        shape.buildEdges();
        return shape;
    }
};

// A net is tested against every fish in the sea, and nearly all are too far off to be worth the trigonometry.
bool overlap(const Box& a, const Box& b) {
    // Must stay first: it spares distant pairs the polygons, and reach() is generous enough that
    // it drops no pair that touches.
    return a.position.distanceTo(b.position) <= a.reach() + b.reach() &&
           Collision::getPolygonCollision(a.polygon(), b.polygon());
}

Box boxOf(const Node* node) {
    return {node->size(), node->anchor(), node->position(), node->rotation()};
}

Box bodyOf(const fish* target) {
    Box body = boxOf(target);
    body.size = body.size * kBodyShare * target->scale();
    return body;
}

bool hasOwnBody(FishType kind) {
    return kind == 22 || kind == 25 || kind == 27 || kind == 29 || kind == 30;
}

Point placeInWorld(const Node* node) {
    return node->parent() ? node->parent()->toWorld(node->position()) : node->position();
}

// The box of a node that hangs elsewhere in the scene, in the space in which the fish swims.
Box boxBeside(const fish* target, const Node* node) {
    Box box = boxOf(node);
    // Under a shared parent the positions already agree, and no conversion is needed.
    if (target->parent() && target->parent() != node->parent()) {
        box.position = target->parent()->toLocal(placeInWorld(node));
    }
    return box;
}

}  // namespace

bool CollistionUtil::checkCollision(const fish* target, const Node* shot) {
    Box body = bodyOf(target);
    // Replaces the size from bodyOf(), so kBodyShare does not apply to these kinds, but the scale
    // has to be applied again.
    if (hasOwnBody(target->getFishType())) body.size = target->getColliconSize() * target->scale();
    // Mirrors the anchor for a fish that faces the other way: 0.3 becomes 0.7.
    if (target->getFishFaceTo() != 1) body.anchor.x = 1 - body.anchor.x;
    return overlap(body, boxOf(shot));
}

bool CollistionUtil::checkCollisionTorpedo(const fish* target, const Bullet* blast) {
    Box area = boxBeside(target, blast);
    if (blast->getType() == BulletType_Bomb) area.size = area.size * 0.5f * blast->scale();
    return overlap(bodyOf(target), area);
}

bool CollistionUtil::checkCollisionLaser(const fish* target, const Bullet* beam) {
    const Node* cannon = beam->parent();
    // A beam without a parent has no cannon to give it a direction, so it hits nothing.
    if (!cannon) return false;
    Box body = bodyOf(target);
    body.anchor = {0.5f, 0.5f};
    Box area = boxBeside(target, beam);
    area.size.height *= 2;
    // The beam turns with the cannon it hangs on, so the angle is taken from there.
    area.rotation = cannon->rotation();
    return overlap(body, area);
}

bool CollistionUtil::checkCollisionLighning(const fish* target, const Bullet* bolt) {
    logDebug("%f, %f", bolt->x(), bolt->y());
    // Here the fish's position must lie in the bolt's rectangle; for other bolts the roles are
    // swapped.
    if (bolt->getType() == BulletType_SpeLightning) return Global::createNodeRect(bolt).contains(target->position());
    return Global::createNodeRect(target).contains(bolt->position());
}

bool CollistionUtil::checkCollisionTwoNodes(const Node* first, const Node* second) {
    const auto worldBox = [](const Node* node) {
        return node->parent() ? Rect(placeInWorld(node), node->size()) : Rect();
    };
    return worldBox(first).intersects(worldBox(second));
}

Point CollistionUtil::rotateByAngle(Point point, Point center, float degrees) {
    const double distance = center.distanceTo(point);
    const double direction = Path::getRotate(center.x, center.y, point.x, point.y);
    // Subtracting makes the turn clockwise: a point 10 to the right of the centre, turned by 90
    // degrees, ends 10 below it.
    const double radians = (direction - degrees) * 0.017453292;
    return {center.x + distance * std::cos(radians), center.y + distance * std::sin(radians)};
}

}  // namespace tide7
