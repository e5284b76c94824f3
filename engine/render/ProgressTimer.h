#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace tide7 {

// Shows a share of a sprite's picture, and has its size. The sprite's own place, scale and children play no part.
class ProgressTimer : public Node {
public:
    enum class Type { Bar, Radial };

    // Grows from `midpoint` (in shares of the picture) along the axes whose `changeRate` is 1: left to right at first.
    static ProgressTimer* createBar(Sprite* sprite, Point midpoint = {0, 0.5f}, Point changeRate = {1, 0});
    // Sweeps about the centre from twelve o'clock.
    static ProgressTimer* createRadial(Sprite* sprite, bool clockwise = true);

    ProgressTimer(Sprite* sprite, Type type);

    // From 0, where it starts, to 100; other values are clamped.
    float percentage() const { return percentage_; }
    void setPercentage(float percentage);
    Sprite* sprite() const { return sprite_; }
    void setSprite(Sprite* sprite);
    void setMidpoint(Point midpoint) { midpoint_ = midpoint; }
    void setChangeRate(Point changeRate) { changeRate_ = changeRate; }
    void setClockwise(bool clockwise) { clockwise_ = clockwise; }

    std::string shownPicture() const override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void drawBar(Renderer& renderer, const Affine& toWorld, Color tint) const;
    void drawRadial(Renderer& renderer, const Affine& toWorld, Color tint) const;

    RefPtr<Sprite> sprite_;
    Type type_;
    float percentage_ = 0;
    Point midpoint_{0.5f, 0.5f};
    Point changeRate_{1, 0};
    bool clockwise_ = true;
};

// Actions for a progress timer.
Action* progressTo(float seconds, float percentage);
Action* progressFromTo(float seconds, float from, float to);

}  // namespace tide7
