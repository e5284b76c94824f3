#pragma once

#include "tools/base/Plan.h"

namespace tide7::assets {

/// A sheet's detail is the size at which its picture is stored, in percent.
inline constexpr int kFullDetail = 100;

/// The job that trims `frames`, each a PNG by its name, and packs them into `path`.png and `path`.plist.
Job sheetJob(const std::string& where, const std::string& path, const std::map<std::string, Step>& frames, int detail);

}  // namespace tide7::assets
