#pragma once

#include "tools/base/Plan.h"

namespace tide7::assets {

/// Plans a plist in `outputFolder` for each particle system of `file`.
void planParticles(Plan& plan, const fs::path& file, const fs::path& outputFolder);

/// Plans the two dictionaries of texts from all their tables.
void planTexts(Plan& plan, const std::vector<fs::path>& tables);

}  // namespace tide7::assets
