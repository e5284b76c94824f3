#pragma once

#include "tools/base/Plan.h"
#include "tools/base/Statement.h"

namespace tide7::assets {

bool isSound(const fs::path& output);

/// The step that mixes and encodes a manifest's line for a sound. Scores are looked for in `folder`.
Step soundStep(const std::string& where, const Variant& line, const fs::path& folder);

}  // namespace tide7::assets
