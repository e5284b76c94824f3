#pragma once

#include "tools/base/Plan.h"

namespace tide7::assets {

/// Adds to `plan` everything that the manifests and the other files below `sources` ask for.
void planAssets(Plan& plan, const fs::path& sources);

}  // namespace tide7::assets
