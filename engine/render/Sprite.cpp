/*
 * Shows a sprite frame as a scene node. The ways to create or change a sprite by path, name or
 * texture first find a frame and then pass it to `setFrame`, which refuses null, so a failed
 * lookup leaves a new sprite empty and an old one unchanged. Drawing takes the place and texture
 * coordinates from the frame, and adds the sprite's own flips, colour, shader and blend.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace tide7 {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(std::string_view path) {
    return createWithFrame(SpriteFrame::createFromFile(path));
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithFrameName(std::string_view name) {
    return createWithFrame(SpriteFrameCache::instance()->frame(name));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithFrame(SpriteFrame::create(texture));
}

Sprite* Sprite::tryCreate(std::string_view path) {
    SpriteFrame* frame = SpriteFrame::createFromFile(path);
    return frame ? createWithFrame(frame) : nullptr;
}

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

bool Sprite::setPicture(std::string_view path) {
    return setFrame(SpriteFrame::createFromFile(path));
}

// The frame's size replaces one that was set by hand, even when the same frame is set again.
// Frames of equal size leave the node's size alone.
bool Sprite::setFrame(SpriteFrame* frame) {
    if (!frame) return false;
    frame_ = frame;
    if (size() != frame->size()) setSize(frame->size());
    return true;
}

bool Sprite::setFrameName(std::string_view name) {
    return setFrame(SpriteFrameCache::instance()->frame(name));
}

bool Sprite::setTexture(Texture* texture) {
    return setFrame(SpriteFrame::create(texture));
}

// Toggles, so a second call undoes the first.
Sprite* Sprite::flipX() {
    flippedX_ = !flippedX_;
    return this;
}

Sprite* Sprite::flipY() {
    flippedY_ = !flippedY_;
    return this;
}

void Sprite::setShader(Shader* shader) {
    shader_ = shader;
}

std::string Sprite::shownPicture() const {
    return frame_ ? frame_->name() : "";
}

Material Sprite::material() const {
    return {texture(), shader_, blend_};
}

// Needs a frame. It mirrors about the untrimmed size, so trimmed margins change sides too: in a
// picture 100 wide, pixels lying from 10 to 40 go to 60 to 90.
Affine Sprite::flipTransform() const {
    const Size whole = frame_->size();
    return {.a = flippedX_ ? -1.0f : 1.0f,
            .d = flippedY_ ? -1.0f : 1.0f,
            .tx = flippedX_ ? whole.width : 0,
            .ty = flippedY_ ? whole.height : 0};
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!frame_) return;
    // The flip is measured in the sprite's own points, so it has to apply before toWorld.
    renderer.drawRect(material(), flippedX_ || flippedY_ ? toWorld * flipTransform() : toWorld, frame_->bounds(),
                      frame_->texCoords(), premultiplied(color(), opacity()));
}

}  // namespace tide7
