#pragma once

#include "engine/scene/Transition.h"

namespace tide7 {

class Texture;

// One moment of a transition. Effects work in the unit square, which `toWorld` lays over the screen.
struct TransitionFrame {
    Renderer& renderer;
    Affine toWorld;
    Texture* oldPicture;
    Texture* newPicture;
    float progress;
};

void drawTransition(TransitionKind kind, const TransitionFrame& frame);

}  // namespace tide7
