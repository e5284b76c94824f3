/*
 * Runs the gift dialog, one layout that holds many pages of which a caller shows one. bindLayout
 * connects the layout's nodes and buttons, layoutLoaded fits the pages to the screen and fills the
 * yimao page, and setGiftType then reveals the requested page and adapts its pictures and price to
 * the channel, language and currency. The buttons either give the novice gift, start a payment or
 * close the dialog. Some of them also move the tutorial on through processOpenHelp, whose state
 * lives in TeachFlowManager.
 */
#include "Scene/GiftScene/GiftLayer.h"

#include "Interface.h"
#include "Scene/ShopScene/ShopManager.h"
#include "Scene/TeachScene/TeachFlowManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "util/DBTools.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr Pictures kPackPictures{"images/Scene/GiftScene/", true};
constexpr Color kCaptionColor{108, 248, 224};

// Ties a page to its node's name in the layout. A new page needs a row here, or setGiftType finds
// no entry for it and shows nothing.
constexpr std::pair<GiftLayer::GiftType_, const char*> kPageNames[] = {
    {GiftLayer::GiftType_First, "firstGiftBgNode"},   {GiftLayer::GiftType_Binfen, "festivalGiftBgNode"},
    {GiftLayer::GiftType_Lunpan, "LunpanBgNode"},     {GiftLayer::GiftType_Pet, "petBgNode"},
    {GiftLayer::GiftType_Cannon, "cannonBgNode"},     {GiftLayer::GiftType_Chaozhi, "chaozhiGiftBgNode"},
    {GiftLayer::GiftType_Shop, "shopBgNode"},         {GiftLayer::GiftType_Novice, "noviceBgNode"},
    {GiftLayer::GiftType_FishHelp, "fishHelpNode"},   {GiftLayer::GiftType_yimao, "yimaoGiftBgNode"},
    {GiftLayer::GiftType_YangYear, "yangYearBgNode"}, {GiftLayer::GiftType_FirstPay, "firstPayBgNode"},
};

constexpr std::pair<AwardType, int> kNoviceGift[] = {
    {AwardType_Coin, 10000}, {AwardType_Diamond, 5}, {AwardType_Clock, 1},
    {AwardType_SeaHorse, 1}, {AwardType_Conch, 1},   {AwardType_Bait, 1},
};

// What the one-jiao page shows.
struct YimaoGoods {
    int coins;
    int diamonds;
    const char* item;
    float itemScale;
    const char* chineseCaption;
    const char* englishCaption;
};
// One of each prop, or one clock.
constexpr YimaoGoods kFestivalGoods{5000, 10, "item/prop000.png", 0.65f, "超值套餐", "Super Pack"};
constexpr YimaoGoods kBagGoods{1000, 5, "item/prop001.png", 0.8f, "时间冻结", "Time Freeze"};

// The carriers sell the festival pack in place of the lucky bag.
bool sellsFestivalPack() {
    // sorvanimf qualifies only while shopEditionFlag is set; the other three channels qualify by
    // name.
    const Global& state = global();
    return state.isChannel({"sorvanib", "sorvani", "tq"}) || (state.channel == "sorvanimf" && state.shopEditionFlag);
}

BuyType yimaoPayId() {
    // On ios the festival id is used even where sellsFestivalPack is false.
    const bool isFestival = player().appDomain.getPlatform() == "ios" || sellsFestivalPack();
    return isFestival ? BuyType_FestivalGift : BuyType_YimaoGift;
}

// The page shows what its payment credits, whichever of the two packs it sells.
const YimaoGoods& yimaoGoods() {
    return GameTools::yimaoGiftIsCarriers() ? kFestivalGoods : kBagGoods;
}

void showPicture(Sprite* sprite, std::string_view file) {
    // A layout may lack the sprite, in which case the picture is skipped.
    if (sprite) sprite->setPicture(kPackPictures.path(file));
}

void logChaozhiStep(int step) {
    logInfo("chaozhi==================>%d", step);
}

}  // namespace

const shopDomain& GiftLayer::PackPage::row() const {
    // rowId has to be a key of giftMap, since at() throws otherwise.
    return ShopManager::instance()->giftMap.at(rowId);
}

// Replaces the picture of the price with text on the button. A price of "6" with "$" before it
// reads "$6"; where the price names its currency, "$6" with " Buy" after it reads "$6 Buy". The
// label is limited to the button's width less 30.
void GiftLayer::PackPage::showPrice(const std::string& before, const std::string& after) const {
    place(buyText.get()).hidden();
    if (button) button->add(plainLabel(before + row().price + after, 28, kBlack, button->width() - 30)).centered();
}

void GiftLayer::bindLayout(Layout& layout) {
    layout.member("giftNode", giftNode);
    // The subscript creates an entry for each name, even if the layout has no such node.
    // setGiftType can therefore tell a page that was lost, with a null entry, from one that is not
    // listed.
    for (const auto& [kind, name] : kPageNames) layout.member(name, pages[kind]);
    LunpanBgNode = pages[GiftType_Lunpan];
    petBgNode = pages[GiftType_Pet];
    shopBgNode = pages[GiftType_Shop];

    const auto bindPack = [&layout](PackPage& pack, const char* content, const char* buyText, const char* button) {
        layout.member(content, pack.content);
        layout.member(buyText, pack.buyText);
        layout.member(button, pack.button);
    };
    bindPack(binfen, "binfenContent", "text_binfenBuy", "btn_festivalGift");
    bindPack(chaozhi, "chaozhiContent", "text_SuperBuy", "btn_chaozhiGift");
    bindPack(yangYear, "yangYearContent", "text_YangYearBuy", "btn_YangYearGift");
    bindPack(firstPay, "firstPayContent", "text_firstPayBuy", "btn_FirstPayGift");
    layout.member("chaozhiTitle", chaozhiTitle);
    layout.member("yimao9sp", yimao9sp);
    layout.member("yimaoGiftDes", yimaoGiftDes);
    layout.member("sp_1_buy", sp_1_buy);
    layout.member("sp_0_1_buy", sp_0_1_buy);
    layout.member("fudaiTitle", fudaiTitle);
    layout.member("festivalTitle", festivalTitle);

    // Kept so that backPressed can tell whether the dialog has a working close button.
    closable = layout.button(calls<&GiftLayer::btn_closeCallBack>(this));
    layout.button(calls<&GiftLayer::btn_okCallBack>(this));
    layout.button(calls<&GiftLayer::btn_noviceCallBack>(this));
    layout.button(calls<&GiftLayer::btn_festivalGiftCallBack>(this));
    layout.button(calls<&GiftLayer::btn_chaozhiGiftCallBack>(this));
    layout.button(calls<&GiftLayer::btn_yimaoGiftCallBack>(this));
    layout.button(calls<&GiftLayer::btn_YangYearGiftCallBack>(this));
    layout.button(calls<&GiftLayer::btn_FirstPayGiftCallBack>(this));
    layout.button(calls<&GiftLayer::btn_firstGiftCallBack>(this));
}

void GiftLayer::layoutLoaded() {
    setBackKeyEnabled(true);
    for (const auto& [kind, page] : pages) GameTools::scaleFitInScreen_Child(page);
    // This page depends on the channel and platform rather than on the requested type, so it is
    // filled for every dialog. That is why its case in setGiftType just logs.
    fillYimaoPage();
}

GiftLayer* GiftLayer::createPage(GiftType_ page) {
    auto* dialog = LayoutBuilderUtil::createLayer<GiftLayer>(LAYOUT_ID_GIFT);
    // If the layout cannot be created, the null goes back to the caller, who has to expect it.
    if (dialog) dialog->setGiftType(page);
    return dialog;
}

void GiftLayer::setGiftType(GiftType_ page) {
    logInfo("setGiftType==================>1 %d", page);
    if (pages.contains(page)) {
        // Reveals the page but hides no other, so the rest are expected to be hidden already.
        place(pages[page].get()).visible(true);
        pageLost = !pages[page];
    }
    switch (page) {
        case GiftType_First: return logInfo("GiftType_First==================>1");
        case GiftType_yimao: return logInfo("GiftType_yimao==================>1");
        case GiftType_Binfen: return fillBinfenPage();
        case GiftType_Chaozhi: return fillChaozhiPage();
        case GiftType_YangYear: return fillYangYearPage();
        case GiftType_FirstPay: return fillFirstPayPage();
        default: return;
    }
}

void GiftLayer::fillBinfenPage() {
    logInfo("GiftType_Binfen==================>1");
    const Global& state = global();
    const bool hostPriced = ShopManager::pricesNameTheirCurrency();
    // isTide7B outranks overseas. When neither is set, the layout's own picture stays.
    if (state.isTide7B) {
        showPicture(binfen.content,
                    state.overseas ? "binfen_content_tide7b_overseas.png" : "binfen_content_tide7b.png");
    } else if (state.overseas) {
        showPicture(binfen.content, hostPriced ? "binfen_content_vexaro.png" : "binfen_content_pelora.png");
    }

    // A price that names its currency is written as text. Otherwise Chinese players overseas get a
    // picture of the price, and the rest keep the layout's caption.
    if (hostPriced) {
        binfen.showPrice("", " Buy");
    } else if (isChinese() && state.overseas) {
        showPicture(binfen.buyText, "text_6yuan.png");
    }
}

void GiftLayer::fillChaozhiPage() {
    logChaozhiStep(1);
    const Global& state = global();
    if (state.channel == "pelora_dz") {
        showPicture(chaozhi.content, "super_context_pelora_dz.png");
    } else if (state.overseas) {
        showPicture(chaozhi.content, isChinese() ? "chaozhi_content_ios.png" : "super_context_pelora.png");
    }

    const bool isDovreth = Interface::switchValue("getUserType") == "dovreth";
    // The first match wins, so the order matters. On pelora a Chinese overseas player gets the 18
    // yuan picture here and does not reach the dollar branch, while a player who matches none of
    // the earlier tests gets "$" and the price. The logged step number tells which branch was
    // taken.
    if (isChinese() && state.overseas) {
        logChaozhiStep(2);
        showPicture(chaozhi.buyText, "text_18yuan.png");
    } else if (ShopManager::pricesNameTheirCurrency()) {
        logChaozhiStep(3);
        chaozhi.showPrice("", " Buy");
    } else if (state.channel == "lumetra" && state.isTide7B && !isDovreth) {
        logChaozhiStep(4);
        showPicture(chaozhiTitle, "chaozhi_title.png");
    } else if (isDovreth && (state.isChannel({"20399", "sorvani"}) || (!state.isTide7B && !state.overseas))) {
        logChaozhiStep(5);
        showPicture(chaozhiTitle, "chaozhi_title_1.png");
    } else if (state.isChannel({"pelora", "pelora_dz"})) {
        logChaozhiStep(6);
        chaozhi.showPrice("$", "");
    } else {
        logChaozhiStep(9);
    }
}

void GiftLayer::fillYangYearPage() {
    logInfo("GiftType_YangYear==================>1");
    // Elsewhere the layout's own picture and caption are right as they stand.
    if (!ShopManager::pricesNameTheirCurrency()) return;
    showPicture(yangYear.content, "yangYear_content_vexaro.png");
    yangYear.showPrice("", " Buy");
}

void GiftLayer::fillFirstPayPage() {
    logInfo("GiftType_FirstPay==================>1");
    if (ShopManager::pricesNameTheirCurrency()) {
        showPicture(firstPay.content, "firstPay_content_vexaro.png");
        firstPay.showPrice("", " Buy");
    } else if (global().channel == "pelora_dz") {
        showPicture(firstPay.content, "firstPay_context_pelora_dz.png");
        // On this channel the price stands alone, with no sign or word around it.
        firstPay.showPrice("", "");
    }
}

void GiftLayer::fillYimaoPage() {
    const YimaoGoods& goods = yimaoGoods();
    const bool isFestival = sellsFestivalPack();
    place(festivalTitle.get()).visible(isFestival);
    place(fudaiTitle.get()).visible(!isFestival);
    // One yuan is asked when the festival id is paid, and also from corvane users whatever the id;
    // the others see 0.1. The text and the two buy pictures below follow this one flag so that
    // they agree.
    const bool costsOneYuan =
        yimaoPayId() == BuyType_FestivalGift || Interface::switchValue("getUserType") == "corvane";
    if (yimaoGiftDes) {
        yimaoGiftDes->setText(
            formatText(byLanguage("只需%s元,即可立即获得!", "All this for only ¥%s!"), costsOneYuan ? "1" : "0.1"));
    }
    place(sp_1_buy.get()).visible(costsOneYuan);
    place(sp_0_1_buy.get()).visible(!costsOneYuan);

    // The goods hang on this panel, so without it there is nothing more to draw. The titles and
    // prices above do not need it and are set first.
    if (!yimao9sp) return;
    const float middle = yimao9sp->height() / 2;
    Node* coins = yimao9sp->add(art::kShop.sprite("money/coin6.png")).at(120, middle);
    coins->add(coinDigits(goods.coins)).at(22, 0);
    Node* diamonds = yimao9sp->add(art::kShop.sprite("money/diamond6.png")).at(300, middle);
    diamonds->add(diamondDigits(goods.diamonds)).at(diamonds->width() - 50, 0);
    // Placed from the right edge, while the coins and diamonds are placed from the left, so a
    // change of the panel's width moves just the item.
    Node* item =
        yimao9sp->add(art::kShop.sprite(goods.item)).at(yimao9sp->width() - 120, middle).scale(goods.itemScale);
    item->add(Label::create(byLanguage(goods.chineseCaption, goods.englishCaption),
                            {.size = 35, .color = kCaptionColor, .shadow = {0, -2}}))
        .at(item->width() / 2, -10);
}

// One press moves the tutorial one step: fish help, lottery help, pet help, shop help, novice
// gift, end. Outside the tutorial, or at another step, it does nothing.
void GiftLayer::processOpenHelp(TeachBtnFlag button) {
    using enum TeachFlowManager::kTeachStep;
    TeachFlowManager& tutorial = *TeachFlowManager::instance();
    if (tutorial.getIsOverTeach()) return;
    switch (tutorial.getTeachStep()) {
        case kTeachStep_FishHelp: return tutorial.setNextTeachStep(kTeachStep_LotteryHelp);
        case kTeachStep_LotteryHelp: return tutorial.setNextTeachStep(kTeachStep_PetHelp);
        case kTeachStep_PetHelp: return tutorial.setNextTeachStep(kTeachStep_ShopHelp);
        case kTeachStep_ShopHelp:
            tutorial.setNextTeachStep(kTeachStep_NoviceGift);
            // OK and close both advance the tutorial, but only OK opens the shop.
            if (button == TeachBtnFlag_Ok)
                Director::instance()->pushScene(LayoutBuilderUtil::createScene(LAYOUT_ID_SHOP));
            return;
        case kTeachStep_NoviceGift: return tutorial.endTeach();
        default: return;
    }
}

void GiftLayer::btn_closeCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    processOpenHelp(TeachBtnFlag_Close);
    global().giftDialogOpen = false;
    // Removal comes last, when nothing more is needed from the dialog.
    removeFromParent();
}

bool GiftLayer::backPressed() {
    // The key is the screen's behind, unless the layout has lost the page or its close button.
    if (closable && !pageLost) return false;
    // Going through the button's own handler also moves the tutorial on and clears giftDialogOpen,
    // as a tap would.
    btn_closeCallBack();
    return true;
}

void GiftLayer::btn_okCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    processOpenHelp(TeachBtnFlag_Ok);
    removeFromParent();
}

void GiftLayer::btn_noviceCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    // The six awards and the tutorial step share one writeWhole call, so anything that has to be
    // stored with the gift belongs inside the lambda.
    DBTools::writeWhole([] {
        for (const auto& [kind, amount] : kNoviceGift) global().getAward(kind, amount);
        processOpenHelp(TeachBtnFlag_Ok);
    });
    removeFromParent();
}

void GiftLayer::btn_yimaoGiftCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    // Just starts the payment: nothing is credited here, and the dialog stays open. The id comes
    // from the same function that helps choose the displayed price.
    Interface::startPay(toString(yimaoPayId()));
}

// Shared by the packs that have a row in the shop table; the row says what is paid for. Like the
// yimao button, it leaves the dialog open.
void GiftLayer::buy(const PackPage& pack) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    ShopManager::startPay(pack.row());
}

}  // namespace tide7
