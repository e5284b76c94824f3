// The calls that the host makes into the game.

#include "Interface.h"
#include "Scene/GameScene/TopLayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/JsonText.h"

namespace tide7 {
namespace {

constexpr int kLoginAwardCoins = 5000;
constexpr const char* kNoAnswer = "-1";

}  // namespace

std::string Interface::callbackPlatformFunction(const std::string& name, const std::string& argument) {
    if (isOneOf(name, {"ShowAdv", "OpenAdv"}) && global().channel == "pelora_dz") {
        const JsonText advert = getJsonRoot(argument);
        const auto record = name == "ShowAdv" ? &ConnectUtil::showAdv : &ConnectUtil::openAdv;
        (ConnectUtil::instance()->*record)(advert["pos"].asInt(), advert["times"].asInt());
        return "";
    }
    if (name == "getPhoneNumber") {
        logInfo("get phone number (hidden)");
        return DBTools::readFromDB(DB_ID_MOBILE, kNoAnswer);
    }

    if (name == "closeMusic") {
        logInfo("closeMusic is true ! ! ! ");
        audio::end();
    } else if (name == "exitGame") {
        global().saveBeforeLeaving();
        Director::instance()->end();
    } else if (!loadingEnded_ && isOneOf(name, {"payCallBack", "submitPay", "upLoginStatus", "sendGoodsInfo"})) {
        hold(name, argument);
    } else if (name == "payCallBack") {
        payCallBack(argument);
    } else if (name == "submitPay") {
        submitPay(argument);
    } else if (name == "upLoginStatus") {
        upLoginStatus(argument);
    } else if (name == "sendGoodsInfo") {
        global().readGoodsInfo();
    }
    return name == "sendGoodsInfo" ? "1" : kNoAnswer;
}

void Interface::hold(const std::string& name, const std::string& argument) {
    if (heldCalls_.empty()) recallHeldPayments();
    heldCalls_.emplace_back(name, argument);
    if (name != "payCallBack") return;

    // The host takes a reported purchase for delivered, and the process may end before loading does.
    std::vector<JsonText> payments;
    for (const auto& [heldName, order] : heldCalls_) {
        if (heldName == name) payments.emplace_back(order);
    }
    DBTools::writeWhole([&] { DBTools::saveToDB(DB_ID_HELD_PAYMENTS, JsonText::array(payments).compact()); });
}

void Interface::recallHeldPayments() {
    for (const JsonText& order : getJsonRoot(DBTools::readFromDB(DB_ID_HELD_PAYMENTS)).items()) {
        heldCalls_.emplace_back("payCallBack", order.asString());
    }
}

void Interface::loadingEnded() {
    if (heldCalls_.empty()) recallHeldPayments();
    loadingEnded_ = true;
    if (heldCalls_.empty()) return;
    DBTools::writeWhole([this] {
        for (const auto& [name, argument] : std::exchange(heldCalls_, {})) callbackPlatformFunction(name, argument);
        DBTools::saveToDB(DB_ID_HELD_PAYMENTS, "");
    });
}

void Interface::upLoginStatus(const std::string& status) {
    Global::s_loginStatus = toInt(status);
    if (Global::s_loginStatus != 1 || global().loginAwarded == 1) return;
    global().loginAwarded = 1;
    DBTools::writeWhole([] {
        DBTools::saveToDB(DB_ID_LOGIN_STATUS, 1);
        TopLayer::addCoinOnce(kLoginAwardCoins);
    });
    showMessage(GameData::getDictStr("loginAwardNotice"));
}

}  // namespace tide7
