#pragma once

#include "engine/render/Sprite.h"

namespace tide7 {

// A sprite that adds its light to what lies behind it, as far as that is opaque.
class SpriteBlend : public Sprite {
public:
    SpriteBlend() { setBlend(Blend::DestinationAlpha); }
};

}  // namespace tide7
