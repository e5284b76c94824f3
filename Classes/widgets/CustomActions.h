#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace tide7 {

// Turns a node at a speed that grows at a constant rate. Degrees and seconds.
class RotateAccelerate : public IntervalAction {
public:
    static RotateAccelerate* action(float speed, float acceleration, float seconds);

    RotateAccelerate(float speed, float acceleration, float seconds)
        : IntervalAction(seconds), speed_(speed), acceleration_(acceleration) {}

private:
    void onStart() override;
    void update(float progress) override;

    float startAngle_ = 0;
    float speed_;
    float acceleration_;
};

// Turns a node until it comes to rest. The deceleration has the sign of the speed.
class RotateDecelerate : public RotateAccelerate {
public:
    static RotateDecelerate* action(float speed, float deceleration);

    RotateDecelerate(float speed, float deceleration);
};

struct _orbTuoyuanConfig {
    Point center;
    float majorSemiAxis = 0;
    // From the centre to either focus.
    float focalDistance = 0;
};

// Takes a node once around an ellipse, clockwise from its left end, wherever the node was before.
class OrbTuoyuanBy : public IntervalAction {
public:
    static OrbTuoyuanBy* actionWithDuration(float seconds, const _orbTuoyuanConfig& config);

    OrbTuoyuanBy(float seconds, const _orbTuoyuanConfig& config) : IntervalAction(seconds), config_(config) {}

private:
    void update(float progress) override;

    _orbTuoyuanConfig config_;
};

}  // namespace tide7
