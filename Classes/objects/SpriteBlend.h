#pragma once

#include "engine/render/Sprite.h"

namespace tide7 {

// A sprite that adds its light to what lies behind it.
class SpriteBlend : public Sprite {
public:
    SpriteBlend() { setBlend(Blend::Additive); }
};

}  // namespace tide7
