/*
 * Chooses what to put before a player who runs short: a gift page, a priced pack, a plain prompt
 * or the shop. It also takes the host's goods list into the shop's packs and opens the screen for
 * a saved screenshot. The shortage dialogs do nothing without a parent node. Pack prompts read
 * ShopManager's maps, which readGoodsInfo reloads and then amends, so the host's prices show only
 * after it has run.
 */
#include "Interface.h"
#include "Scene/GiftScene/GiftLayer.h"
#include "Scene/ShopScene/ShopManager.h"
#include "Scene/TipScene/TipLayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/JsonText.h"
#include "util/LayoutBuilderUtil.h"
#include "widgets/Ui.h"

// What the player is offered when something runs short, and the offer to share a screenshot.
namespace tide7 {
namespace {

constexpr int kZPrompt = 20000;

// What the buy prompt says is short.
enum Shortage { Coins = 0, Diamonds = 1, Stars = 4, SeaHorses = 5, Conches = 6, Clocks = 7, Bait = 8 };

// A prop that is missing from this table brings up no prompt.
constexpr std::pair<propType_, Shortage> kPropShortages[] = {
    {propType_Clock, Clocks}, {propType_SeaHorse, SeaHorses}, {propType_Conch, Conches},
    {propType_Star, Stars},   {propType_Bait, Bait},
};

constexpr int kOfferedCoinPack = 3;
constexpr int kBigDiamondPack = 10;
constexpr int kBigDiamondNeed = 200;
constexpr int kDiamondsInBinfenGift = 60;

void offerGift(Node* parent, GiftLayer::GiftType_ page, int z = kZGiftDialog) {
    GiftLayer* dialog = GiftLayer::createPage(page);
    if (!dialog) return;
    parent->addChild(dialog, z, kTagGiftDialog);
}

// The first-payment page wins over the channel's own gift whenever it is on show.
GiftLayer::GiftType_ beginnersGift() {
    if (global().firstPayShown) return GiftLayer::GiftType_FirstPay;
    return global().channel == "pelora_dz" ? GiftLayer::GiftType_Chaozhi : GiftLayer::GiftType_Binfen;
}

void offerPack(Node* parent, Shortage shortage, const shopDomain* pack) {
    if (!pack) return;
    // A dollar sign is added only for a price that does not name its currency, outside Chinese:
    // "0.99" becomes "$0.99".
    const bool namesItsCurrency = isChinese() || ShopManager::pricesNameTheirCurrency();
    const std::string price = namesItsCurrency ? pack->price : "$" + pack->price;
    parent->addChild(
        TipLayer::createLayer(TIP_TYPE_LACK_BUY, true, shortage, toString(pack->count), price, toString(pack->value)),
        kZPrompt, kTagPrompt);
}

const shopDomain* diamondPackFor(int needed) {
    ShopManager::Sheet& packs = ShopManager::instance()->diamondMap;
    // From 200 up the big pack is offered whatever the balance.
    if (needed >= kBigDiamondNeed) return ShopManager::getShopDomainById(packs, kBigDiamondPack);
    // The first pack that lifts the balance above the need wins. With 30 diamonds and a need of
    // 50, a pack of 20 only reaches 50 and is passed over, while one of 25 gives 55 and is taken.
    // The sum is made in 64 bits so that it cannot overflow.
    for (const auto& [id, pack] : packs) {
        if (std::int64_t{pack.count} + player().diamondCount > needed) return &pack;
    }
    // When no pack is enough, the last in the map is offered; an empty map gives null, and
    // offerPack then shows nothing.
    return packs.empty() ? nullptr : &packs.rbegin()->second;
}

}  // namespace

void Global::dialogWhenAbsenceProp(Node* parent, propType_ prop) {
    for (const auto& [kind, shortage] : kPropShortages) {
        if (!parent || kind != prop) continue;
        parent->addChild(TipLayer::createLayer(TIP_TYPE_LACK_BUY, true, shortage), kZPrompt);
    }
}

void Global::dialogWhenAbsenceCoin(Node* parent, bool toShop) {
    if (!parent) return;
    // The order is the priority: the beginner's gift, the goat-year gift, the coin gift, and only
    // then a pack or the shop. When toShop is set and isTide7B too, nothing opens.
    if (firstPayShown || player().binfenGift == 0) {
        offerGift(parent, beginnersGift());
    } else if (yangYearShown) {
        offerGift(parent, GiftLayer::GiftType_YangYear);
    } else if (player().giftBonus == 0 && coinGiftOfferOn) {
        offerGift(parent, GiftLayer::GiftType_Chaozhi, kZPrompt);
    } else if (!toShop) {
        offerPack(parent, Coins, ShopManager::getShopDomainById(ShopManager::instance()->coinMap, kOfferedCoinPack));
    } else if (!isTide7B) {
        Director::instance()->pushScene(LayoutBuilderUtil::createScene(LAYOUT_ID_SHOP));
    }
}

void Global::dialogWhenAbsenceDiamond(Node* parent, int needed) {
    if (!parent) return;
    // The need is compared with the gift's 60 diamonds, not with what is lacking: 60 still brings
    // the gift, 61 a pack.
    if (player().binfenGift == 0 && needed <= kDiamondsInBinfenGift && overseas) {
        offerGift(parent, beginnersGift());
    } else {
        offerPack(parent, Diamonds, diamondPackFor(needed));
    }
}

void Global::readGoodsInfo() {
    ShopManager::instance()->loadAllShopMap();
    // Emptied before the host is asked, so an unusable answer leaves no old fees behind.
    s_feeInfo.clear();
    const std::string answer = Interface::callPlatformFunction("getGoodsInfo");
    logInfo("商店数据json  = %s", answer.c_str());

    const JsonText goods = JsonText::parse(answer);
    std::map<int, feeInfo> entries;
    for (int position = 0; position < goods.size(); ++position) {
        // Entries are keyed by their position as text: three goods must be "0", "1" and "2". A gap
        // drops the whole list, since nothing is published until every entry has been read.
        const JsonText entry = goods[toString(position)];
        if (!entry.isObject()) return;
        entries[position] = {entry["goodsNum"].asString(), entry["goodsPrices"].asString(),
                             entry["priceUnit"].asString(), entry["feeOrder"].asString(),
                             entry["goodsPriceName"].asString()};
    }
    s_feeInfo = std::move(entries);
    for (const auto& [position, fee] : s_feeInfo) {
        // A text that is no number would read as pay id 0, which is a real pack.
        if (!fee.feeOrder.empty() && fee.feeOrder.find_first_not_of("0123456789") == std::string::npos) {
            // The pack is found by the pay id in feeOrder, not by the entry's position.
            ShopManager::instance()->applyGoods(toInt(fee.feeOrder), fee.goodsNum, fee.goodsPriceName);
        }
    }
}

void Global::replaceScreenShotScene(std::initializer_list<Node*> nodes) {
    if (!Interface::isSwitchOn("checkSDCard")) {
        Interface::showMessage(byLanguage("未检测到SD卡!", "No storage card was found."));
    } else if (!GameTools::screenShot(nodes)) {
        Interface::showMessage(byLanguage("截图保存失败!", "The screenshot could not be saved."));
    } else {
        // The screen is pushed, whatever the method's name says, so the current scene stays
        // beneath it.
        Director::instance()->pushScene(Scene::around(TipLayer::createLayer(TIP_TYPE_SCREENSHOT)));
    }
}

}  // namespace tide7
