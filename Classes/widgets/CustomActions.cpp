/*
 * Computes a node's rotation or position directly from the progress of the action, not by adding a
 * step per frame, so rounding errors don't build up. Slowing down is the accelerating turn with a
 * negated rate and a duration worked out from it.
 */
#include "widgets/CustomActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace tide7 {

RotateAccelerate* RotateAccelerate::action(float speed, float acceleration, float seconds) {
    return make<RotateAccelerate>(speed, acceleration, seconds);
}

void RotateAccelerate::onStart() {
    startAngle_ = target()->rotation();
}

void RotateAccelerate::update(float progress) {
    const float time = progress * static_cast<float>(duration());
    target()->setRotation(startAngle_ + (speed_ + acceleration_ * time / 2) * time);
}

RotateDecelerate* RotateDecelerate::action(float speed, float deceleration) {
    return make<RotateDecelerate>(speed, deceleration);
}

// A speed of 180 and a deceleration of 60 take 3 s and turn the node by 270 degrees. Without
// deceleration the duration is 0, which avoids the division by zero.
RotateDecelerate::RotateDecelerate(float speed, float deceleration)
    : RotateAccelerate(speed, -deceleration, deceleration == 0 ? 0 : std::abs(speed / deceleration)) {}

OrbTuoyuanBy* OrbTuoyuanBy::actionWithDuration(float seconds, const _orbTuoyuanConfig& config) {
    return make<OrbTuoyuanBy>(seconds, config);
}

void OrbTuoyuanBy::update(float progress) {
    const double major = config_.majorSemiAxis;
    const double focal = config_.focalDistance;
    // Semi-axis 5 and focal distance 3 give 4. A focal distance beyond the semi-axis flattens the
    // path to a line.
    const double minor = std::sqrt(std::max(0.0, major * major - focal * focal));
    const float angle = progress * 2 * kPi;
    target()->setPosition(config_.center + Point(-major * std::cos(angle), minor * std::sin(angle)));
}

}  // namespace tide7
