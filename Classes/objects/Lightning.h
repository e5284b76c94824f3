#pragma once

#include <deque>
#include <list>

#include "engine/render/Sprite.h"

namespace tide7 {

class Bullet;
class fish;

// One link of a chain lightning, and the rule by which a chain picks its fish.
class Lightning : public Sprite {
public:
    enum ChainType : int { kChainProp = 0, kChainBomb = 1, kChainSpecialCannon = 3 };

    // Strikes `first` and the fish of its kind on screen; a bomb strikes a random small kind.
    static void genLightning(const std::list<RefPtr<fish>>& list, fish* first, Node* node, Bullet* bullet, int type);
    // A link that appears after a delay, from the oldest of `poses` to where the target is then.
    static void genLightning(Sprite* source, Sprite* target, float delay, Node* node);
    // A link that appears at once and flickers twice.
    static void genLightning(Point from, Point to, Node* node);

    using Sprite::run;
    // `angle` is in degrees, anticlockwise from the right.
    void run(Point from, float angle, float length);

    // The `ChainType` of the chain that is being made.
    static inline int m_Type = kChainProp;
    // Where the links start that have yet to appear.
    static inline std::deque<Point> poses;

private:
    void stretch(Point from, float angle, float length);
};

}  // namespace tide7
