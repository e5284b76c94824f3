#pragma once

#include "engine/scene/Node.h"

namespace tide7 {

enum QZAnimateType : int { QZAnimateType_Aim = 1 };

// A small ready-made animation. The one kind is the aim reticle: three pulsing rings that wander over a target.
class QZAnimation : public Node {
public:
    // With a target, the animation adds itself to it.
    static QZAnimation* create(QZAnimateType kind, Node* target);

    QZAnimation(QZAnimateType kind, Node* target) : kind_(kind), target_(target) {}

    bool init() override;

private:
    void wanderOverTarget();

    QZAnimateType kind_;
    WeakPtr<Node> target_;
};

}  // namespace tide7
