#pragma once

#include "util/LayoutBuilderUtil.h"
#include "util/MessageQueue.h"

namespace tide7 {

// The screen of the prize wheel.
class LotteryLayer : public LayoutScreen<LotteryLayer> {
public:
    static inline MessageQueue* const msgQueue = queues::lottery;

    LotteryLayer();

    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    bool backPressed() override;

    // Redraws the counters of coins, diamonds and props from the player's record.
    void updateCoinAndDiamondAndProp();
};

}  // namespace tide7
