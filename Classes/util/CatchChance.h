#pragma once

#include <cstdint>

namespace tide7 {

// Everything besides the fish and the shot that bears on a catch.
struct CatchConditions {
    std::int64_t coins = 0;
    int level = 1;
    float catchFactor = 1;
    float petFactor = 1;
    int luckyCannonState = 0;
    bool giftBonus = false;
    bool binfenGift = false;
};

// The richer the player, the smaller.
float coinBand(std::int64_t coins);

// In percent. A row or a kind outside the catch table has no chance.
float catchChance(int fishKind, int row, const CatchConditions& conditions);

}  // namespace tide7
