#pragma once

#include "util/LayoutBuilderUtil.h"
#include "util/MessageQueue.h"

namespace tide7 {

// The shop: the player's counters, a column of tabs and a page of shelves for each.
class ShopLayer : public LayoutScreen<ShopLayer> {
public:
    static inline MessageQueue* const msgQueue = queues::shop;

    ShopLayer();

    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    bool backPressed() override;
};

}  // namespace tide7
