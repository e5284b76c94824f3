/*
 * Gives each aim ring an endless pulse of its own, while two endless sweeps of different speed
 * carry the rings together over the target.
 */
#include "widgets/QZAnimation.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "util/ResourceUtil.h"

namespace tide7 {
namespace {

struct Ring {
    const char* picture;
    float pulseScale;
};

constexpr Ring kRings[] = {{"outercircle.png", 1.3f}, {"innercircle.png", 0.8f}, {"aimPoint.png", 1.3f}};
constexpr float kPulseSeconds = 0.3f;
// In points a second. They differ, so that the path does not repeat with every sweep.
constexpr float kSpeedAcross = 200;
constexpr float kSpeedUp = 80;

// There and back at a steady speed: 300 points at 200 a second take 1.5 seconds each way. A zero
// offset gives null, not a loop of no length.
Action* sweep(Point offset, float speed) {
    const float seconds = offset.length() / speed;
    return seconds > 0 ? forever(moveBy(seconds, offset), moveBy(seconds, -offset)) : nullptr;
}

}  // namespace

QZAnimation* QZAnimation::create(QZAnimateType kind, Node* target) {
    return make<QZAnimation>(kind, target);
}

bool QZAnimation::init() {
    if (kind_ != QZAnimateType_Aim) return true;
    for (const Ring& ring : kRings) {
        Sprite* sprite = Sprite::create(ResourceUtil::getImagePath("images/Animate/Aim/", ring.picture));
        // The first ring sets the node's size, which the sweeps need.
        if (children().empty()) setSize(sprite->size());
        add(sprite).centered().run(forever(scaleTo(kPulseSeconds, ring.pulseScale), scaleTo(kPulseSeconds, 1)));
    }
    if (target_) wanderOverTarget();
    return true;
}

void QZAnimation::wanderOverTarget() {
    // Placed by its middle at its own centre, it starts in the target's corner. At 100 wide in a
    // target of 400, it moves 300 and stops at the far edge.
    target_->add(this).anchor(0.5f, 0.5f).at(center());
    run(sweep({std::max(0.0f, target_->width() - width()), 0}, kSpeedAcross));
    run(sweep({0, std::max(0.0f, target_->height() - height())}, kSpeedUp));
}

}  // namespace tide7
