#pragma once

#include "tools/base/Statement.h"
#include "tools/picture/Image.h"

namespace tide7::assets {

/// Where one frame stands in its animation.
struct Beat {
    /// Reads `phase`, `t`, `beats`, `effort` and `once`.
    explicit Beat(const Params& params);

    /// How far a movement that trails by `lag` cycles has gone: -1 to 1 in a loop, 0 to 1 one way.
    double swing(double lag) const;

    double cycle;
    double effort;
    bool once;
};

/// What one frame does to a named element of a drawing.
struct Pose {
    /// From a setting such as `swing:tail=20@90,30~.25`.
    Pose(const Setting& setting, const Beat& beat);

    /// The SVG transform, about the pose's own pivot or else `elementPivot`.
    std::string transform(const std::string& elementPivot) const;

    std::string id;
    std::string movement;
    std::string pivot;
    bool needsPivot = false;
    double opacity = 1;
};

/// A wave that travels down a creature's spine.
struct Bend {
    /// From `A[,WAVES[,STEADY]]`.
    Bend(const std::string& setting, const Beat& beat);

    Image apply(const Image& straight, double density) const;

    double amplitude;
    double waves;
    double steady;
    double cycle;
};

}  // namespace tide7::assets
