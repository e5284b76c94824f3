#pragma once

#include <string_view>

namespace tide7 {

// At the root of the built tree, the pictures that are kept at full detail on every screen: small words and thin
// lines that would blur at one pixel a point. One path a line, relative to the tree.
inline constexpr std::string_view kFullDetailList = "full-detail.txt";

}  // namespace tide7
