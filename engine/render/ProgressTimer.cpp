/*
 * Shows a percentage of a sprite's picture, either as a bar cut from it or as a fan of triangles
 * about a pivot, and animates that percentage over time. The timer's own transform and size place
 * the result, while the sprite supplies frame, material, flip, colour and opacity. The setter
 * keeps the percentage within 0 to 100, so both ways of drawing can divide by kFull and count on a
 * share from 0 to 1. The action goes through the same setter on each update.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sweep.h"

namespace tide7 {
namespace {

constexpr float kFull = 100;

class Progress : public IntervalAction {
public:
    Progress(float seconds, std::optional<float> from, float to) : IntervalAction(seconds), from_(from), to_(to) {}

    // Without a fixed start there is nothing to run back to, so the result is then null.
    Action* reverse() const override {
        return from_ ? progressFromTo(static_cast<float>(duration()), to_, *from_) : nullptr;
    }

private:
    // Reading the start here rather than on construction lets progressTo go on from whatever the
    // timer shows when the action begins. With a target of another type the action runs its time
    // without effect.
    void onStart() override {
        timer_ = dynamic_cast<ProgressTimer*>(target());
        if (timer_) start_ = from_.value_or(timer_->percentage());
    }

    void update(float progress) override {
        // From 20 to 80 at progress 0.25 this gives 15 + 20 = 35.
        if (timer_) timer_->setPercentage(start_ * (1 - progress) + to_ * progress);
    }

    std::optional<float> from_;
    float to_;
    float start_ = 0;
    ProgressTimer* timer_ = nullptr;
};

Color multiplied(Color a, Color b) {
    // White is neutral, as 255 * y / 255 is y; other products round down, so 128 * 128 / 255 gives
    // 64.
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

}  // namespace

ProgressTimer* ProgressTimer::createBar(Sprite* sprite, Point midpoint, Point changeRate) {
    ProgressTimer* bar = make<ProgressTimer>(sprite, Type::Bar);
    bar->setMidpoint(midpoint);
    bar->setChangeRate(changeRate);
    return bar;
}

ProgressTimer* ProgressTimer::createRadial(Sprite* sprite, bool clockwise) {
    ProgressTimer* dial = make<ProgressTimer>(sprite, Type::Radial);
    dial->setClockwise(clockwise);
    return dial;
}

ProgressTimer::ProgressTimer(Sprite* sprite, Type type) : type_(type) {
    setAnchor({0.5f, 0.5f});
    setSprite(sprite);
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that 0 / 0 shows as empty.
    percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // The size is taken over only at this moment, and a null sprite leaves the former one.
    if (sprite) setSize(sprite->size());
}

std::string ProgressTimer::shownPicture() const {
    return sprite_ ? sprite_->shownPicture() : "";
}

void ProgressTimer::draw(Renderer& renderer, const Affine& toWorld) {
    // The two drawing methods dereference sprite and frame unchecked and rely on this test.
    if (!sprite_ || !sprite_->frame() || percentage_ == 0) return;
    const Color tint =
        multiplied(premultiplied(color(), opacity()), premultiplied(sprite_->color(), sprite_->opacity()));
    if (type_ == Type::Bar) {
        drawBar(renderer, toWorld, tint);
    } else {
        drawRadial(renderer, toWorld, tint);
    }
}

void ProgressTimer::drawBar(Renderer& renderer, const Affine& toWorld, Color tint) const {
    const SpriteFrame& frame = *sprite_->frame();
    const float hidden = 1 - percentage_ / kFull;
    // A quarter full with a change rate of {1, 0} hides 0.75, so the shares are 0.25 across and 1
    // up.
    const Point share(1 - changeRate_.x * hidden, 1 - changeRate_.y * hidden);
    // Centred on the midpoint, and pushed back in where that would overhang.
    const auto start = [](float middle, float length) {
        // For a length of 0.25, a middle of 0 starts at 0, 0.5 at 0.375 and 1 at 0.75.
        return std::max(0.0f, std::min(middle - length / 2, 1 - length));
    };
    const Affine toPoints{.a = frame.size().width, .d = frame.size().height};
    const Affine flip = sprite_->flipTransform();
    const Rect shown(start(midpoint_.x, share.x), start(midpoint_.y, share.y), share.x, share.y);
    // Flipping the region here cancels the flip in the draw call below: the picture is mirrored,
    // but the bar still grows from the same side.
    const Rect part = frame.clipped((flip * toPoints).apply(shown));
    renderer.drawRect(sprite_->material(), toWorld * flip, part, frame.texCoordsOf(part), tint);
}

void ProgressTimer::drawRadial(Renderer& renderer, const Affine& toWorld, Color tint) const {
    const SpriteFrame& frame = *sprite_->frame();
    const Affine flip = sprite_->flipTransform();
    const Rect box = flip.apply(frame.bounds());
    // The midpoint is a share of the whole frame size, whose bounds may be smaller; a pivot
    // outside them moves to their nearest edge.
    const Point pivot(std::clamp(midpoint_.x * frame.size().width, box.x, box.right()),
                      std::clamp(midpoint_.y * frame.size().height, box.y, box.top()));
    const auto vertex = [&](Point point) {
        // The position stays unflipped and only the lookup in the picture is flipped, so mirroring
        // does not change the direction of the sweep.
        return Vertex{toWorld.apply(point), frame.texCoordsOf({flip.apply(point), Size()}).origin(), tint};
    };
    const std::vector<Point> rim = sweptRim(box, pivot, percentage_ / kFull, clockwise_);
    for (std::size_t i = 1; i < rim.size(); ++i) {
        renderer.drawQuad(sprite_->material(), {vertex(pivot), vertex(rim[i - 1]), vertex(rim[i]), vertex(rim[i])});
    }
}

Action* progressTo(float seconds, float percentage) {
    return make<Progress>(seconds, std::nullopt, percentage);
}

Action* progressFromTo(float seconds, float from, float to) {
    return make<Progress>(seconds, from, to);
}

}  // namespace tide7
