#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tide7::assets {

using Params = std::map<std::string, std::string, std::less<>>;

/// `text` with every `${expression}` replaced by its value.
std::string substitute(std::string_view text, const Params& params);

/// The parameter as a number, or `fallback` when it is not set.
double numberOr(const Params& params, std::string_view name, double fallback);

}  // namespace tide7::assets
