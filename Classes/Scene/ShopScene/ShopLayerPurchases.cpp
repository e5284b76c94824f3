// What the buttons of the shop's shelves do.

#include <algorithm>

#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/PetScene/PetManager.h"
#include "Scene/ServiceScene/ServiceLayer.h"
#include "Scene/ShopScene/PurchaseTip.h"
#include "Scene/ShopScene/ShopLayer.h"
#include "Scene/TipScene/TipLayer.h"
#include "engine/core/Log.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameMusic.h"
#include "util/Global.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

using enum ShelfAction;
using enum actionLogDomain::Money_Type;

constexpr int kZPointsShort = 100;

// How each sheet is sold. Choosing a coin or diamond pack is buying it.
constexpr std::pair<ShopSheet, ShelfAction> kTrades[] = {
    {ShopSheet_Coin, Select},  {ShopSheet_Diamond, Select}, {ShopSheet_Prop, Select},  {ShopSheet_Prop, Diamonds},
    {ShopSheet_Fish, Select},  {ShopSheet_Fish, Diamonds},  {ShopSheet_Fish, Coins},   {ShopSheet_Cannon, Select},
    {ShopSheet_Cannon, Money}, {ShopSheet_Pet, Select},     {ShopSheet_Pet, Diamonds}, {ShopSheet_Pet, AchievePoints},
};

// Only asks the host and logs the choice. Nothing is granted or deducted here, because the outcome
// arrives later and is shown by showPayResult.
void startPayment(const shopDomain& row) {
    ShopManager::startPay(row);
    ConnectUtil::instance()->sendActionLog_payChoose(row.value, Money_Type_RealMoney, row.price);
    ConnectUtil::instance()->sendActionLog_payButtonClick(row.value, Money_Type_RealMoney, row.price, row.count);
}

// Reached only through buy, so the row is a prop, a fish or a pet, and row.value is read
// accordingly: as a fish kind, a pet type or an award type.
void grant(const shopDomain& row, ShelfAction currency) {
    if (row.kind == ShopSheet_Fish) {
        global().getAward(AwardType_UnlockFish, row.value);
    } else if (row.kind == ShopSheet_Pet) {
        // The flag is true only for a pet paid for with achievement points. As buy deducts no
        // points, this is what marks them as spent.
        PetManager::instance()->insertPet(static_cast<PetType>(row.value), currency == AchievePoints);
        global().comeoutPetAfterBuy(static_cast<PetType>(row.value));
    } else if (row.value == kSuperPack) {
        // The super pack gives one of each of these five props; row.count plays no part in it.
        for (const AwardType prop :
             {AwardType_SeaHorse, AwardType_Star, AwardType_Conch, AwardType_Clock, AwardType_Bait}) {
            global().getAward(prop, 1);
        }
    } else {
        global().getAward(static_cast<AwardType>(row.value), row.count);
    }
}

struct Price {
    actionLogDomain::Money_Type money;
    int amount;
};

// Whatever is neither Coins nor Diamonds is priced in achievement points, so Select and Money must
// not be passed in.
Price priceOf(const shopDomain& row, ShelfAction currency) {
    if (currency == Coins) return {Money_Type_Coin, row.coinPrice};
    if (currency == Diamonds) return {Money_Type_Diamond, row.diamondPrice};
    return {Money_Type_AchievePoint, row.achievePrice};
}

}  // namespace

int ShopLayer::getExchangedAchievepoint() {
    return PetManager::instance()->getExchangedAchievepoint();
}

// Only fish and pets can be owned. A prop always answers false and can be bought again and again.
bool ShopLayer::isOwned(const shopDomain& row) {
    if (row.kind == ShopSheet_Fish) return FishSelectManager::instance()->isBuy(row.value);
    return row.kind == ShopSheet_Pet && PetManager::instance()->isOwnPetByType(static_cast<PetType>(row.value));
}

// Handles the taps of both the select and the buy buttons. The sender's tag alone tells which row
// and which action are meant.
void ShopLayer::shopFunc(MenuItem* sender) {
    const auto [id, kind, action] = ShelfTag(sender->tag());
    // A pair that is not listed ends here. A prop tagged with Coins, for example, buys nothing, as
    // props are listed with Select and Diamonds only.
    if (std::ranges::count(kTrades, std::pair(kind, action)) == 0) return;
    const shopDomain* row = ShopManager::getShopDomainById(ShopManager::instance()->sheetOf(kind), id);
    if (!row) return;

    GameMusic::playEffect(action == Select ? MUSIC_EFT_ID_BTN_BUBBLE : MUSIC_EFT_ID_BTN_NORMAL);
    if (action == Select) markItem(kind, sender);
    // This test has to come before the one for Select: choosing a coin pack pays for it, while
    // choosing a cannon pack only describes it and its Money button pays.
    if (action == Money || kind == ShopSheet_Coin || kind == ShopSheet_Diamond) {
        startPayment(*row);
    } else if (action == Select) {
        describe(*row);
    } else {
        // Ownership is asked first because canAfford opens a dialog when it refuses, and an owner
        // should not be told that funds are short.
        if (!isOwned(*row) && canAfford(*row, action)) buy(*row, action);
        // Runs even when nothing was bought, so an offer still on show for something already owned
        // goes away too.
        hideOwnedOffers();
    }
}

// More than a query: a refusal also opens the dialog or tip for the currency that is short. Having
// exactly the price is enough, so 50 diamonds pay for a price of 50.
bool ShopLayer::canAfford(const shopDomain& row, ShelfAction currency) {
    const int price = priceOf(row, currency).amount;
    if (currency == Coins && !TopLayer::canSpendCoins(price)) {
        global().dialogWhenAbsenceCoin(this, false);
    } else if (currency == Diamonds && player().diamondCount < price) {
        global().dialogWhenAbsenceDiamond(this, price);
    } else if (currency == AchievePoints && getRemainAchievepoint() < price) {
        addChild(TipLayer::createLayer(TIP_TYPE_LACK_GOTO, true, TipLayer::Lack_Achieve), kZPointsShort);
    } else {
        return true;
    }
    return false;
}

// Relies on shopFunc having checked ownership and funds, and tests neither again.
void ShopLayer::buy(const shopDomain& row, ShelfAction currency) {
    const Price price = priceOf(row, currency);
    // Points are not taken: what is left of them follows from the pets that they bought.
    DBTools::writeWhole([&] {
        if (currency == Coins) TopLayer::addCoinOnce(-price.amount);
        if (currency == Diamonds) TopLayer::addDiamondOnce(-price.amount);
        grant(row, currency);
    });
    // Comes after the write, so that the balances shown already have the price taken off.
    showBalances();
    addChild(TipLayer::createLayer(TIP_TYPE_MESSAGE, true, 0, formatText(row.tip, row.count)));
    ConnectUtil::instance()->sendActionLog_payComplete(row.id, "", price.money, toString(price.amount), row.count);
}

// Reports a money payment and refreshes the shop; it credits nothing itself. With an empty text no
// message appears, but the steps below still run.
void ShopLayer::showPayResult(const Message& result) {
    logInfo("%d,%d,%ld", result.getPayId(), result.getPayNum(), static_cast<long>(result.getCount()));
    if (const std::string text = purchaseText(result); !text.empty()) {
        if (isChinese()) {
            addChild(ServiceLayer::createLayer(ServiceType_PaySuccess, text, 0));
        } else {
            addChild(TipLayer::createLayer(TIP_TYPE_MESSAGE, true, 0, text));
        }
    }
    removeChildByTag(kTagGiftDialog);
    totalAchievePoint = AchieveManager::instance()->getTotalCompleteAchievePoint();
    // A pack may have brought a fish or a pet.
    hideOwnedOffers();
}

}  // namespace tide7
