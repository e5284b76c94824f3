#pragma once

#include "engine/core/Geometry.h"

namespace tide7 {

class Bullet;
class Node;
class fish;

// Whether a shot touches a fish, for each kind of weapon. The boxes are deliberately rough.
class CollistionUtil {
public:
    // A shell or a net, in the same parent as the fish.
    static bool checkCollision(const fish* target, const Node* shot);
    // The blast of a torpedo or a bomb, wherever it hangs in the scene.
    static bool checkCollisionTorpedo(const fish* target, const Bullet* blast);
    // The beam, which hangs on the cannon.
    static bool checkCollisionLaser(const fish* target, const Bullet* beam);
    static bool checkCollisionLighning(const fish* target, const Bullet* bolt);
    // Upright, unscaled boxes that start at the nodes' places in the world.
    static bool checkCollisionTwoNodes(const Node* first, const Node* second);

    // Clockwise. The point's direction from the centre is first cut to whole degrees.
    static Point rotateByAngle(Point point, Point center, float degrees);
};

}  // namespace tide7
