#pragma once

#include <vector>

#include "objects/fish.h"

namespace tide7 {

// Hands out fish, using again those that have left the sea.
class FishFactory {
public:
    // Like any new node, the fish lives to the end of the step unless something keeps it.
    static fish* getFish(FishType kind);
    static void recycleFish(fish* leaver) { recycledFishArray.emplace_back(leaver); }
    static void removeAllRecycledFish() { recycledFishArray.clear(); }

private:
    static inline std::vector<RefPtr<fish>>& recycledFishArray = *new std::vector<RefPtr<fish>>;
};

}  // namespace tide7
