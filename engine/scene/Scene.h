#pragma once

#include "engine/scene/Node.h"

namespace tide7 {

// The root of what the director shows, of the window's size.
class Scene : public Node {
public:
    static Scene* create();
    // A scene whose only child is `content`; null when that is null.
    static Scene* around(Node* content);

    Scene();
};

}  // namespace tide7
