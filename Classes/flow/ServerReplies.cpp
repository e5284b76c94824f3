// What the replies of the web services do. A reply may come after its screen has gone, so screens are reached
// only through their queues and the weak pointers of `Global`.

#include <utility>

#include "Scene/DailyScene/DailyManager.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/MapScene/MapLayer.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/JsonText.h"
#include "util/MessageQueue.h"
#include "util/ResourceUtil.h"
#include "util/ServerHours.h"
#include "util/WebAddress.h"

namespace tide7 {
namespace {

// Whether this run has asked the community server who the player is.
bool playerLookedUp = false;

std::string withoutBlanks(const std::string& body) {
    constexpr const char* kBlanks = " \t\r\n";
    const std::size_t first = body.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : body.substr(first, body.find_last_not_of(kBlanks) + 1 - first);
}

// The registration form can be opened in a battle and on the map.
void tellRegistrant(msgType_ news) {
    (global().topLayer ? queues::hud : queues::map)->post(news);
}

void keepPlayer(const std::string& mobile, const std::string& nick) {
    player().mobile = mobile;
    player().nick = nick;
    DBTools::saveToDB(DB_ID_MOBILE, mobile);
}

void takeGameNotices(const std::string& body) {
    player().gameNoticeJson = body;
    if (player().getNoticeList()) ConnectUtil::instance()->picturesNamedBy(ConnectUtil::PictureSource::GameBulletins);
}

void takeMenuNotices(const std::string& body) {
    player().menuNoticeJson = body;
    if (player().getMenuNoticeList()) {
        ConnectUtil::instance()->picturesNamedBy(ConnectUtil::PictureSource::MenuBulletins);
    }
}

void takeRollWords(const std::string& body, std::map<int, std::string>& words) {
    player().rollNoticeJson = body;
    int index = 0;
    for (const JsonText& word : JsonText::parse(body).items()) words.emplace(index++, word.asString());
}

void takeCheckRegister(const std::string& body) {
    logInfo("获取是否用户已经注册过");
    const JsonText reply = JsonText::parse(body);
    if (!reply.isObject()) return logWarning("Json::Reader Parse error! tag:tag_httpReq_wf_checkRegister");
    const bool registered = reply["status"].asString() == "1";
    if (registered) {
        keepPlayer(reply["mobile"].asString(), reply["nick"].asString());
        player().wfRank = reply["rank"].asString();
        player().wfServerScore = reply["score"].asInt();
        player().appDomain.setUserid(reply["id"].asString());
        // A battle entered straight from the main menu never sees the ring, which would say so on its queue.
        global().registerStatusShowNotice(false);
    }
    queues::map->post(registered ? msgType_Registered : msgType_NotRegistered);
}

void takeRegistration(const std::string& body) {
    if (global().mapLayer) global().mapLayer->removeChildByTag(kTagWaiting);
    const std::string verdict = withoutBlanks(body);
    if (verdict == "1") return tellRegistrant(msgType_RegPhoneIllegal);
    if (verdict == "2") return tellRegistrant(msgType_RegNickUsed);
    if (verdict == "3") return tellRegistrant(msgType_RegPhoneUsed);
    if (verdict != "0") return tellRegistrant(msgType_RegUnknownError);

    keepPlayer(player().pendingMobile, player().pendingNick);
    global().registerStatusShowNotice(true);
    ConnectUtil::instance()->sendActionLogMsg(actionLogDomain::Action_Type_RegisterSuccess);
    global().postWFScore("postScore_noMsg");
}

void takePostedScore(const std::string& body) {
    const JsonText reply = JsonText::parse(body);
    if (!reply.isObject()) {
        logWarning("Json::Reader Parse error! tag_httpReq_wf_postScore");
        queues::hud->post(msgType_PostScoreFailed);
        return;
    }
    logInfo("===============================post score is——res %d", reply["score"].asInt());
    if (global().wfStatus == "1") {
        player().wfServerScore = reply["score"].asInt();
    } else if (global().limitStatus == "1") {
        player().limitScore = reply["score"].asInt();
    }
    player().wfRank = reply["rank"].asString();
    queues::hud->post(msgType_PostScoreOk);
}

// The server's picture for the limited ranking, or the game's own until that has arrived.
void chooseLimitPicture() {
    Global& state = global();
    const std::string name = noticeImageName(state.limitAdImage);
    state.limitAdImagePath = noticeImagePath(state.limitAdImage);
    if (!name.empty() && files::exists(state.limitAdImagePath)) return;
    state.limitAdImagePath = ResourceUtil::getImagePath("images/Scene/TipScene/", "battleInfo/content.png", true);
    if (name.empty()) return;
    logInfo("%s", name.c_str());
    ConnectUtil::instance()->getNoticeImage(name, state.limitAdImage);
}

void takeActivitySwitch(const std::string& body) {
    static constexpr std::pair<const char*, std::string Global::*> kSwitches[] = {
        {"status", &Global::wfStatus},           {"isRankShow", &Global::isRankShow},
        {"rankUrl", &Global::rankUrl},           {"detailUrl", &Global::detailUrl},
        {"limitStatus", &Global::limitStatus},   {"isLimitRankShow", &Global::isLimitRankShow},
        {"limitRankUrl", &Global::limitRankUrl}, {"limitDetailUrl", &Global::limitDetailUrl},
        {"limitAdImage", &Global::limitAdImage},
    };
    const JsonText reply = JsonText::parse(body);
    if (!reply.isObject()) return logWarning("Json::Reader Parse error! tag_httpReq_wf_postScore");
    Global& state = global();
    for (const auto& [key, field] : kSwitches) state.*field = reply[key].asString();
    logInfo("===============================switch status is——res %s", state.wfStatus.c_str());
    state.rankingClosed = state.wfStatus != "1" && state.limitStatus != "1";
    chooseLimitPicture();
    ConnectUtil::instance()->picturesNamedBy(ConnectUtil::PictureSource::ActivitySwitch);
    // The main menu's continue button leads past the ring into a battle that offers the world fight, so the first
    // open ranking of a run asks at once whether the player is registered. Only now can the question name it.
    if (!state.rankingClosed && !std::exchange(playerLookedUp, true)) ConnectUtil::instance()->requestCheckRegister();
}

}  // namespace

void ConnectUtil::httpReqFinished(const http::Response& response) {
    static constexpr std::pair<std::string_view, void (*)(const std::string& body)> kTakers[] = {
        {"getserverTime", [](const std::string& body) { instance()->takeServerTime(withoutBlanks(body)); }},
        {"sendActionLog", [](const std::string& body) { instance()->takeBatchReply(body == "ok"); }},
        {"getNotice", takeGameNotices},
        {"getMenuNotice", takeMenuNotices},
        {"getGameRollNotice", [](const std::string& body) { takeRollWords(body, Global::s_gameRollWordMap); }},
        {"getShopRollNotice", [](const std::string& body) { takeRollWords(body, Global::s_shopRollWordMap); }},
        {"checkRegister", takeCheckRegister},
        {"register", takeRegistration},
        {"postScore", takePostedScore},
        {"wfSwitch", takeActivitySwitch},
    };
    const char* tag = response.tag.c_str();
    if (!response.tag.empty()) logInfo("%s completed", tag);
    logInfo("response code: HTTP Status Code: %ld, tag = %s", response.status, tag);
    if (!response.succeeded) {
        takeFailure(response.tag);
        logInfo("response failed");
        return logInfo("error buffer:%s", response.error.c_str());
    }
    // A body may hold the player's phone number.
    logDebug(" response buffer:(%zu bytes) ", response.body.size());
    logDebug("Tag::::::::%s", tag);
    for (const auto& [taken, take] : kTakers) {
        if (response.tag == taken) return take(response.body);
    }
}

void ConnectUtil::takeFailure(const std::string& tag) {
    if (tag == "postScore") queues::hud->post(msgType_PostScoreFailed);
    if (tag == "register") tellRegistrant(msgType_RegRequestFailed);
    if (tag == "getserverTime") global().serverTimePending = false;
    if (tag == "sendActionLog") takeBatchReply(false);
}

void ConnectUtil::takeServerTime(const std::string& body) {
    // The server has no time to give. The request stays pending, so it is not asked again in this run.
    if (body.empty()) {
        serverTime = -1;
        return;
    }
    // "-1" says the same, though as an answer, which lets the online awards go on. A time that no clock shows is no
    // answer: kept, it would put every later day before the last sign-in.
    if (body != "-1" && !(isDecimal(body) && isPossibleTime(toInt64(body)))) return takeFailure("getserverTime");
    serverTime = toInt64(body);
    logInfo("%s", body.c_str());
    TopLayer::s_isOnlineReward = true;
    updateNowTime();
}

void ConnectUtil::updateNowTime() {
    if (serverTime == -1) return logWarning("get server time failed!");
    player().serverTime = serverTime;
    DBTools::saveToDB(DB_ID_SERVER_TIME, serverTime);
    DailyManager::instance()->dailyLogic();
    global().serverTimePending = false;
}

}  // namespace tide7
