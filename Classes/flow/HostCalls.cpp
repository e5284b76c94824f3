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

// The answer is text: empty for a recorded advert, the stored number for getPhoneNumber, "1" for
// sendGoodsInfo even when it is only held, and "-1" for the rest, unknown names included.
std::string Interface::callbackPlatformFunction(const std::string& name, const std::string& argument) {
    // On other channels the two advert names match nothing further down and end in "-1".
    if (isOneOf(name, {"ShowAdv", "OpenAdv"}) && global().channel == "pelora_dz") {
        const JsonText advert = getJsonRoot(argument);
        // Both recorders take the same two numbers, so only the member to call depends on the
        // name.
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
        // Saving comes first, while the game's state is still whole.
        global().saveBeforeLeaving();
        Director::instance()->end();
    } else if (!loadingEnded_ && isOneOf(name, {"payCallBack", "submitPay", "upLoginStatus", "sendGoodsInfo"})) {
        // These wait until loading ends. serveHeldCalls then sends the ones that are not payments
        // through this function again, and with loadingEnded_ set they reach their own branches
        // below.
        hold(name, argument);
    } else if (name == "payCallBack") {
        // Into the store before it is credited, after any held before it, or beside it while the store refuses.
        hold(name, argument);
        serveHeldCalls();
    } else if (name == "submitPay") {
        submitPay(argument);
    } else if (name == "upLoginStatus") {
        upLoginStatus(argument);
    } else if (name == "sendGoodsInfo") {
        global().readGoodsInfo();
    }
    return name == "sendGoodsInfo" ? "1" : kNoAnswer;
}

void Interface::upLoginStatus(const std::string& status) {
    Global::s_loginStatus = toInt(status);
    // The status is noted on each report, but only a 1 earns coins, and loginAwarded lets that
    // happen once.
    if (Global::s_loginStatus != 1 || global().loginAwarded == 1) return;
    global().loginAwarded = 1;
    // One write for both, so that the login mark and the 5000 coins are kept together.
    DBTools::writeWhole([] {
        DBTools::saveToDB(DB_ID_LOGIN_STATUS, 1);
        TopLayer::addCoinUncounted(kLoginAwardCoins);
    });
    showMessage(GameData::getDictStr("loginAwardNotice"));
}

}  // namespace tide7
