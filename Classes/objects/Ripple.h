#pragma once

#include "engine/render/Sprite.h"
#include "objects/RecyclePool.h"

namespace tide7 {

// The small splash under the player's finger.
class Ripple : public Sprite {
public:
    void initObj();
    void play(Node* node, float x, float y);
    // Leaves the scene for the pool.
    void clear();
};

// Hands out splashes, used ones first.
class RippleFactory {
public:
    static RefPtr<Ripple> getRipple();
    static void recycleRipple(Ripple* ripple) { recycledRippleArray.emplace_back(ripple); }
    static void removeAllRecycledRipple() { recycledRippleArray.clear(); }

    static inline RecyclePool<Ripple>& recycledRippleArray = *new RecyclePool<Ripple>;
};

}  // namespace tide7
