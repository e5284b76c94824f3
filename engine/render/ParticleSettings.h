#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace tide7 {

// What a particle follows once it has been emitted.
enum class ParticlePositionType {
    // Nothing: it keeps its place in the world.
    Free,
    // The emitter's parent.
    Relative,
    // The emitter.
    Grouped
};

// What a particle file says, in points, seconds and degrees. Angles are anticlockwise from the right; spin is
// clockwise.
struct ParticleSettings {
    enum class Mode { Gravity, Radius };

    // Each particle draws a value within `variance` of `value`.
    struct Range {
        float value = 0;
        float variance = 0;
    };
    struct ColorRange {
        Color value = kWhite;
        Color variance = kClear;
    };

    static constexpr float kEndless = -1;

    std::string texture;
    int maxParticles = 0;
    float duration = kEndless;
    float emissionRate = 0;
    bool additive = false;
    bool autoRemove = false;
    ParticlePositionType positionType = ParticlePositionType::Free;
    Mode mode = Mode::Gravity;
    Point spread;
    Range life, angle, startSize, endSize, startSpin, endSpin;
    ColorRange startColor, endColor;

    Point gravity;
    Range speed, radialAccel, tangentialAccel;

    Range startRadius, endRadius, rotatePerSecond;

    // Each file is read once. Null, and a report, when it is absent or damaged.
    static const ParticleSettings* load(std::string_view path);
};

}  // namespace tide7
