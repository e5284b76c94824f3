#pragma once

#include "tools/base/Plan.h"

namespace tide7::assets {

/// The job that trims `frames`, each a PNG by its name, and packs them into `path`.png and `path`.plist.
Job sheetJob(const std::string& where, const std::string& path, const std::map<std::string, Step>& frames);

}  // namespace tide7::assets
