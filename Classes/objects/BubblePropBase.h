#pragma once

#include "objects/PropBase.h"

namespace tide7 {

// The icon that the HUD shows for each prop out of a bubble.
class BubblePropBase : public PassiveProp<BubblePropBase> {};

}  // namespace tide7
