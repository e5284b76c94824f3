#pragma once

#include <string>
#include <string_view>

#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace tide7 {

class Shader;
struct Material;

// A node that shows a picture or a frame of a sheet, and takes its size.
class Sprite : public Node {
public:
    // Never null: what is absent is reported, and the sprite is empty.
    static Sprite* create();
    static Sprite* create(std::string_view path);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithFrameName(std::string_view name);
    static Sprite* createWithTexture(Texture* texture);
    // Null, and a report, when the picture cannot be read.
    static Sprite* tryCreate(std::string_view path);

    Sprite();

    // Each sets the content size too. False, leaving the sprite as it was, when the thing is absent.
    bool setPicture(std::string_view path);
    bool setFrame(SpriteFrame* frame);
    bool setFrameName(std::string_view name);
    bool setTexture(Texture* texture);
    // Null while the sprite is empty.
    SpriteFrame* frame() const { return frame_; }
    Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }

    // Flipping turns the picture only, not the children.
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    // The same within a statement: `add(Sprite::create(path)->flipX()).at(10, 20)`.
    Sprite* flipX();
    Sprite* flipY();

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }
    // Null is the standard program.
    Shader* shader() const { return shader_; }
    void setShader(Shader* shader);

    std::string shownPicture() const override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    Material material() const;

private:
    friend class ProgressTimer;

    // Mirrors the content as the flips say. It is its own inverse.
    Affine flipTransform() const;

    RefPtr<SpriteFrame> frame_;
    RefPtr<Shader> shader_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace tide7
