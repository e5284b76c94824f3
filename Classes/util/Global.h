#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "util/GameTypes.h"
#include "util/Message.h"

namespace tide7 {

class DailyLayer;
class LotteryLayer;
class MainMenuLayer;
class MapLayer;
class NewPetLayer;
class Node;
class PetLayer;
class Scene;
class ShopLayer;
class TipSelectLayer;
class TopLayer;

// One entry of the host's list of priced goods.
struct feeInfo {
    std::string goodsNum;
    std::string goodsPrices;
    std::string priceUnit;
    std::string feeOrder;
    std::string goodsPriceName;
};

// The scenery of one ground behind which fish are hidden. A point beyond `count` is no occluder.
struct Occluders {
    int count;
    std::array<Point, 5> points;
};

// The state of the present play, the edition's switches and the tuning tables. The operations that steer
// screens and managers are defined in flow/.
class Global : public Singleton<Global> {
public:
    // The five biggest kinds are caught for sure after enough misses.
    static constexpr int kFirstSureCatchKind = 27;
    static constexpr int kSureCatchKinds = 5;

    Global() { init(); }

    // Awards and offers.
    void getAward(AwardType kind, int amount);
    void comeoutPetAfterBuy(PetType pet);
    void dialogWhenAbsenceProp(Node* parent, propType_ prop);
    void dialogWhenAbsenceCoin(Node* parent, bool toShop);
    void dialogWhenAbsenceDiamond(Node* parent, int needed);
    void readGoodsInfo();
    // Takes a screenshot of the nodes and pushes the dialog that shares it.
    void replaceScreenShotScene(std::initializer_list<Node*> nodes);

    // The battle.
    void startGame(bool asWorldFight);
    void costDiamondStartBattle();
    void registerStatusShowNotice(bool startFight);
    void postWFScore(const std::string& tag);
    void AcceptRookieTask();
    bool getIsRunningGameScene() const { return isRunningGameScene; }
    Scene* getRunningScene() const { return runningScene; }
    void calculateActualScore();
    // A shuffle bag: each of 0 to length - 1 comes once before the pool refills. -1 when there are none.
    static int getDataMapid(int length, std::vector<int>& pool, bool limited);
    static Rect createNodeRect(const Node* node);
    // The prop's slot in the HUD's bar, or -1.
    static int getPropIndexByType(propType_ prop);

    // Catching and levels.
    // In percent. `row` is the row of `normal`, from 1.
    double getProb(int fishKind, int row);
    void getCertainlyHit();
    int sysLevelExp() const;
    // Applies any level-ups and answers the fill of the experience bar, in percent.
    float showNowLevelProsess();
    static float getDegressionResult(float percent);

    // Saving.
    void saveGame();
    // Saves and commits, because the process may be about to end. The play is saved only once it is loaded.
    void saveBeforeLeaving();
    void saveNotHitValue();
    void readNotHitValue(const std::string& text);
    void saveSpeCannonTime();
    void readSpeCannonTime(const std::string& text);

    bool isChannel(std::initializer_list<std::string_view> channels) const;

    // By ground.
    static const std::array<int, kGrounds> multipleMap;
    static const std::array<Occluders, kGrounds> cullingArray;
    // The levels at which the head portraits unlock.
    static const std::array<int, 12> headArray;
    // By bullet kind - 1: seconds between shots, and coins a shot.
    static const std::array<float, kBulletKinds> cannonPrepareSet;
    static const std::array<int, kBulletKinds> cannonScoreSet;
    // By fish kind - 1.
    static const std::array<int, kFishKinds> fishScoreSet;
    // By level - 1: the experience from that level to the next.
    static const std::array<int, kMaxPlayerLevel> levelAndNetPar;
    // The base catch percentage, by row - 1 and fish kind - 1.
    static const std::array<std::array<double, kFishKinds>, 12> normal;

    // The live screens. Each enters itself, and its pointer goes null with it.
    WeakPtr<LotteryLayer> lotteryLayer;
    WeakPtr<ShopLayer> shopLayer;
    WeakPtr<TopLayer> topLayer;
    WeakPtr<MapLayer> mapLayer;
    WeakPtr<PetLayer> petLayer;
    WeakPtr<NewPetLayer> newPetLayer;
    WeakPtr<DailyLayer> dailyLayer;
    WeakPtr<MainMenuLayer> mainMenuLayer;
    WeakPtr<TipSelectLayer> tipSelectLayer;
    // The screen that entered last, and its id: 1 HUD, 2 fish choice, 3 map, 4 lottery, 5 pet screens.
    WeakPtr<Node> currentLayer;
    int currentScreen = -1;
    // The battle scene.
    WeakPtr<Scene> runningScene;
    bool isRunningGameScene = false;

    // The edition.
    std::string channel;
    bool overseas = false;
    bool isTide7B = false;
    bool isZhongDong = false;
    static inline bool isYuenan = false;
    static inline bool isMalaysia = false;
    int canNetLogic = 0;
    bool isSelectCannon = true;
    bool specialModesOn = false;
    // By mode. Entry 1 is switched on by the draw of the daily tasks.
    std::array<bool, 5> specialModeEnabled{};
    // Whether the grounds 4 to 8 are offered.
    std::array<bool, 5> mapFlags{};
    bool noticeButtonOn = true;
    bool dailyTaskOn = true;
    bool morrowTaskOn = true;
    // Whether signing in is among the daily tasks.
    bool dailyTaskFilter = false;
    // Whether signing in starts a battle.
    bool dailyItemFlag = false;
    // The carriers' shop and gifts.
    bool shopEditionFlag = false;
    bool giftEditionFlag = false;
    // Whether a task can be completed at once, for a price.
    bool taskPageFlag = false;
    bool useNewPetLayer = false;
    bool unlockOfferOn = false;

    // Offers, purchases and adverts.
    bool centiliShow = false;
    bool yangYearAllowed = false;
    bool giftCountdownOn = false;
    bool coinGiftOfferOn = false;
    bool mermaidShow = false;
    bool yimaoGiftImage = false;
    bool yimaoGiftOn = false;
    bool yangYearShown = false;
    bool firstPayShown = false;
    bool yangYearBought = false;
    bool firstPayBought = false;
    bool festivalGiftBought = false;
    bool carrierGiftBought = false;
    bool giftDialogOpen = false;
    bool shopOpenFlag = false;
    std::string networkGiftSwitch = "close";
    bool paidUser = false;
    bool adsOn = false;
    int pauseAdCount = 1;
    static inline bool isShowAd5 = false;
    // 1 once the host has reported a platform login.
    static inline int s_loginStatus = -1;
    int loginAwarded = 0;
    static inline std::map<int, feeInfo> s_feeInfo;

    // The rolling notices, and the indexes of those still to show.
    static inline std::map<int, std::string> s_gameRollWordMap;
    static inline std::map<int, std::string> s_shopRollWordMap;
    static inline std::vector<int> s_gameRollWordIDVec;
    static inline std::vector<int> s_shopRollWordIDVec;

    // The battle.
    int curMap = mapType_Hokkaido;
    int coinMultiple = 1;
    bool battlePaused = false;
    bool waveRunning = false;
    bool specialModeDue = false;
    // The siren game has lent play coins, which must not be saved.
    bool noSave = false;
    bool bulletRemoveFlag = true;
    bool outOfCoinsLogArmed = true;
    bool coinShortDialogArmed = true;
    int propIdleSeconds = 180;
    int levelExpBase = 0;
    int missStreak = 0;
    int lastOneNetCount = 0;
    // Big wins in a row.
    int achieveShown = 0;

    // What props and bonuses do to it.
    float catchFactor = 1;
    float coinBandFactor = 1.2f;
    float coinBonusFactor = 1;
    float spawnFactor = 1;
    float fishSpeedFactor = 1;
    bool freeShots = false;
    bool clockRunning = false;
    bool oneNetPenalty = false;
    std::array<int, kSureCatchKinds> notHitThreshold{};
    std::array<int, kSureCatchKinds> notHitCount{};
    std::string notHitJson;

    // The weapons.
    msgType_ currentProp = msgType_NormalCannon;
    // The `CannonType_` of the remembered special cannon.
    int speCannonKind = CannonType_Normal;
    float speCannonBank = 0;
    std::array<int, kSpecialCannons> speCannonSeconds{};
    std::string speCannonTimesJson;
    int laserMax = 0;
    int laserEnergy = 0;
    // In hundredths of a second.
    int laserDrainStep = 2;
    int laserLoopEffect = 0;
    bool laserFiring = false;
    bool lightningFired = false;
    int lightningTarget = -1;
    float lightningStep = 0.01f;
    int lightningCount = 0;

    // The tuning dialog's values.
    float tuneHitRate = 1;
    float normalSpawnInterval = 2.23f;
    float schoolSpawnInterval = 3.5f;
    float tuneFishSpeed = 1;

    // The world fight. The texts are the server's switches; "1" is open.
    bool worldFight = false;
    bool rankingClosed = true;
    bool wfInfoShown = false;
    std::string registerState = "-1";
    std::string wfStatus = "-1";
    std::string isRankShow = "-1";
    std::string rankUrl;
    std::string detailUrl;
    std::string limitStatus = "-1";
    std::string isLimitRankShow = "-1";
    std::string limitRankUrl;
    std::string limitDetailUrl;
    std::string limitAdImage;
    std::string limitAdImagePath;
    std::vector<std::int64_t> worldFightCoins;
    int wfScore = 0;
    int wfCoinsSpent = 0;
    int wfDiamondsSpent = 0;
    int wfStarUses = 0;
    int wfSeaHorseUses = 0;
    int wfConchUses = 0;
    int wfClockUses = 0;
    int wfBaitUses = 0;

    // Times, in seconds since the epoch.
    std::int64_t reliefTime = 0;
    std::int64_t resumeTime = 0;
    std::int64_t dailyCheckTime = 0;
    std::int64_t lotteryFreeTime = 0;
    std::int64_t firstLaunchTime = 0;
    std::int64_t firstServerTime = 0;
    bool serverTimePending = false;

    // Progress.
    int launchCount = 0;
    int onlineSeconds = 0;
    int todayOnlineSeconds = 0;
    int tasksDone = 0;
    int rookieDone = 0;
    int rookieAccepted = 0;
    int rookieMorrowDone = 0;
    int petFeedRemain = -1;
    bool lotteryFreeFlag = false;
    bool tipSelectGuideDone = false;
    // 1 in the saves of players who finished the tutorial of earlier versions.
    int pushFlag = 0;
    int pushCount = 0;
    int headPortrait = 1;

    // The front end.
    int versionFlag = -1;
    int versionTipShown = 0;
    // Whether the main menu has made its offer on entering.
    std::array<bool, 2> menuEnterFlags{};
    // The main menu has still to show its bulletin.
    bool menuUpdateFlag = true;
    // How often the settings were opened.
    int settingFlag = 0;
    // A task tip has shifted the dialogs' touch priority over the open settings.
    bool activeCodeShown = false;

private:
    void init();
};

inline Global& global() {
    return *Global::instance();
}

}  // namespace tide7
