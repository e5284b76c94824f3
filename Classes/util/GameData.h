#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "util/GameTypes.h"
#include "util/Masked.h"

namespace tide7 {

struct Plist;

// The player's counters.
class UserDomain {
public:
    // The server's word for a rank beyond the first fifty, in either language.
    static constexpr std::string_view kBeyondRanking = "50名外";

    const std::string& getWFrank() const { return wfRank; }
    void setWFrank(const std::string& rank) { wfRank = rank; }
    bool isBeyondRanking() const { return wfRank == kBeyondRanking; }

    Masked<int> level = 1;
    Masked<int> experience;
    Masked<int> cannonLevel = 2;
    Masked<int> unlockedCannon = 6;
    Masked<std::int64_t> goldCount;
    // All coins ever won by catches, and spent on shots.
    Masked<std::int64_t> catchCoinTotal;
    Masked<std::int64_t> bombCoinTotal;
    Masked<int> diamondCount;
    Masked<int> starCount;
    Masked<int> seaHorseCount;
    Masked<int> conch;
    Masked<int> baitCount;
    Masked<int> clockCount;

    // Whether ground 0, and each of the grounds 4 to 8, has been bought.
    Masked<int> mapUnlock;
    std::array<int, 5> mapUnlockList{};
    std::string mapUnlockJson;

    // In milliseconds, by the server's clock.
    Masked<std::int64_t> serverTime;
    Masked<std::int64_t> dailyAwardTime;
    Masked<std::int64_t> onlineAwardTime;
    Masked<std::int64_t> rookieAcceptTime;

    // The world fight: the score to post, the server's answers, and the diamonds of an unposted fight.
    Masked<int> dataValue = -1;
    Masked<int> wfServerScore;
    Masked<int> wfBestScore;
    Masked<int> offlinePkDiamonds = -1;
    Masked<int> limitScore;
    std::string wfRank;

    Masked<int> onlineAwardStage;
    Masked<int> teachState;
    Masked<std::int64_t> petFeedTime;
    Masked<int> petFeedCount;
    Masked<int> coinSalesDouble;
    Masked<int> diamondSalesDouble;
    Masked<int> showActiveCode;
    Masked<int> binfenGift;
    Masked<int> giftBonus;
    // 0 none, 1 and 2 add 5 and 10 to the catch chance.
    Masked<int> luckyCannonState;
    Masked<int> luckyCannonTime;
    // Since the game last came to the foreground.
    Masked<std::int64_t> foregroundCoinsWon;
    Masked<std::int64_t> foregroundCoinsSpent;
    Masked<int> torpedoBubbleSeen;
    Masked<int> lightningBubbleSeen;
    Masked<int> lowCoinHintShown;
};

// Who and where this copy of the game is.
class AppDomain {
public:
    const std::string& getAppid() const { return appid; }
    void setAppid(const std::string& text) { appid = text; }
    const std::string& getPlatform() const { return platform; }
    void setPlatform(const std::string& text) { platform = text; }
    // "chinese" or "english".
    const std::string& getLanguage() const { return language; }
    void setLanguage(const std::string& text) { language = text; }
    const std::string& getVersion() const { return version; }
    void setVersion(const std::string& text) { version = text; }
    const std::string& getChannel() const { return channel; }
    void setChannel(const std::string& text) { channel = text; }
    const std::string& getUserid() const { return userid; }
    void setUserid(const std::string& text) { userid = text; }

private:
    std::string appid;
    std::string platform;
    std::string language;
    std::string version;
    std::string channel;
    std::string userid;
};

// One bulletin.
struct NoticeDomain {
    int oid = -1;
    int type = -1;
    std::string startime;
    std::string endtime;
    std::string title;
    std::string content;
    std::string link;
    std::string bulltinImage;
};

// The player's record, with the settings, the bulletins and the texts of the player's language.
class GameData : public UserDomain, public Singleton<GameData> {
public:
    static constexpr int kNoMusic = -10;
    // The bulletins taken from one reply, the first that it lists: a board shows a handful.
    static constexpr int kMaxBulletins = 50;

    // Asks the host who we are, chooses the language and loads its texts.
    void init();
    void loadStringDict();
    // Empty, and reported, when the key is unknown.
    static std::string getDictStr(std::string_view key);

    void saveMapUnlock();
    void readMapUnlock(const std::string& text);

    // Whether the list now stands for a reply of the server: the first list of bulletins in a run is taken, and later
    // ones are not.
    bool getNoticeList() { return getNoticeInfoFunc(gameNoticeJson, gameNotices); }
    bool getMenuNoticeList() { return getNoticeInfoFunc(menuNoticeJson, menuNotices); }
    static bool getNoticeInfoFunc(const std::string& text, std::vector<NoticeDomain>& list);

    bool musicOn = true;
    bool soundOn = true;
    bool effectOn = true;
    // The `MUSIC_BG_ID` last asked for.
    int bgMusicId = kNoMusic;
    AppDomain appDomain;
    std::vector<NoticeDomain> gameNotices;
    std::vector<NoticeDomain> menuNotices;
    std::string nick;
    std::string mobile;
    // Sent with a registration that has not been answered yet.
    std::string pendingNick;
    std::string pendingMobile;
    std::string gameNoticeJson;
    std::string menuNoticeJson;
    std::string rollNoticeJson;
    std::map<std::string, std::string, std::less<>> stringDict;

private:
    void addDictElement(const Plist& dictionary);
};

inline GameData& player() {
    return *GameData::instance();
}

inline bool isChinese() {
    return player().appDomain.getLanguage() == "chinese";
}

}  // namespace tide7
