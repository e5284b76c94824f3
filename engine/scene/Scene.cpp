/*
 * Builds scene roots as large as the director's window, scaled and turned about their middle but
 * positioned by their lower left corner.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace tide7 {

Scene* Scene::create() {
    return make<Scene>();
}

Scene* Scene::around(Node* content) {
    if (!content) return nullptr;
    Scene* scene = create();
    scene->addChild(content);
    return scene;
}

Scene::Scene() {
    Node::setSize(Director::instance()->windowSize());
    setAnchor({0.5f, 0.5f});
    setPlacedByCorner(true);
}

}  // namespace tide7
