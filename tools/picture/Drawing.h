#pragma once

#include "tools/picture/Motion.h"
#include "tools/picture/SvgFile.h"

namespace tide7::assets {

/// The size that a drawing has when nobody gives it one. `params` gains its defaults, and `w` and `h`.
Extent ownSize(SvgElement drawing, Params& params, std::optional<Extent> surroundings);

/// A plain SVG document that holds `drawing` and all that it refers to, with parameters and poses applied.
std::string assemble(SvgLibrary& library, SvgElement drawing, Params params, const std::vector<Pose>& poses);

void rasterise(const std::string& document, Image& image);

}  // namespace tide7::assets
