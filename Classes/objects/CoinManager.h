#pragma once

#include "engine/core/Geometry.h"

namespace tide7 {

class Node;

// Shows where a catch's coins come from and where they go. It credits nothing.
class CoinManager {
public:
    static void addCoin(Node* node, int amount, Point point);
    // From 0 to 10 coins.
    static int flockSize(int amount);
};

}  // namespace tide7
