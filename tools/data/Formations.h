#pragma once

#include "tools/base/Plan.h"

namespace tide7::assets {

/// Expands a `.routes` file to authoring XML. A broken group is recorded in `plan` and left out.
std::string expandFormations(Plan& plan, const fs::path& file);

}  // namespace tide7::assets
