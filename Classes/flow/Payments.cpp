// Crediting what was bought for money. The game keeps nothing pending: it credits whatever the host reports.

#include <optional>

#include "Interface.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/LotteryScene/LotteryLayer.h"
#include "Scene/MainMenuScene/MainMenuLayer.h"
#include "Scene/PetScene/NewPetLayer.h"
#include "Scene/PetScene/PetLayer.h"
#include "Scene/ShopScene/ShopLayer.h"
#include "Scene/ShopScene/ShopManager.h"
#include "engine/core/Log.h"
#include "objects/CannonManager.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/JsonText.h"
#include "util/MessageQueue.h"

namespace tide7 {
namespace {

// Result of looking up a paid id: the id, the sheet it was found in and its shop row. The row is a
// pointer into a map held by ShopManager, so a Purchase owns nothing and is meant for use within
// one callback.
struct Purchase {
    BuyType payId;
    PayNum sheet;
    const shopDomain* row;
};

// Tries the sheets in the order listed, gifts first, and takes the first row that matches. An id
// present in two sheets would therefore count as the earlier one, and credit and the result
// message would both follow that sheet. An id that no sheet holds gives nullopt, which payCallBack
// treats as a purchase without goods.
std::optional<Purchase> findPurchase(const std::string& payIdText) {
    // A missing or garbled id must not read as 0, which is a pack.
    if (!isDecimal(payIdText)) return std::nullopt;
    const auto payId = static_cast<BuyType>(toInt(payIdText));
    ShopManager* shop = ShopManager::instance();
    const std::pair<PayNum, ShopManager::Sheet*> sheets[] = {{PayNum_Gift, &shop->giftMap},
                                                             {PayNum_Coin, &shop->coinMap},
                                                             {PayNum_Diamond, &shop->diamondMap},
                                                             {PayNum_Cannon, &shop->cannonMap}};
    for (const auto& [number, sheet] : sheets) {
        if (const shopDomain* row = ShopManager::getShopDomainByValue(*sheet, payId))
            return Purchase{payId, number, row};
    }
    return std::nullopt;
}

void redrawWheelCounters() {
    if (global().lotteryLayer) global().lotteryLayer->updateCoinAndDiamondAndProp();
}

// Returns the amount really added, after doubling, because that figure goes on to the player in
// the pay result. With coinSalesDouble set, a CoinPack4 row of 1000 credits and returns 2000; a
// CoinPack3 row of 1000 stays 1000.
std::int64_t creditCoins(BuyType pack, std::int64_t count) {
    const bool large = pack == BuyType_CoinPack4 || pack == BuyType_CoinPack5 || pack == BuyType_CoinPack6;
    if (large && player().coinSalesDouble) count *= 2;
    TopLayer::addCoinOnce(count);
    // The wheel shows its own counters, so it is redrawn after the coins are in. Redrawing earlier
    // would show the old total.
    if (pack == BuyType_CoinPack3 && player().binfenGift) redrawWheelCounters();
    return count;
}

// Same scheme as creditCoins with its own sale flag, but here the redraw for pack 2 depends on no
// gift flag.
std::int64_t creditDiamonds(BuyType pack, std::int64_t count) {
    const bool large = pack == BuyType_DiamondPack4 || pack == BuyType_DiamondPack5 || pack == BuyType_DiamondPack6;
    if (large && player().diamondSalesDouble) count *= 2;
    TopLayer::addDiamondOnce(count);
    if (pack == BuyType_DiamondPack2) redrawWheelCounters();
    return count;
}

// Answers the coins or diamonds credited, 0 for other goods, and nothing when there was nothing to give.
std::optional<std::int64_t> credit(const Purchase& purchase) {
    const BuyType id = purchase.payId;
    // The sheet alone settles coins and diamonds. Gifts and cannons are told apart by id below,
    // where the individually named gifts are tested before the range, so a named gift keeps its
    // own award even if its number lies within that range.
    if (purchase.sheet == PayNum_Coin) return creditCoins(id, purchase.row->count);
    if (purchase.sheet == PayNum_Diamond) return creditDiamonds(id, purchase.row->count);

    if (id == BuyType_FestivalGift || id == BuyType_YimaoGift) {
        GameTools::award_YimaoGift();
    } else if (id == BuyType_BinfenGift) {
        GameTools::award_BinfenGift();
    } else if (id == BuyType_ChaozhiGift) {
        GameTools::award_ChaozhiGfit();
    } else if (id >= BuyType_SmallGift && id <= BuyType_StarfishOffer) {
        GameTools::award_GiftByType(id);
    } else {
        CannonManager* cannons = CannonManager::instance();
        auto* step = cannons->getNextCannonDomain();
        // The paid id proves just that a cannon upgrade was bought. The step applied is the next
        // one the player lacks, as CannonManager reports it. With no step left, or an id that fits
        // no branch, the answer is nullopt rather than 0.
        if (id < BuyType_CannonUpgrade1 || id > BuyType_CannonUpgrade5 || !step) return std::nullopt;
        cannons->upgradeCannon(step, player().unlockedCannon);
    }
    // Zero is still a value: tellFrontScreen tests whether the optional is filled, not its amount,
    // so gifts and cannons get a pay result with count 0.
    return 0;
}

// Accepts null, so callers may pass a screen that is not open.
void closeGiftDialog(Node* screen) {
    if (screen) screen->removeChildByTag(kTagGiftDialog);
}

// Without goods there is no result to tell, but the front screen's gift dialog still closes.
void tellFrontScreen(const std::optional<Purchase>& purchase, std::optional<std::int64_t> credited) {
    const Global& live = global();
    // The order is the priority. Several screens can exist at once, and the first one present gets
    // the message while the later ones get none. The new pet layer takes part only while
    // useNewPetLayer is set; otherwise its entry is null and is skipped.
    const std::pair<Node*, MessageQueue*> screens[] = {
        {live.shopLayer.get(), queues::shop},
        {live.petLayer.get(), queues::pet},
        {live.useNewPetLayer ? live.newPetLayer.get() : nullptr, queues::newPet},
        {live.lotteryLayer.get(), queues::lottery},
        {live.topLayer.get(), queues::hud},
        {live.mainMenuLayer.get(), queues::mainMenu},
    };
    for (const auto& [screen, queue] : screens) {
        if (!screen) continue;
        if (credited) {
            // Reading purchase without a check relies on payCallBack, which fills credited only
            // when a purchase was found.
            queue->post(msgType_PayResult).setPayId(purchase->payId).setPayNum(purchase->sheet).setCount(*credited);
            logInfo("pay callback topLayer add tip");
        }
        return closeGiftDialog(screen);
    }
}

}  // namespace

void Interface::payCallBack(const std::string& json) {
    logInfo("feeOrder:%s", json.c_str());
    const JsonText order = getJsonRoot(json);
    const std::string payId = order["payID"].asString();
    const std::string payType = order["payType"].asString();
    logInfo("%d", toInt(payId));
    logInfo("pay callback payId: %s, payType : %s", payId.c_str(), payType.c_str());

    const std::optional<Purchase> purchase = findPurchase(payId);
    logInfo("pay callback shopDomain address: %d", purchase ? purchase->row->id : 0);
    std::optional<std::int64_t> credited;
    if (purchase) {
        // The lambda writes to locals by reference, and the code after this call reads credited,
        // so writeWhole has to run it before returning.
        DBTools::writeWhole([&] {
            credited = credit(*purchase);
            // The log, the paid flag and the end of the ads follow the payment, not the goods:
            // they also happen when credit returned nullopt. The log takes the row's plain count,
            // so a doubled pack of 1000 is logged as 1000 while the player is told 2000.
            ConnectUtil::instance()->sendActionLog_payComplete(purchase->payId, payType,
                                                               actionLogDomain::Money_Type_RealMoney,
                                                               purchase->row->price, purchase->row->count);
            global().paidUser = true;
            global().adsOn = false;
            DBTools::saveToDB(DB_ID_PAID_USER, true);
        });
    }
    // The battle's dialog is closed separately because tellFrontScreen closes one on the front
    // screen alone, which may be the shop or the wheel while the battle lies beneath it.
    closeGiftDialog(global().topLayer);
    tellFrontScreen(purchase, credited);
    if (!credited) return logWarning("pay callback error!!");
    logInfo("pay callback over");
}

// Asks before any money is spent whether the store can commit, since goods credited later could
// otherwise not be kept. True means that the request went to the platform, not that the payment
// succeeded; the goods come through payCallBack.
bool Interface::startPay(const std::string& product) {
    if (!DBTools::canCommit()) {
        logWarning("no purchase while the store cannot commit");
        showDialog("", GameData::getDictStr("save_noPurchase"), GameData::getDictStr("ok"));
        return false;
    }
    callPlatformFunction("startPay", product);
    return true;
}

// Marks the one-time gifts as bought and closes the offer, without crediting goods. The bought
// flags are saved under the row ids that rowReaders loads back into the same fields, whereas the
// shown flags are not saved here. Other ids merely close the dialog.
void Interface::submitPay(const std::string& payId) {
    const int pack = toInt(payId);
    logInfo("buyTag::::::::::::%d", pack);
    Global& state = global();
    if (pack == BuyType_GoatYearGift) {
        state.yangYearBought = true;
        state.yangYearShown = false;
        DBTools::saveToDB(DB_ID_GIFT_20_BOUGHT, true);
    } else if (pack == BuyType_FirstPayGift) {
        state.firstPayBought = true;
        state.firstPayShown = false;
        DBTools::saveToDB(DB_ID_GIFT_21_BOUGHT, true);
    } else if (pack == BuyType_BinfenGift) {
        // Besides marking the purchase, this flag is handed to catchChance by getProb and makes
        // creditCoins redraw the wheel after CoinPack3.
        player().binfenGift = 1;
        DBTools::saveToDB(DB_ID_BINFEN_GIFT, true);
    }
    state.giftDialogOpen = false;
    closeGiftDialog(state.currentLayer);
}

}  // namespace tide7
