#pragma once

#include "engine/scene/Node.h"

namespace tide7 {

// Shows its children only where its stencil draws or, inverted, only elsewhere. The stencil is placed like a child
// but is none, and is never seen itself.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    Node* stencil() const { return stencil_; }
    void setStencil(Node* stencil);
    void setInverted(bool inverted) { inverted_ = inverted; }
    // Only pixels of the stencil with a greater alpha count. At 1, as at first, its whole rectangles do.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void onEnter() override;
    void onExit() override;

protected:
    void drawTree(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace tide7
