/*
 * Draws a node's children through a stencil that is held outside the child list, so entering,
 * leaving and drawing are passed on to it here by hand.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace tide7 {

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* clipper = make<ClippingNode>();
    clipper->setStencil(stencil);
    return clipper;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // The old stencil leaves before the assignment, which may drop the last reference to it.
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::drawTree(Renderer& renderer, const Affine& toWorld) {
    // Without a visible stencil nothing counts as inside: no children are drawn, or all of them
    // when inverted.
    if (stencil_ && stencil_->isVisible()) {
        renderer.drawStencilled([&] { stencil_->visit(renderer, toWorld); }, [&] { Node::drawTree(renderer, toWorld); },
                                inverted_, alphaThreshold_);
    } else if (inverted_) {
        Node::drawTree(renderer, toWorld);
    }
}

}  // namespace tide7
