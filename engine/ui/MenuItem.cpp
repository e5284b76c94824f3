/*
 * Shows one of up to three faces according to the enabled and selected flags, and runs a callback
 * when activated. The faces are children of the node `faces_`, and `replaceFace` is the one way
 * into the three slots. Each change of a slot or flag ends in `showFace`, which picks the visible
 * face anew.
 */
#include "engine/ui/MenuItem.h"

#include "engine/render/Sprite.h"

namespace tide7 {
namespace {

constexpr float kPressedScale = 0.94f;

}  // namespace

std::string_view detail::memberNameIn(std::string_view signature) {
    // "... = &Dialog::close; T = Dialog]" shrinks to "Dialog::close; T = Dialog]", then
    // "Dialog::close", then "close". A mark that is not found gives `npos`, and `npos + 1` is 0,
    // so nothing is cut. The answer points into the argument.
    signature.remove_prefix(signature.find('&') + 1);
    signature = signature.substr(0, signature.find_first_of(";,]"));
    return signature.substr(signature.rfind(':') + 1);
}

Face::Face(const std::string& picture) : node(picture.empty() ? nullptr : Sprite::create(picture)) {}

MenuItem* MenuItem::create(Face normal, MenuCallback callback) {
    return create(normal, nullptr, nullptr, std::move(callback));
}

MenuItem* MenuItem::create(Face normal, Face selected, MenuCallback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItem* MenuItem::create(Face normal, Face selected, Face disabled, MenuCallback callback) {
    return make<MenuItem>(normal, selected, disabled, std::move(callback));
}

MenuItem* MenuItem::createInvisible(Size size, MenuCallback callback) {
    // Without a normal face nothing sets a size, so it is given here.
    return place(create(nullptr, std::move(callback))).size(size);
}

MenuItem::MenuItem(Face normal, Face selected, Face disabled, MenuCallback callback) : faces_(Node::create()) {
    setAnchor({0.5f, 0.5f});
    addChild(faces_);
    setFaces(normal, selected, disabled);
    setCallback(std::move(callback));
}

void MenuItem::setNormalFace(Face face) {
    replaceFace(normal_, face);
    if (normal_) setSize(normal_->size());
}

void MenuItem::setFaces(Face normal, Face selected, Face disabled) {
    // One of the new faces may be the old face of another state.
    const RefPtr<Node> held[] = {selected.node, disabled.node};
    // This may drop the old normal face from `faces_`. The held reference keeps it alive until its
    // new slot adds it again.
    setNormalFace(normal);
    setSelectedFace(held[0]);
    setDisabledFace(held[1]);
}

void MenuItem::setCallback(MenuCallback callback) {
    callback_ = std::move(callback);
    if (!callback_.name().empty() && !isNamed(callback_.name())) addName(callback_.name());
}

void MenuItem::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    showFace();
}

void MenuItem::setSelected(bool selected) {
    isSelected_ = selected;
    showFace();
}

void MenuItem::activate() {
    if (!isEnabled_) return;
    const KeepAlive alive(this);
    // A copy, because the callback may replace itself.
    const MenuCallback callback = callback_;
    callback(this);
}

void MenuItem::setColor(Color color) {
    Node::setColor(color);
    for (Node* face : faces_->children()) face->setColor(color);
}

void MenuItem::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Node* face : faces_->children()) face->setOpacity(opacity);
}

void MenuItem::drawTree(Renderer& renderer, const Affine& toWorld) {
    if (!isSelected_ || !isEnabled_ || (selected_ && normal_ && selected_->shownPicture() != normal_->shownPicture())) {
        return Node::drawTree(renderer, toWorld);
    }
    // Without a picture for it, a press shows as a slight shrinking.
    const Point shift = center() * (1 - kPressedScale);
    Node::drawTree(renderer, toWorld * Affine{kPressedScale, 0, 0, kPressedScale, shift.x, shift.y});
}

void MenuItem::replaceFace(RefPtr<Node>& slot, Face face) {
    const RefPtr<Node> old = std::exchange(slot, face.node);
    // One node may serve several states, so it leaves only when no slot holds it any more.
    if (old && old != normal_ && old != selected_ && old != disabled_) faces_->removeChild(old);
    if (slot && slot->parent() != faces_) {
        slot->setPlacedByCorner(true);
        if (color() != kWhite) slot->setColor(color());
        if (opacity() != 255) slot->setOpacity(opacity());
        faces_->addChild(slot);
    }
    if (!faces_->parent()) addChild(faces_);
    showFace();
}

void MenuItem::showFace() {
    // Disabled outranks selected. Without a face for the state, the normal one is shown.
    const Node* wanted = !isEnabled_ ? disabled_.get() : isSelected_ ? selected_.get() : nullptr;
    if (!wanted) wanted = normal_;
    for (Node* face : faces_->children()) face->setVisible(face == wanted);
}

}  // namespace tide7
