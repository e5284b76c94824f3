#pragma once

#include "engine/render/Sprite.h"

namespace tide7 {

// A sprite drawn in grey, for what is locked or used up. Colour and opacity do not change what it draws.
class GraySprite : public Sprite {
public:
    // Each answers null when the picture is absent.
    static GraySprite* create(std::string_view path);
    static GraySprite* createWithSpriteFrame(SpriteFrame* frame);
    static GraySprite* createWithSpriteFrameName(std::string_view name);

    GraySprite() { initProgram(); }

    // All grey sprites share one program, which the engine builds again after a lost context.
    void initProgram();
    void listenBackToForeground() { initProgram(); }
};

}  // namespace tide7
