/*
 * Plays a splash that fades in and out, then returns it to the pool for a later touch.
 */
#include "objects/Ripple.h"

#include "util/GameTools.h"

namespace tide7 {

void Ripple::initObj() {
    setFrameName("water001.png");
    setOpacity(0);
    setDrawnByMaterial(true);
}

void Ripple::play(Node* node, float x, float y) {
    initObj();
    node->add(this).at(x, y);
    run(GameTools::createAnimate("water", 3, 0.1f));
    run(fadeIn(0.1f), fadeOut(0.5f), [this] { clear(); });
}

void Ripple::clear() {
    // The pool takes its reference first, since leaving the parent may drop the last other one.
    RippleFactory::recycleRipple(this);
    removeFromParent();
}

RefPtr<Ripple> RippleFactory::getRipple() {
    RefPtr<Ripple> ripple = takeOrMake(recycledRippleArray);
    ripple->initObj();
    return ripple;
}

}  // namespace tide7
