/*
 * Sends requests to the web services and runs the download queue for bulletin pictures. Everything
 * passes through send, which drops a request while the network logic is off and otherwise leads
 * the reply back to a member function of the singleton. The tag given with a request returns in
 * its reply; for pictures it is the file name. A picture moves from the waiting list to a download
 * and then to storage, and each finished download starts the next.
 */
#include "util/ConnectUtil.h"

#include "Interface.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/NoticePictures.h"
#include "util/Text.h"
#include "util/WebAddress.h"

namespace tide7 {
namespace {

constexpr int kConnectSeconds = 5;
constexpr int kReadSeconds = 10;
constexpr int kImageSeconds = 120;

using ReplyHandler = void (ConnectUtil::*)(const http::Response&);

// False when requests are off, so that no reply will come.
bool send(const http::Request& request, ReplyHandler handler) {
    if (!global().canNetLogic) return false;
    // Without the query, which may hold a phone number, the device's id and a signature.
    logInfo("+++++++++++++++++++++++++++++++++++++++++当前url is %s",
            request.url.substr(0, request.url.find('?')).c_str());
    http::send(request, [handler](const http::Response& reply) { (ConnectUtil::instance()->*handler)(reply); });
    return true;
}

// The pictures that the bulletins and the limited ranking name now.
std::set<std::string> servedPictures() {
    // A set, so a picture named by several bulletins counts once.
    std::set<std::string> names{noticeImageName(global().limitAdImage)};
    for (const auto* notices : {&player().gameNotices, &player().menuNotices}) {
        for (const NoticeDomain& notice : *notices) names.insert(noticeImageName(notice.bulltinImage));
    }
    return names;
}

}  // namespace

ConnectUtil::ConnectUtil() {
    logDomain.init();
}

void ConnectUtil::connectToHttp(const std::string& path, const std::string& tag) {
    qzConnectToHttp(Servers::current().community + path, "", tag);
}

void ConnectUtil::qzConnectToHttp(const std::string& url, const std::string& body, const std::string& tag,
                                  Method type) {
    // The result of send is dropped here, so a caller that must know whether a reply will come has
    // to look at canNetLogic itself.
    send({type, url, body, {}, tag, kConnectSeconds, kReadSeconds, kMaxReplyBytes}, &ConnectUtil::httpReqFinished);
}

void ConnectUtil::getNoticeImage(const std::string& fileName, const std::string& url) {
    // A name stays in this set from the request until its reply, waiting time included, which is
    // how a repeat is recognised.
    if (!picturesOnTheirWay_.insert(fileName).second) return;
    waitingPictures_.emplace_back(fileName, url);
    startDownloads();
}

void ConnectUtil::startDownloads() {
    while (downloading_ < kMaxDownloads && !waitingPictures_.empty()) {
        const auto [name, url] = std::move(waitingPictures_.front());
        waitingPictures_.pop_front();
        const http::Request request{
            Method::Post, url, "", {}, name, kImageSeconds, kImageSeconds, NoticePictures::kMaxBytes};
        if (send(request, &ConnectUtil::noticeImageReqFinished)) {
            ++downloading_;
        } else {
            // No reply will come to clear the name, and left in the set it would block later
            // requests for this picture.
            picturesOnTheirWay_.erase(name);
        }
    }
}

void ConnectUtil::noticeImageReqFinished(const http::Response& response) {
    // Failed downloads come here too, so the slot is freed before success is looked at; otherwise
    // failures would use up the kMaxDownloads places. The count drops only for a name that was
    // still listed.
    if (picturesOnTheirWay_.erase(response.tag) > 0) --downloading_;
    startDownloads();
    // The tag is about to become part of a path in the writable folder, so it must be a bare file
    // name.
    if (!response.succeeded || !isPlainFileName(response.tag)) return;
    logInfo("%s completed", response.tag.c_str());
    // The limited ranking may have changed its picture during the download, so the path is set
    // only if this is the one it names now.
    if (NoticePictures::keep(response.tag, response.body) &&
        files::writableFolder() + response.tag == noticeImagePath(global().limitAdImage)) {
        global().limitAdImagePath = files::writableFolder() + response.tag;
    }
}

void ConnectUtil::picturesNamedBy(PictureSource source) {
    pictureSourcesHeard_.set(static_cast<std::size_t>(source));
    // Before all three sources have answered, servedPictures may lack names, and pictures still in
    // use would be removed. The bits stay set, so after that each further answer cleans up again.
    if (pictureSourcesHeard_.all()) NoticePictures::keepOnly(servedPictures());
}

void ConnectUtil::requestServerTime() {
    // A request that is not sent would stay pending for ever.
    if (global().serverTimePending || !global().canNetLogic) return;
    global().serverTimePending = true;
    connectToHttp("apiv1/community/getTide7ServerTime", "getserverTime");
}

void ConnectUtil::getNotice(const std::string& type, const std::string& pageFlag, const std::string& tag) {
    const std::string url = withQuery(Servers::current().bulletin + "bulletin",
                                      {{"eventSubmit_listBulletin4Channel", "true"},
                                       {"appid", Interface::callPlatformFunction("getGameId")},
                                       {"channel", Interface::callPlatformFunction("getChannel")},
                                       {"version", Interface::callPlatformFunction("getVersionNumber")},
                                       {"type", type},
                                       {"pageFlag", pageFlag},
                                       {"mobile", player().mobile},
                                       {"language", player().appDomain.getLanguage()}});
    qzConnectToHttp(url, "", tag);
}

void ConnectUtil::postSysAddTime(int flag) {
    std::string seconds;
    if (flag == 1) {
        const std::int64_t ceiling = player().binfenGift ? 5000 : 1000;
        const std::int64_t coinsPerMinute = player().binfenGift ? 300 : 100;
        // With 250 coins and no gift, 750 are lacking: 750 / 100 + 1 = 8 minutes, sent as 480
        // seconds. At or above the ceiling the result is 0.
        const std::int64_t lacking = ceiling - player().goldCount;
        seconds = toString(lacking > 0 ? (lacking / coinsPerMinute + 1) * 60 : 0);
    }
    Interface::callPlatformFunction("postSysaddTime", seconds);
}

}  // namespace tide7
