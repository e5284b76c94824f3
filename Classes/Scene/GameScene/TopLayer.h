#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Scene/GameScene/HudRules.h"
#include "Scene/GameScene/ItemGetTipNode.h"
#include "engine/render/DigitLabel.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/Menu.h"
#include "util/GameTypes.h"
#include "util/LayoutBuilderUtil.h"
#include "util/MessageQueue.h"

namespace tide7 {

class Cannon;
class Pet;
enum TIP_TYPE : int;

// The battle's head-up display, the hub of its messages, and the door through which coins, diamonds and props
// are granted and charged. Each group of operations below has a file of its own.
class TopLayer : public LayoutScreen<TopLayer, ColorLayer> {
public:
    // The way from the HUD to what the battle aims at: down node > bottom node > cannon or coin counter.
    static constexpr int kTagDownNode = 106;
    static constexpr int kTagBottomNode = 103;
    static constexpr int kTagCoinNode = 105;
    static constexpr int kTagCannon = 107;
    static constexpr int kTagDiamondNode = 110;
    // In `propNode`: the first arrow's tag plus the `propType_`, less one.
    static constexpr int kTagFirstPropArrow = 301;
    static constexpr int kPropSlots = 5;
    static constexpr float kWorldFightSeconds = 180;

    static inline MessageQueue* const msgQueue = queues::hud;
    static inline MessageQueue* const msgQueueCache = queues::hudPickUps;

    static TopLayer* create();

    TopLayer();

    void bindLayout(Layout& layout) override;
    void layoutLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool backPressed() override;

    // The tick and the messages.
    void handleMsg(float dt);
    void managePropCatch();
    void saveDB();

    // Coins and diamonds. The static two work without a HUD, save at once, refuse to overdraw and answer the balance.
    static std::int64_t addCoinOnce(std::int64_t amount);
    // The same for coins that are neither won nor spent, which the usage log does not count: the login award.
    static std::int64_t addCoinUncounted(std::int64_t amount);
    static int addDiamondOnce(int amount);
    // The siren game's play coins buy nothing.
    static bool canSpendCoins(std::int64_t price);
    void addCoin(std::int64_t amount);
    void addDiamond(int amount);
    void coinAddMsg();
    // Only shows "+amount" over the coin counter.
    void addCoinBySys(std::int64_t amount, bool quick);
    void removeSysAddAnimation();

    // Experience.
    static void addLevelByCode(int level);
    void addExp(int coins);
    void setExperiencePercentage(float percent);
    void experienceMsg();
    void initHeadPortrait();

    // Buff props.
    static void addProp(propType_ type, int count);
    static void allArrowDisappear();
    void propFunc(MenuItem* item);
    void startProp(propType_ type);
    void freeUserStar();
    void addPropNumFromDailyAward(AwardType award);
    void recoverGameP();
    void popupWarnDialog(PropWarning kind);
    void cleanWarnDialog();
    void initPropNode();
    void playBaitAnimation();
    void playClockAnimation();
    void closeClockAnimation();
    void removePropEffect();

    // The online award.
    void onlineAwardMsg(float dt);
    void onlineAwardButtonCallBack();
    void checkOnlineState(float dt);

    // Coin relief.
    void initSysAdd();
    void initSysAdd(bool on);
    void initSysAddTimer();

    // Hint bubbles.
    void handlerGuideDialog();
    void addAchieveGuideDialog();

    // Task panels. Those that are not on the HUD are null.
    void openTaskSys();
    void addTaskContent(Node* panel, bool summary);
    Node* createTotalTaskNode();
    void totalTaskMoveIn();
    void appearAltemately();
    void addTaskRookieContent(Node* panel);
    void addMorrowContent(Node* panel);
    void morrowOrRookie();
    Node* getTaskContent() const;
    Node* getTotalTaskConten() const;
    Node* getTaskRookieContent() const;
    Node* getMorrowContent() const;
    float getTaskContentNeedPosY() const;
    Point getTaskRookieNeedPos() const;

    // The laser.
    static void cleanLaserEquipment();
    // The fill in percent. Announces a full laser.
    float showLaserProsess();
    void laserFull();
    void cleanLaserProgess(float elapsed);

    // The pet.
    void changePetByType(PetType type);
    void showPetEnergyProgress(int amount);
    void usePetActiveSkill();
    void usePetActiveSkill(MenuItem* button);
    void cleanPetEnergy();
    void showPetSkillClock();

    // Special, lucky and unlockable cannons.
    // Asks for the special cannon. One that is remembered comes back after a torpedo, a lightning or the laser.
    static void postSpecialCannon(int kind, bool remember);
    static std::string getLuckyRemainTimer(int seconds);
    void showBuySpeCannon(CannonType_ kind);
    void buySpeCannon(MenuItem* button);
    void useLuckyCannonFunc();
    void createUnlcokCannonNode();
    void refreshUnockCannnonNode();
    void btn_unlockCannonCallBack();

    // The world fight, the siren game and the clock of the other special modes.
    static std::string getWorldFightTimerStr(int seconds);
    static int rewardDiamondByOffLinePK(int score, int coinsSpent, int propsUsed);
    void addScoreAndTimeLabel(float seconds);
    void addScore(std::int64_t amount);
    void btn_pkCallBack();
    void endSiren();
    void sirenAward();
    void addSM_TimeLabel(float seconds);
    void disappearSM_TimeLabel();

    // Buttons.
    void btn_PauseCallBack();
    void btn_AddCallBack();
    void btn_SubCallBack();
    void btn_CoinCallBack();
    void btn_DiamondCallBack();
    void btn_storeCallBack();
    void itemCollectCallBack();
    void itemLotteryCallBack();
    void btn_TipSelCallBack();
    void btn_AchieveCallBack();
    void btn_ShowNotice();
    void btn_CameraCallBack();
    void cameraFunc();
    void openEditDialog();

    // Gift buttons.
    static void createCutDownNode(Node* button, int seconds);
    void btn_GiftCallBack();
    void btn_Gift2CallBack();
    void btn_yimaoCallBack();
    void btn_YangYearCallBack();
    void btn_FirstPayCallBack();

    // From the layout.
    WeakPtr<Node> my_NodeDown, headNode, CoinNode, pauseNode, bottomNode, itemNode, cameraNode, DiamondNode;
    WeakPtr<Menu> pauseMenu, bottomMenu, itemMenu, cameraMenu;
    WeakPtr<MenuItem> btn_Coin, btn_Diamond, btn_store, btn_Add, btn_Sub, btn_Pause, btn_Camera, btn_TipSel;
    WeakPtr<MenuItem> btn_Achieve, itemLottery, itemCollect, btn_Gift, btn_Gift2, btn_yimao;
    WeakPtr<ParticleSystem> chestFlash, yimaoFlash, barFlash;
    WeakPtr<Sprite> progressCoverSprite, headSprite, headFrameSprite;
    WeakPtr<Sprite> onlineAwardBg, onlineAwardFlash, text_award, text_offline;

    // Built in code, and reached by the battle, the tutorial and the managers.
    WeakPtr<Cannon> cannon;
    WeakPtr<Pet> petNode;
    WeakPtr<MenuItem> yangYearItem, firstPayItem, noticeItem;
    WeakPtr<Sprite> freeLotteryBadge;
    WeakPtr<Node> dailyTaskLight;
    WeakPtr<Sprite> smallGameClockBg;
    WeakPtr<Label> smallGameClockLabel;

    // The newest HUD's. They go null with it.
    static inline WeakPtr<Node> propNode;
    // By `Global::getPropIndexByType`.
    static inline std::array<WeakPtr<MenuItem>, kPropSlots> propItem;
    static inline WeakPtr<DigitLabel> s_clockAtlas, s_seaHorseAtlas, s_conchAtlas, s_starAtlas, s_baitAtlas;
    static inline WeakPtr<Label> s_goldLabelAtlas, s_diamodLabelAtlas;
    static inline WeakPtr<ProgressTimer> laserProgress;
    static inline WeakPtr<Label> s_WFTimeLabelTTF, s_luckyRemainTimeLabelTTF;
    static inline WeakPtr<DigitLabel> s_WFScoreLabelTTF;

    // The rolling coin counter: its target, what it shows, and the last gain.
    static inline std::int64_t s_coinFinal = 0, s_currentCoin = 0, s_addCoin = 0;
    // The server has told its time.
    static inline bool s_isOnlineReward = false;
    // Seconds left of the world fight or the siren game.
    static inline float worldFightTimer = kWorldFightSeconds;

protected:
    ~TopLayer() override;

private:
    using Handler = void (*)(TopLayer& hud, const Message& message);
    // Waiting counts like Counting, but its clock shows only from the first whole second.
    enum class OnlineFace { Offline, Waiting, Counting, Ready, Connecting, TimedOut };

    // Assembly.
    void standInForLostParts();
    void fitBlocks();
    void buildSwordButton();
    void buildGiftButtons();
    void buildNoticeButton();
    void buildCannon();
    void buildExperienceBar();
    void buildPropBar();
    void buildCounters();
    void buildCountdownBoxes();
    void buildMultipleTitle();
    void buildLaserBar();
    void restoreSavedWeapon();
    void buildOnlineAward();
    void buildTicker();
    void arrangeChannelButtons();
    void buildFreeLotteryBadge();
    void buildSeaGodClock();
    void buildAchieveBadge();
    void buildPetEnergyBar();

    // The steps of the tick.
    static void showCoinsAndDiamonds();
    static void showPropCounts();
    void tickGiftButtons();
    void tickGiftCountdowns();
    void tickFreeCoinOffers(float dt);
    void tickLowCoins(float dt);
    void tickSeaGodTime(float dt);
    void tickLuckyCannon(float dt);
    void tickSiren(float dt);
    void tickWorldFight(float dt);
    void tickSecond();
    void tickRental();
    void tickPropIdleTime();
    void tickUnlockOffer();
    void tickRelief(float dt);
    void tickProp(float dt);
    void tickPetSkillClock(float dt);

    // Messages.
    static Handler handlerOf(msgType_ type);
    void takeCoins(const Message& message);
    void takeLevelUp();
    void useProp(propType_ type);
    void dropBubbleProp(int id);
    void dropBubbleStar(int id);
    void showDailyPropAward(AwardType award);
    void startNoviceBonus();
    void showPayResult(const Message& message);
    void showRegistrationError(const char* key);
    void armLightning();
    bool armLaser();
    void drainLaser();
    void switchSpecialCannon(CannonType_ kind, const Message& message);
    void restoreCannon();
    void startPetSkillClock(int seconds);
    void startPetSpread();
    void startPetShockWave();
    void startPetBoost();
    void showFightDialog(TIP_TYPE kind);
    void showFightResult();
    void startSirenWhenFree();
    void runTeachStep(int step);

    void buyMissingProp(propType_ type);
    void startPropEffect(propType_ type);
    void endPropEffect(propType_ type);
    void showCoinReward(ITEMGET_TIP_TYPE kind, int coins);
    void showOnlineFace(OnlineFace face);
    void payOnlineAward(const OnlineStage& stage);
    void setReliefCountdown(int seconds);
    Pet* deployedPet() const;
    void endWorldFight();
    static void clearFightCounters();
    void showChestButton(bool binfen);
    void showYimaoButton();
    bool beginCannonChange();

    Pulse tickSecondTimer, lowCoinBlinkTimer, luckySecondTimer, reliefSecondTimer, propSecondTimer, petSecondTimer;

    WeakPtr<Node> achieveBadge, lowCoinBlink, lowCoinHint, reliefGainNode;
    bool isCameraBusy = false;
    RefPtr<Node> editDialog;

    WeakPtr<Sprite> expMiddle;
    WeakPtr<ProgressTimer> expLeftBar, expRightBar;
    WeakPtr<Label> levelLabel;
    float expPercent = 0;

    std::optional<propType_> runningProp;
    int propCountdown = 0;
    std::array<WeakPtr<Node>, kPropSlots> propArrows;
    WeakPtr<Node> propClock, propParticle, propEffectNode, clockPropFront, clockPropBack, warnNode;
    WeakPtr<DigitLabel> propClockLabel;
    WeakPtr<Sprite> propClockIcon;

    int onlineSecondsLeft = 0;
    Pulse onlineAwardTime, checkNetWorkTime, checkOnlineTime;
    bool isNetworkOn = false;
    WeakPtr<Node> onlineCoinIcon, connectingWord, timeOutWord;
    WeakPtr<Label> onlineCountdownLabel;
    WeakPtr<MenuItem> onlineAwardItem;

    Relief relief;
    int reliefCountdown = Relief::kSeconds;
    bool isReliefShown = false;
    WeakPtr<Node> reliefClock;
    WeakPtr<DigitLabel> reliefClockLabel;

    bool rookieBelowYimao = false;

    WeakPtr<Sprite> laserFullSprite;
    WeakPtr<ProgressTimer> petEnergyBar;
    WeakPtr<Node> petSkillClock;
    WeakPtr<DigitLabel> petSkillLabel;
    int petSkillSeconds = 0;
    bool isPetSkillClockOn = false;
    bool isPetSkillRunning = false;
    bool restoreAfterPetSpread = false;

    // The special cannon in hand was lent by the crazy shot, not rented.
    bool isCannonLent = false;
    WeakPtr<Node> seaGodClock, luckyCannonBox, unlockCannonNode;
    WeakPtr<DigitLabel> seaGodLabel, unlockCannonAward;
    WeakPtr<Sprite> unlockCannonIcon, unlockCannonTitle;
    WeakPtr<Label> unlockCannonPrice;
    int unlockOfferTimer = 0;

    WeakPtr<Node> matchNode, wfClockBg, wfClockLight;
    // The light warns of the end of this HUD's first fight only.
    bool wfClockLightSpent = false;
    // The report of a world fight, or the failure to post it: both still need its score.
    WeakPtr<Node> fightDialog;
    int pkDiamonds = 0;
    // A siren game that was won has yet to start. It waits across battles, like any message.
    static inline bool isSirenDue = false;
};

}  // namespace tide7
