/*
 * Keeps a layer's place in the touch dispatcher in line with its running state, and draws plain
 * coloured rectangles. Layers are registered only while running: the setters store the wish, and
 * `onEnter` and `onExit` act on it.
 */
#include "engine/scene/Layer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace tide7 {

Layer* Layer::create() {
    return make<Layer>();
}

Layer::Layer() {
    Node::setSize(Director::instance()->windowSize());
    setAnchor({0.5f, 0.5f});
    setPlacedByCorner(true);
}

void Layer::setTouchEnabled(bool enabled) {
    // A layer that is not running only remembers the flag; `onEnter` registers it later.
    if (std::exchange(touchEnabled_, enabled) == enabled || !isRunning()) return;
    if (enabled) {
        TouchDispatcher::instance()->add(this);
    } else {
        TouchDispatcher::instance()->remove(this);
    }
}

void Layer::setTouchPriority(int priority) {
    if (std::exchange(touchPriority_, priority) == priority) return;
    // Added again so that the dispatcher sees the new priority.
    if (touchEnabled_ && isRunning()) TouchDispatcher::instance()->add(this);
}

void Layer::onEnter() {
    // Before the children, which then come first among equals.
    if (touchEnabled_) TouchDispatcher::instance()->add(this);
    Node::onEnter();
}

void Layer::onExit() {
    TouchDispatcher::instance()->remove(this);
    Node::onExit();
}

ColorLayer* ColorLayer::create(Color fill) {
    return make<ColorLayer>(fill);
}

ColorLayer* ColorLayer::create(Color fill, Size size) {
    return place(create(fill)).size(size);
}

void ColorLayer::setFill(Color fill) {
    Node::setColor(fill);
    // Alpha is kept as the node's opacity, and `draw` takes it from there, so a later opacity
    // change also fades the fill.
    Node::setOpacity(fill.a);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    if (opacity() > 0) renderer.fillRect(toWorld, Rect({}, size()), {color().r, color().g, color().b, opacity()});
}

}  // namespace tide7
