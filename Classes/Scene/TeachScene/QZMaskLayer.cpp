/*
 * Lays a shade over the screen with a hole cut by a stencil picture, and uses that same stencil to
 * decide which touches to let through. Moving or scaling the stencil therefore changes what is
 * seen and what can be touched together.
 */
#include "Scene/TeachScene/QZMaskLayer.h"

#include "engine/render/ClippingNode.h"
#include "util/GameTools.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr Color kShade{0, 0, 0, 150};

}  // namespace

bool QZMaskLayer::init() {
    stencil = Pictures{"images/Scene/TeachScene/"}.sprite("clip_circle.png");
    GameTools::scaleFitInScreen(stencil);
    ClippingNode* outsideHole = add(ClippingNode::create(stencil));
    // Inverted, the clipper draws the shade outside the stencil and leaves the inside open.
    outsideHole->setInverted(true);
    outsideHole->setAlphaThreshold(0);
    clipper = outsideHole;
    shade = clipper->add(ColorLayer::create(kShade));
    return true;
}

void QZMaskLayer::onEnter() {
    DialogLayer::onEnter();
    // A dialog's own shade would darken the hole too.
    setFill(kClear);
}

bool QZMaskLayer::touchBegan(const Touch& touch) {
    const Rect hole = GameTools::getNodeRect(stencil);
    isTouchedStencil = hole.contains(clipper->toLocal(touch.location));
    return !isTouchedStencil;
}

void QZMaskLayer::setStencilPosition(const Node* space, Point point) {
    stencil->setPosition(clipper->toLocal(space->toWorld(point)));
}

void QZMaskLayer::setStencilScale(Size hole) {
    // With a fit of 1.5 a hole of 40 becomes 60 on screen, which a picture 120 wide reaches at
    // scale 0.5.
    const Size onScreen = hole * GameTools::instance()->fitInScale;
    stencil->setScale(onScreen.width / stencil->width(), onScreen.height / stencil->height());
}

void QZMaskLayer::hideStencil() {
    place(stencil.get()).at(-1, -1).scale(0);
}

}  // namespace tide7
