#pragma once

namespace tide7 {

// How a screen shows a goal that pays an award.
enum class DisplayState { InProgress = 1, Claimable = 2, Claimed = 3 };

}  // namespace tide7
