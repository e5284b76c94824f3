// Redeeming a gift code. The server alone decides whether a code is good.

#include <algorithm>

#include "Interface.h"
#include "Scene/GameScene/TopLayer.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameTools.h"
#include "util/JsonText.h"
#include "util/Text.h"
#include "util/WebAddress.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr int kConnectSeconds = 5;
constexpr int kLevelProp = 56;

struct Gift {
    int propId;
    // Its text may take the count.
    const char* textKey;
    void (*credit)(int count);
    // Whether the count is an amount to credit. The packs ignore it.
    bool isAmount = false;
};

constexpr Gift kGifts[] = {
    {53, "active_get_tip_festivalgift", [](int) { GameTools::award_YimaoGift(); }},
    {54, "active_get_tip_coin", [](int count) { TopLayer::addCoinOnce(count); }, true},
    {55, "active_get_tip_diamond", [](int count) { TopLayer::addDiamondOnce(count); }, true},
    {kLevelProp, "active_get_tip_level", [](int level) { TopLayer::addLevelByCode(level); }},
    {57, "active_get_tip_binfengift", [](int) { GameTools::award_BinfenGift(); }},
    {58, "active_get_tip_chaozhigift", [](int) { GameTools::award_ChaozhiGfit(); }},
    {71, "active_get_tip_yimaogift", [](int) { GameTools::award_YimaoGift(); }},
    {126, "active_get_tip_smallgift", [](int) { GameTools::award_GiftByType(BuyType_SmallGift); }},
    {127, "active_get_tip_midgift", [](int) { GameTools::award_GiftByType(BuyType_MidGift); }},
    {128, "active_get_tip_biggift", [](int) { GameTools::award_GiftByType(BuyType_BigGift); }},
    {129, "active_get_tip_yanggift", [](int) { GameTools::award_GiftByType(BuyType_GoatYearGift); }},
    {130, "active_get_tip_firstgift", [](int) { GameTools::award_GiftByType(BuyType_FirstPayGift); }},
};

// A real reply names each kind of gift once. One that names a kind again is folded into one gift of the kind, so
// that no reply opens more dialogs than the game has kinds of gift: amounts add up, the last level holds, and a pack
// is given once.
struct Folded {
    const Gift* gift;
    int count;
};

std::vector<Folded> foldedGifts(const JsonText& props) {
    std::vector<Folded> gifts;
    for (int index = 0; index < props.size(); ++index) {
        const JsonText prop = props[index];
        const Gift* gift = std::ranges::find(kGifts, prop["prop_id"].asInt(), &Gift::propId);
        if (gift == std::end(kGifts)) continue;
        int count = prop["prop_count"].asInt();
        if (gift->propId == kLevelProp) count = std::clamp(count, 1, kMaxPlayerLevel);
        // A gift takes nothing away.
        if (gift->isAmount && count < 0) continue;
        const auto named = std::ranges::find(gifts, gift, &Folded::gift);
        if (named == gifts.end()) {
            gifts.push_back({gift, count});
        } else {
            named->count = gift->isAmount ? saturateToInt(std::int64_t{named->count} + count) : count;
        }
    }
    return gifts;
}

void creditGifts(const JsonText& props) {
    const std::vector<Folded> gifts = foldedGifts(props);
    DBTools::writeWhole([&] {
        for (const auto& [gift, count] : gifts) gift->credit(count);
    });
    for (const auto& [gift, count] : gifts) {
        Interface::showDialog(dictText("activecode"), dictText(gift->textKey, count), dictText("close"));
    }
}

const char* refusalText(const std::string& returnCode) {
    if (returnCode == "0002") return isChinese() ? "活动码已被使用!" : "Code has been used!";
    if (!isChinese()) return "Invalid Code!";
    return returnCode == "0003" ? "活动码不存在!" : "活动码无效!";
}

}  // namespace

void GameTools::sendCodeToServer(const std::string& code) {
    const std::string gameId = Interface::callPlatformFunction("getGameId");
    http::send({.url = Servers::current().giftCode + "g1/redeem",
                .body = Interface::createInterfaceJson({{"appid", gameId}, {"inviteCode", code}}),
                .headers = {"Content-Type:application/json;charset=utf-8"},
                .connectTimeoutSeconds = kConnectSeconds,
                .maxBodyBytes = ConnectUtil::kMaxReplyBytes},
               &GameTools::onHttpRequestCompleted);
}

void GameTools::onHttpRequestCompleted(const http::Response& response) {
    if (!response.succeeded) {
        logInfo("response failed");
        return logInfo("error buffer: %s", response.error.c_str());
    }
    // A reply may quote the code, so only its length is logged.
    logInfo("response code: %ld", response.status);
    const JsonText reply = JsonText::parse(response.body);
    if (reply.isNull()) {
        logWarning("Error parser in JSON String : (%zu bytes) ", response.body.size());
        return Interface::showMessage(isChinese() ? "网络连接失败!" : "Network Error!");
    }
    if (reply["rtnCode"].isNull()) return;
    const std::string returnCode = reply["rtnCode"].asString();
    if (returnCode == "0000") return creditGifts(reply["props"]);
    Interface::showMessage(refusalText(returnCode));
}

}  // namespace tide7
