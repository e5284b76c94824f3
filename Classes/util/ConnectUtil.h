#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/net/Http.h"
#include "util/actionLogDomain.h"

namespace tide7 {

// The client of the web services. Nothing is sent while `Global::canNetLogic` is off. Each reply is taken
// by its request's tag, and ends as stored state or as a message to a screen.
class ConnectUtil : public Singleton<ConnectUtil> {
public:
    using Method = http::Request::Method;
    using Action_Type = actionLogDomain::Action_Type;
    using Money_Type = actionLogDomain::Money_Type;

    // A usage batch that is this long takes no more records until the collector has accepted it.
    static constexpr int kMaxBatchRecords = 301;
    // The longest reply of a service that is read: five boards of real bulletins. Parsed, even one that is nothing
    // but empty records takes a few hundredths of a second, so that the four replies of the bulletin server, which
    // may come in one frame, hold up no half second. A longer one fails as a transfer does.
    static constexpr std::size_t kMaxReplyBytes = 256 << 10;
    // Pictures that download at once. The others wait their turn, so that many bulletins hold few connections open.
    static constexpr int kMaxDownloads = 4;

    // Who names the pictures of bulletins.
    enum class PictureSource { GameBulletins, MenuBulletins, ActivitySwitch, Count };

    ConnectUtil();

    // `path` is on the community server.
    void connectToHttp(const std::string& path, const std::string& tag);
    void qzConnectToHttp(const std::string& url, const std::string& body, const std::string& tag,
                         Method type = Method::Post);
    // Downloads a picture into the writable folder, after those that are on their way. Once more while it is on its
    // way does nothing.
    void getNoticeImage(const std::string& fileName, const std::string& url);
    // A source has answered with the pictures that it names now. Once each has answered, the pictures that none of
    // them names are removed.
    void picturesNamedBy(PictureSource source);

    void requestServerTime();
    void getGameNotice() { getNotice("1", "", "getNotice"); }
    void getMenuNotice() { getNotice("0", "", "getMenuNotice"); }
    void getGameLayerNotice() { getNotice("4", "getGameRollNotice", "getGameRollNotice"); }
    void getShopLayerNotice() { getNotice("4", "getShopRollNotice", "getShopRollNotice"); }
    void getNotice(const std::string& type, const std::string& pageFlag, const std::string& tag);

    // The world fight. "wfSwitch": which rankings are open.
    void requestActivitySwitch();
    // "checkRegister": whether this device has a registered player.
    void requestCheckRegister();
    // "register", signed. The two texts wait as `GameData::pendingMobile` and `pendingNick` for the reply.
    // False when requests are switched off, so that no reply will come.
    bool requestRegister(const std::string& mobile, const std::string& nick);

    // 1 asks the host to remind the player when the free coins are topped up; 0 clears the reminder.
    static void postSysAddTime(int flag);

    // The usage log. Queues one record, then posts the batch unless `saveOnly` or there is no network.
    void sendActionLogMsg(Action_Type type, bool saveOnly = false);
    void sendActionLog_payComplete(int id, const std::string& payType, Money_Type money, const std::string& price,
                                   int count);
    void sendActionLog_payChoose(int payId, Money_Type money, const std::string& product);
    void sendActionLog_payButtonClick(int payId, Money_Type money, const std::string& product, int amount);
    void sendActionLog_acceptTask(int taskId);
    void sendActionLog_completeTask(int taskId);
    void sendActionLog_achieveGot(int achieveId);
    void sendActionLog_petGot(int petType);
    void sendActionLog_petUplevel(int petType, int level);
    void sendActionLog_petActive(int petType, int skillStep);
    void sendActionLog_useItem(int itemType);
    // A position outside 1 to 9 is ignored.
    void showAdv(int position, int times) { logAdvert(actionLogDomain::Action_Type_ShowAdv, position, times); }
    void openAdv(int position, int times) { logAdvert(actionLogDomain::Action_Type_OpenAdv, position, times); }
    void setOpenShopTiem();
    int getSendMsgOId();
    // Saves the batch together with its count.
    void saveJsonStr();

    void httpReqFinished(const http::Response& response);
    void noticeImageReqFinished(const http::Response& response);
    // Accepts `serverTime` as the player's clock and lets the sign-in calendar look at it.
    void updateNowTime();

    // The order number of the last record, the unsent batch and its length: rows 1000 to 1002.
    int msgOrderId = 0;
    std::string jsonStr;
    int jsonCount = 0;
    actionLogDomain logDomain;
    // In milliseconds; -1 after an empty reply.
    std::int64_t serverTime = 0;

private:
    void logPurchase(Action_Type type, int id, Money_Type money, const std::string& product, int count);
    void logSubject(Action_Type type, int subject, int amount = 0);
    void logAdvert(Action_Type type, int position, int times);
    void postBatch();
    void takeBatchReply(bool accepted);
    void takeServerTime(const std::string& body);
    void takeFailure(const std::string& tag);
    void startDownloads();

    // The head of the batch that is on its way to the collector. One post is out at a time.
    std::size_t postedBytes_ = 0;
    int postedCount_ = 0;
    bool postWaiting_ = false;

    // Names and addresses of the pictures that wait for their turn; the names of those and of those downloading.
    std::deque<std::pair<std::string, std::string>> waitingPictures_;
    std::set<std::string> picturesOnTheirWay_;
    int downloading_ = 0;
    std::bitset<static_cast<std::size_t>(PictureSource::Count)> pictureSourcesHeard_;
};

}  // namespace tide7
