#include "Scene/ShopScene/PurchaseTip.h"

#include "Scene/ShopScene/ShopManager.h"
#include "Scene/TipScene/TipLayer.h"
#include "engine/core/Log.h"
#include "util/GameTypes.h"
#include "util/Message.h"
#include "util/Text.h"

namespace tide7 {
namespace {

const shopDomain* paidRow(const Message& result) {
    ShopManager& shop = *ShopManager::instance();
    switch (result.getPayNum()) {
        case PayNum_Gift: return ShopManager::getShopDomainByValue(shop.giftMap, result.getPayId());
        case PayNum_Coin: return ShopManager::getShopDomainByValue(shop.coinMap, result.getPayId());
        case PayNum_Diamond: return ShopManager::getShopDomainByValue(shop.diamondMap, result.getPayId());
        default: return nullptr;
    }
}

}  // namespace

Node* createPurchaseTip(const Message& result) {
    const shopDomain* row = paidRow(result);
    if (!row || row->tip.empty()) return nullptr;
    logInfo("pay callback shopLayer add tip");
    return TipLayer::createLayer(TIP_TYPE_MESSAGE, true, 0, formatText(row->tip, result.getCount()));
}

}  // namespace tide7
