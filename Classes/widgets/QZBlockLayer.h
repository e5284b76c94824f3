#pragma once

#include "engine/scene/Layer.h"

namespace tide7 {

// A coloured rectangle that keeps the touches within it from everything else.
class QZBlockLayer : public ColorLayer {
public:
    static constexpr int kPriority = -1000;

    static QZBlockLayer* create(Color fill, float width, float height);

    QZBlockLayer(Color fill, Size size);

    bool touchBegan(const Touch& touch) override;
};

}  // namespace tide7
