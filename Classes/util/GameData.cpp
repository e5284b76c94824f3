/*
 * Fills the player's start-up state and turns stored or received text into lists. `init` takes the
 * channel from the platform, derives the language from it and then loads the matching texts into
 * one flat dictionary, which `getDictStr` searches. Until that dictionary has entries, `DBTools`
 * holds back what it has to tell the player.
 */
#include "util/GameData.h"

#include <algorithm>

#include "Interface.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "engine/scene/Application.h"
#include "util/ConnectUtil.h"
#include "util/ResourceUtil.h"
#include "util/SavedInts.h"
#include "util/WebAddress.h"

namespace tide7 {
namespace {

Language languageOn(std::string_view channel) {
    if (isOneOf(channel, {"vexaro", "marovin", "pendovx", "vx-pelora"})) return Language::English;
    // These channels follow the device; a channel in neither list gets Chinese.
    if (isOneOf(channel, {"ios", "pelora_dz", "pelora", "sarnico"})) return deviceLanguage();
    return Language::Chinese;
}

void fetchImageIfAbsent(const std::string& address) {
    const std::string name = noticeImageName(address);
    if (name.empty()) return;
    logInfo("%s", name.c_str());
    // An image already on disk is not requested again.
    if (!files::exists(noticeImagePath(address))) ConnectUtil::instance()->getNoticeImage(name, address);
}

}  // namespace

void GameData::init() {
    for (std::string* text : {&rollNoticeJson, &mobile, &nick, &pendingMobile, &pendingNick}) text->clear();
    appDomain.setAppid(Interface::callPlatformFunction("getGameId"));
    appDomain.setUserid("");
    appDomain.setPlatform("android");
    appDomain.setVersion(Interface::callPlatformFunction("getVersion"));
    appDomain.setChannel(Interface::callPlatformFunction("getChannel"));
    logInfo("%s", Interface::callPlatformFunction("getChannel").c_str());
    // Reads back the channel set above, so it must come after `setChannel`.
    appDomain.setLanguage(languageOn(appDomain.getChannel()) == Language::Chinese ? "chinese" : "english");
    loadStringDict();
}

void GameData::loadStringDict() {
    // Emptied first, so texts of an earlier language cannot linger; if the file fails to load, the
    // dictionary stays empty.
    stringDict.clear();
    const char* file = isChinese() ? "strings_cn.plist" : "strings_en.plist";
    if (const auto dictionary = Plist::load(ResourceUtil::getDocPath("doc/", file))) addDictElement(*dictionary);
}

void GameData::addDictElement(const Plist& dictionary) {
    for (const Plist& entry : dictionary.items) {
        if (entry.key.starts_with("Dict_")) {
            // Groups may nest; their own names are dropped, so a key found in two groups keeps the
            // text read last.
            addDictElement(entry);
        } else {
            stringDict[entry.key] = entry.text;
        }
    }
}

std::string GameData::getDictStr(std::string_view key) {
    const auto found = player().stringDict.find(key);
    if (found != player().stringDict.end()) return found->second;
    // A missing key is reported and yields an empty text, without adding an entry.
    reportMissing("text", key);
    return {};
}

void GameData::saveMapUnlock() {
    mapUnlockJson = saveInts(DB_ID_MAP_UNLOCK_JSON, mapUnlockList);
}

void GameData::readMapUnlock(const std::string& text) {
    readInts(text, mapUnlockList);
}

bool GameData::getNoticeInfoFunc(const std::string& text, std::vector<NoticeDomain>& list) {
    // A filled list is kept as it is, and the new text is not even parsed.
    if (!list.empty()) return true;
    const JsonText bulletins = JsonText::parse(text);
    if (!bulletins.isArray()) return false;
    // Walks backwards, so the list ends up reversed: three bulletins within the cap are added as
    // 2, 1, 0. Those beyond the cap are ignored.
    for (int index = std::min(bulletins.size(), kMaxBulletins) - 1; index >= 0; --index) {
        const JsonText bulletin = bulletins[index];
        list.push_back({.oid = bulletin["oid"].asInt(),
                        .type = bulletin["type"].asInt(),
                        .startime = bulletin["startime"].asString(),
                        .endtime = bulletin["endtime"].asString(),
                        .title = bulletin["title"].asString(),
                        .content = bulletin["content"].asString(),
                        .link = bulletin["link"].asString(),
                        .bulltinImage = bulletin["bulltinImage"].asString()});
        fetchImageIfAbsent(list.back().bulltinImage);
    }
    // An empty array also counts as success.
    return true;
}

}  // namespace tide7
