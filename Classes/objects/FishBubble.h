#pragma once

#include <cstdint>

#include "engine/render/Sprite.h"

namespace tide7 {

class Label;

// 1 to 5 are the props of the same `propType_`.
enum bubbleType_ : int {
    bubbleType_Clock = 1,
    bubbleType_SeaHorse = 2,
    bubbleType_Conch = 3,
    bubbleType_Star = 4,
    bubbleType_Bait = 5,
    bubbleType_Torpedo = 6,
    bubbleType_Lightning = 7,
    bubbleType_Siren = 8,
    // A sum that grows with every shot that its fish survives.
    bubbleType_Gold = 30,
    bubbleType_HundredCoins = 31,
};

// The prize that a fish carries beside it and gives up when it is caught.
class FishBubble : public Sprite {
public:
    static FishBubble* create(bubbleType_ kind);

    void initObj(bubbleType_ kind);
    void drop();
    void equipProp() const;
    void upGold(std::int64_t amount);

    bubbleType_ getType() const { return type; }
    std::int64_t getGold() const { return gold; }

private:
    void showCoins(std::int64_t coins);

    bubbleType_ type{};
    WeakPtr<Label> goldLabel;
    std::int64_t gold = 0;
};

}  // namespace tide7
