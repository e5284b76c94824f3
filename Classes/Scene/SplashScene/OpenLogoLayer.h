#pragma once

#include "engine/scene/Layer.h"

namespace tide7 {

class Scene;

// The maker's logo, shown before loading on the maker's own channel.
class OpenLogoLayer : public ColorLayer {
public:
    static Scene* scene();

    bool init() override;
    void nextScene();
};

}  // namespace tide7
