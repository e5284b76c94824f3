/*
 * Plays a list of sprite frames over time and keeps animations under string keys. animate() wraps
 * an Animation in an interval action as long as the animation itself. On start the action takes
 * its target as a Sprite, and update() then turns the progress into a frame index and hands that
 * frame over.
 */
#include "engine/render/Animation.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace tide7 {
namespace {

class Animate : public IntervalAction {
public:
    explicit Animate(Animation* animation) : IntervalAction(animation->duration()), animation_(animation) {}

    Action* reverse() const override { return animate(animation_->reversed()); }

private:
    // A target that is not a Sprite leaves this null, and update() then does nothing.
    void onStart() override { sprite_ = dynamic_cast<Sprite*>(target()); }

    void update(float progress) override {
        const auto& frames = animation_->frames();
        if (!sprite_ || frames.empty()) return;
        // Keeps a frame that is due exactly on this step from coming one step late.
        constexpr float kRounding = 1e-3f;
        const auto count = static_cast<float>(frames.size());
        // With 4 frames, progress 0.5 gives 2.001 and so frame 2. Progress 1 gives 4.001, which
        // the clamp brings back to 3, the last frame.
        SpriteFrame* due = frames[static_cast<std::size_t>(std::clamp(progress * count + kRounding, 0.0f, count - 1))];
        if (due != sprite_->frame()) sprite_->setFrame(due);
    }

    RefPtr<Animation> animation_;
    Sprite* sprite_ = nullptr;
};

}  // namespace

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float secondsPerFrame) {
    return make<Animation>(frames, secondsPerFrame);
}

Animation* Animation::createFromFiles(const std::vector<std::string>& paths, float secondsPerFrame) {
    std::vector<SpriteFrame*> frames(paths.size());
    std::ranges::transform(paths, frames.begin(), SpriteFrame::createFromFile);
    return create(frames, secondsPerFrame);
}

Animation::Animation(const std::vector<SpriteFrame*>& frames, float secondsPerFrame)
    : secondsPerFrame_(secondsPerFrame) {
    for (SpriteFrame* frame : frames) {
        if (frame) frames_.emplace_back(frame);
    }
}

Animation* Animation::reversed() const {
    // Only the list is new; both animations share the same frames.
    return create({frames_.rbegin(), frames_.rend()}, secondsPerFrame_);
}

void AnimationCache::add(std::string_view key, Animation* animation) {
    // Null is ignored, so an entry already under the key stays.
    if (animation) animations_.insert_or_assign(std::string(key), animation);
}

Animation* AnimationCache::find(std::string_view key) const {
    const auto found = animations_.find(key);
    return found == animations_.end() ? nullptr : found->second.get();
}

Action* animate(Animation* animation) {
    return animation ? make<Animate>(animation) : nullptr;
}

}  // namespace tide7
