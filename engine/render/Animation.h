#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/render/SpriteFrame.h"

namespace tide7 {

// Frames, each shown for the same time.
class Animation : public Ref {
public:
    // Null frames are left out.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float secondsPerFrame);
    // Each frame is a whole picture.
    static Animation* createFromFiles(const std::vector<std::string>& paths, float secondsPerFrame);

    Animation(const std::vector<SpriteFrame*>& frames, float secondsPerFrame);

    const std::vector<RefPtr<SpriteFrame>>& frames() const { return frames_; }
    float secondsPerFrame() const { return secondsPerFrame_; }
    double duration() const { return static_cast<double>(secondsPerFrame_) * static_cast<double>(frames_.size()); }
    Animation* reversed() const;

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float secondsPerFrame_;
};

// Animations by a key of the caller's choice.
class AnimationCache : public Singleton<AnimationCache> {
public:
    // Replaces any under that key.
    void add(std::string_view key, Animation* animation);
    Animation* find(std::string_view key) const;
    void purge() { animations_.clear(); }

private:
    std::map<std::string, RefPtr<Animation>, std::less<>> animations_;
};

// Plays the animation once on a sprite, which keeps the last frame. It can be reversed. Null for null.
Action* animate(Animation* animation);

}  // namespace tide7
