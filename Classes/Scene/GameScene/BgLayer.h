#pragma once

#include "engine/scene/Layer.h"
#include "util/MessageQueue.h"

namespace tide7 {

class RippleSprite;

// The bottom layer of a battle: the picture of the ground, under water that ripples where nets open.
class BgLayer : public Layer {
public:
    static inline MessageQueue* const msgQueue = queues::background;

    static BgLayer* create();

    bool init() override;
    void handleMsg();

    int getBgid() const { return bgId; }
    void setBgid(int id) { bgId = id; }

private:
    int bgId = 0;
    WeakPtr<RippleSprite> rippleSprite;
};

}  // namespace tide7
