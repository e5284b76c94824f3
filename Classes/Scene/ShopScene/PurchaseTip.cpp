/*
 * Finds the paid row in the catalogue by pay number and id, puts the received count into its tip
 * and wraps the words in a message dialog.
 */
#include "Scene/ShopScene/PurchaseTip.h"

#include "Scene/ShopScene/ShopManager.h"
#include "Scene/TipScene/TipLayer.h"
#include "engine/core/Log.h"
#include "util/GameTypes.h"
#include "util/Message.h"
#include "util/Text.h"

namespace tide7 {

std::string purchaseText(const Message& result) {
    const shopDomain* row = ShopManager::instance()->getPaidShopDomain(result.getPayNum(), result.getPayId());
    if (!row || row->tip.empty()) return {};
    logInfo("pay callback shopLayer add tip");
    return formatText(row->tip, result.getCount());
}

Node* createPurchaseTip(const Message& result) {
    // Cannons get no dialog here, even if their row has a tip.
    if (result.getPayNum() == PayNum_Cannon) return nullptr;
    const std::string text = purchaseText(result);
    return text.empty() ? nullptr : TipLayer::createLayer(TIP_TYPE_MESSAGE, true, 0, text);
}

}  // namespace tide7
