#pragma once

#include "engine/scene/Layer.h"

namespace tide7 {

class Scene;

// The publisher's splash, shown before loading where the host asks for it.
class RavelLoadingLayer : public Layer {
public:
    static Scene* scene();

    bool init() override;
    void go();
};

}  // namespace tide7
