#pragma once

#include "util/LayoutBuilderUtil.h"
#include "util/MessageQueue.h"

namespace tide7 {

// The shop: the player's counters, a column of tabs and a page of shelves for each.
class ShopLayer : public LayoutScreen<ShopLayer> {
public:
    enum ComeFrom : int {
        ComeFrom_None = -1,
        ComeFrom_Map = 10,
        ComeFrom_FishSelect = 11,
        ComeFrom_MainMenu = 12,
        ComeFrom_Battle = 13,
    };
    enum ShopCB_Page : int {
        ShopCB_Page_Coin = 0x10000,
        ShopCB_Page_Diamond = 0x20000,
        ShopCB_Page_Item = 0x30000,
        ShopCB_Page_Fish = 0x40000,
        ShopCB_Page_Cannon = 0x50000,
        ShopCB_Page_Pet = 0x70000,
    };

    static inline MessageQueue* const msgQueue = queues::shop;

    ShopLayer();

    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    bool backPressed() override;

    // Where the back button leads.
    void setComeFrom(ComeFrom screen);
    void setShowPage(ShopCB_Page page);
};

}  // namespace tide7
