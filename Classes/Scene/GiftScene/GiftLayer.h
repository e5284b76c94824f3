#pragma once

#include "util/LayoutBuilderUtil.h"
#include "widgets/DialogLayer.h"

namespace tide7 {

// The dialog of gift packs and of the tutorial's help pages. Its opener chooses the page.
class GiftLayer : public LayoutScreen<GiftLayer, DialogLayer> {
public:
    enum GiftType_ : int {
        GiftType_First = 1,
        GiftType_Binfen = 2,
        GiftType_Lunpan = 3,
        GiftType_Pet = 4,
        GiftType_Cannon = 5,
        GiftType_Chaozhi = 6,
        GiftType_Shop = 7,
        GiftType_Novice = 8,
        GiftType_FishHelp = 9,
        GiftType_yimao = 12,
        GiftType_YangYear = 13,
        GiftType_FirstPay = 14,
    };

    void bindLayout(Layout& layout) override;
    void setGiftType(GiftType_ page);

    // The parent of the pages, and the panels that the tutorial flies in.
    WeakPtr<Node> giftNode, LunpanBgNode, petBgNode, shopBgNode;
};

}  // namespace tide7
