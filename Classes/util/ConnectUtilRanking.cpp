// The requests of the world fight. A signature is the MD5 of the plain values, in an order of the server's.

#include "Interface.h"
#include "util/ConnectUtil.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/MD5.h"
#include "util/Text.h"
#include "util/WebAddress.h"

namespace tide7 {
namespace {

// Who is asking, in the host's words.
struct Sender {
    // Each Sender asks the host afresh. A request therefore makes one and takes both its signature
    // and its parameters from it, so that the two agree.
    std::string device = Interface::deviceKey();
    std::string gameId = Interface::callPlatformFunction("getGameId");
    std::string channel = Interface::callPlatformFunction("getChannel");
    std::string version = Interface::callPlatformFunction("getVersionNumber");
    std::string apkSign = Interface::callPlatformFunction("getApkSign");
    std::string language = player().appDomain.getLanguage();
};

// The normal ranking goes before the limited one. Empty when neither is open.
std::string openRanking() {
    // With both states at "1" the result is "worldFight"; the limited ranking gets its turn only
    // when the normal one is not open. The returned words are sent to the server as the flag, and
    // postWFScore compares against "limitStatus", so a change here must be made there too.
    if (global().wfStatus == "1") return "worldFight";
    return global().limitStatus == "1" ? "limitStatus" : "";
}

// The player's holdings, by which the server judges whether a score is believable.
std::string checkData() {
    const GameData& user = player();
    const std::string holdings = Interface::createInterfaceJson({{"baitCount", toString(user.baitCount)},
                                                                 {"clockCount", toString(user.clockCount)},
                                                                 {"conch", toString(user.conch)},
                                                                 {"diamondCount", toString(user.diamondCount)},
                                                                 {"goldCount", toString(user.goldCount)},
                                                                 {"seaHorseCount", toString(user.seaHorseCount)},
                                                                 {"starCount", toString(user.starCount)}});
    // The trimmed text is what postWFScore both signs and sends.
    return GameTools::trimSpace(holdings);
}

}  // namespace

void ConnectUtil::requestActivitySwitch() {
    // This address already ends in a question mark, while the one in getNotice has none, so
    // withQuery is given both forms.
    const std::string url = withQuery(Servers::current().bulletin + "apiv1/activitySwitch?",
                                      {{"appid", Interface::callPlatformFunction("getGameId")},
                                       {"platform", player().appDomain.getPlatform()},
                                       {"channel", Interface::callPlatformFunction("getChannel")},
                                       {"version", Interface::callPlatformFunction("getVersionNumber")},
                                       {"mobile", player().mobile}});
    // The bulletin server answers this, so the full address is passed on; connectToHttp would put
    // the community server in front.
    qzConnectToHttp(url, "", "wfSwitch");
}

void ConnectUtil::requestCheckRegister() {
    const Sender from;
    const std::string path =
        withQuery("apiv1/community/gameUser?action_checkUser",
                  {{"imei", from.device}, {"appid", from.gameId}, {"channel", from.channel}, {"flag", openRanking()}});
    connectToHttp(path, "checkRegister");
}

bool ConnectUtil::requestRegister(const std::string& mobile, const std::string& nick) {
    const Sender from;
    // The order of the parts decides the digest, so it must not follow the order of the parameters
    // below. The channel is the one in global(), not the one in Sender, both here and in the
    // query; changing only one of them would make the signature disagree with what is sent.
    const MD5 sign(from.device + from.gameId + mobile + from.language + from.apkSign + global().channel + from.version);
    const std::string path = withQuery("apiv1/community/gameUser?action_register", {{"imei", from.device},
                                                                                    {"appid", from.gameId},
                                                                                    {"mobile", mobile},
                                                                                    {"nick", nick},
                                                                                    {"channel", global().channel},
                                                                                    {"language", from.language},
                                                                                    {"version", from.version},
                                                                                    {"appSign", from.apkSign},
                                                                                    {"sign", sign.hexdigest()},
                                                                                    {"flag", openRanking()}});
    connectToHttp(path, "register");
    // The reply is matched to these later, as only the tag comes back with it. They are stored
    // whether or not the request went out.
    player().pendingMobile = mobile;
    player().pendingNick = nick;
    // connectToHttp returns nothing, so the same switch that send checks is read here to tell the
    // caller whether to wait for a reply.
    return global().canNetLogic;
}

// Posts the player's score to whichever ranking is open. It is a member of Global but is defined
// here to share Sender, openRanking and checkData with the other signed request. The caller
// chooses the tag, and with it how the reply is handled.
void Global::postWFScore(const std::string& tag) {
    const std::string ranking = openRanking();
    // Leaves before the host is asked anything. No request is made in this case, so no reply comes
    // for the tag either.
    if (rankingClosed || ranking.empty()) return;

    // This one choice settles both the score and the action, so that a limited score cannot reach
    // the normal ranking's action.
    const bool limited = ranking == "limitStatus";
    const Sender from;
    const GameData& user = player();
    const std::string& userId = user.appDomain.getUserid();
    // Turned into text once, because the signature and the dataValue parameter must hold the same
    // characters. The limited ranking counts offlinePkDiamonds, the normal one dataValue.
    const std::string score = toString(limited ? user.offlinePkDiamonds : user.dataValue);
    // Taken once for the same reason: a second call could see other balances, and the signature
    // would no longer fit checkData.
    const std::string holdings = checkData();
    // Every part signed here is also sent below, so that the digest can be worked out again from
    // the query. A new signed value needs its place in both lists. Unlike in requestRegister, the
    // channel comes from Sender in both.
    const MD5 sign(userId + from.gameId + user.mobile + from.device + from.language + from.channel + score +
                   from.apkSign + from.version + holdings);
    const std::string action = limited ? "action_postLimit" : "action_post";
    const std::string path = withQuery("apiv1/community/gameRank?" + action, {{"userId", userId},
                                                                              {"imei", from.device},
                                                                              {"appId", from.gameId},
                                                                              {"mobile", user.mobile},
                                                                              {"nick", user.nick},
                                                                              {"channel", from.channel},
                                                                              {"language", from.language},
                                                                              {"version", from.version},
                                                                              {"appSign", from.apkSign},
                                                                              {"sign", sign.hexdigest()},
                                                                              {"dataValue", score},
                                                                              {"checkData", holdings},
                                                                              {"flag", ranking}});
    // The path begins without a server, which connectToHttp puts in front.
    ConnectUtil::instance()->connectToHttp(path, tag);
}

}  // namespace tide7
