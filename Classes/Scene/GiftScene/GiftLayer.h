#pragma once

#include <map>
#include <string>

#include "util/LayoutBuilderUtil.h"
#include "widgets/DialogLayer.h"

namespace tide7 {

class Label;
class Sprite;
struct shopDomain;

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
    enum TeachBtnFlag { TeachBtnFlag_Ok = 0, TeachBtnFlag_Close = 1 };

    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;

    // Null when the layout cannot be read.
    static GiftLayer* createPage(GiftType_ page);
    // An unknown kind shows no page.
    void setGiftType(GiftType_ page);
    // Moves the tutorial on, if it is waiting for a page to be closed.
    static void processOpenHelp(TeachBtnFlag button);

    // The parent of the pages, and the panels that the tutorial flies in.
    WeakPtr<Node> giftNode, LunpanBgNode, petBgNode, shopBgNode;

private:
    // What the pages of the four packs have in common.
    struct PackPage {
        const shopDomain& row() const;
        // Shows the catalogue's price in place of the buy button's picture of words.
        void showPrice(const std::string& before, const std::string& after) const;

        // In the gift sheet.
        int rowId;
        WeakPtr<Sprite> content;
        WeakPtr<Sprite> buyText;
        WeakPtr<Node> button;
    };

    void fillBinfenPage();
    void fillChaozhiPage();
    void fillYangYearPage();
    void fillFirstPayPage();
    void fillYimaoPage();

    void btn_closeCallBack();
    bool backPressed() override;
    void btn_okCallBack();
    void btn_noviceCallBack();
    void btn_festivalGiftCallBack() { buy(binfen); }
    void btn_chaozhiGiftCallBack() { buy(chaozhi); }
    void btn_YangYearGiftCallBack() { buy(yangYear); }
    void btn_FirstPayGiftCallBack() { buy(firstPay); }
    void btn_yimaoGiftCallBack();
    // The first gift has nothing to give.
    void btn_firstGiftCallBack() {}
    static void buy(const PackPage& pack);

    std::map<GiftType_, WeakPtr<Node>> pages;
    // Whether the layout gave the dialog a close button, and whether it lost the page that is shown.
    bool closable = false;
    bool pageLost = false;
    PackPage binfen{.rowId = 2};
    PackPage chaozhi{.rowId = 3};
    PackPage yangYear{.rowId = 6};
    PackPage firstPay{.rowId = 7};
    WeakPtr<Sprite> chaozhiTitle;
    WeakPtr<Node> yimao9sp, sp_1_buy, sp_0_1_buy, fudaiTitle, festivalTitle;
    WeakPtr<Label> yimaoGiftDes;
};

}  // namespace tide7
