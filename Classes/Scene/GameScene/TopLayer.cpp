/*
 * Builds the battle's HUD, keeps the game saved while it is on screen, and cleans up after it. The
 * constructor resets the shared battle state, `bindLayout` ties the layout's parts and buttons to
 * members, and `layoutLoaded` builds the rest on top of them, so it needs the binding done. Much
 * of the state is static or lives in `Global`, and outlasts a single HUD, which is why the
 * constructor and the destructor both reset it. Saves run inside a database batch that `onEnter`
 * opens, `saveDB` renews and `onExit` commits.
 */
#include "Scene/GameScene/TopLayer.h"

#include <algorithm>

#include "Scene/GameScene/HudParts.h"
#include "Scene/GameScene/ItemGetTipNode.h"
#include "Scene/PetScene/PetManager.h"
#include "Scene/TeachScene/TeachFlowManager.h"
#include "objects/Cannon.h"
#include "util/DBTools.h"
#include "util/TeachHelper.h"
#include "widgets/NotiveScrollview.h"

namespace tide7 {

using namespace hud;

namespace {

// `Global::currentScreen` holds this from `onEnter` to `onExit`, and `kNoScreen` after that.
constexpr int kHudScreen = 1;
constexpr int kNoScreen = -1;

// A ground without a case of its own gets the MED track, so there is a track for whatever number
// `curMap` holds.
MUSIC_BG_ID musicOfGround(int ground) {
    switch (ground) {
        case mapType_Hawaii: return MUSIC_BG_ID_HAWAII;
        case mapType_Hokkaido: return MUSIC_BG_ID_HOKKAIDO;
        case mapType_Mar: return MUSIC_BG_ID_MAR;
        case mapType_Newf: return MUSIC_BG_ID_NEWF;
        default: return MUSIC_BG_ID_MED;
    }
}

// Puts an empty node of the part's kind in its place, when the layout has lost it.
template <class T, class Make>
void standIn(WeakPtr<T>& part, Node* parent, Make make) {
    // A part the layout did supply is left alone, and `make` is not even called. The parent is
    // used at once, so it must already be bound or stood in for.
    if (!part) part = parent->add(make()).get();
}

}  // namespace

TopLayer* TopLayer::create() {
    return LayoutBuilderUtil::createLayer<TopLayer>(LAYOUT_ID_TOP);
}

TopLayer::TopLayer() {
    Global& game = global();
    // Registered before the layout is loaded, so that code called during assembly finds this HUD
    // and not the last one.
    game.topLayer = this;
    game.catchFactor = game.coinBonusFactor = game.spawnFactor = 1;
    game.freeShots = game.clockRunning = game.battlePaused = false;
    Cannon::s_isEquipBuffProp = false;
    ItemGetTipNode::overallDelayTime = 0;
    // The timer is static and would otherwise go on from where the last fight left it.
    worldFightTimer = kWorldFightSeconds;
    clearFightCounters();
    // These are built on demand, and the last HUD may still be alive.
    s_WFTimeLabelTTF = s_luckyRemainTimeLabelTTF = nullptr;
    s_WFScoreLabelTTF = nullptr;
}

TopLayer::~TopLayer() {
    const bool hasSuccessor = global().topLayer != nullptr;
    // The constructor puts a new HUD into `topLayer`, so a pointer that is still set here means
    // that a successor has taken over. The shared counters are then its own, and clearing them
    // would wipe a battle that has already begun.
    if (hasSuccessor) return;
    ItemGetTipNode::overallDelayTime = 0;
    player().dataValue = 0;
    clearFightCounters();
}

// The strings are the names used in the layout, so renaming one here without the other loses the
// part. A lost part leaves its member null until `standInForLostParts` fills it.
void TopLayer::bindLayout(Layout& layout) {
    layout.member("my_NodeDown", my_NodeDown);
    layout.member("headNode", headNode);
    layout.member("CoinNode", CoinNode);
    layout.member("pauseNode", pauseNode);
    layout.member("bottomNode", bottomNode);
    layout.member("itemNode", itemNode);
    layout.member("cameraNode", cameraNode);
    layout.member("DiamondNode", DiamondNode);
    layout.member("pauseMenu", pauseMenu);
    layout.member("bottomMenu", bottomMenu);
    layout.member("itemMenu", itemMenu);
    layout.member("cameraMenu", cameraMenu);
    layout.member("btn_Coin", btn_Coin);
    layout.member("btn_Diamond", btn_Diamond);
    layout.member("btn_store", btn_store);
    layout.member("btn_Add", btn_Add);
    layout.member("btn_Sub", btn_Sub);
    layout.member("btn_Pause", btn_Pause);
    layout.member("btn_Camera", btn_Camera);
    layout.member("btn_TipSel", btn_TipSel);
    layout.member("btn_Achieve", btn_Achieve);
    layout.member("itemLottery", itemLottery);
    layout.member("itemCollect", itemCollect);
    layout.member("btn_Gift", btn_Gift);
    layout.member("btn_Gift2", btn_Gift2);
    layout.member("btn_yimao", btn_yimao);
    layout.member("chestFlash", chestFlash);
    layout.member("yimaoFlash", yimaoFlash);
    layout.member("barFlash", barFlash);
    layout.member("progressCoverSprite", progressCoverSprite);
    layout.member("headSprite", headSprite);
    layout.member("headFrameSprite", headFrameSprite);
    layout.member("onlineAwardBg", onlineAwardBg);
    layout.member("onlineAwardFlash", onlineAwardFlash);
    layout.member("text_award", text_award);
    layout.member("text_offline", text_offline);

    layout.button(calls<&TopLayer::btn_PauseCallBack>(this));
    layout.button(calls<&TopLayer::btn_AddCallBack>(this));
    layout.button(calls<&TopLayer::btn_SubCallBack>(this));
    layout.button(calls<&TopLayer::btn_DiamondCallBack>(this));
    layout.button(calls<&TopLayer::btn_CoinCallBack>(this));
    layout.button(calls<&TopLayer::btn_CameraCallBack>(this));
    layout.button(calls<&TopLayer::itemLotteryCallBack>(this));
    layout.button(calls<&TopLayer::itemCollectCallBack>(this));
    layout.button(calls<&TopLayer::btn_GiftCallBack>(this));
    layout.button(calls<&TopLayer::btn_Gift2CallBack>(this));
    layout.button(calls<&TopLayer::btn_yimaoCallBack>(this));
    layout.button(calls<&TopLayer::btn_TipSelCallBack>(this));
    layout.button(calls<&TopLayer::btn_storeCallBack>(this));
    layout.button(calls<&TopLayer::btn_AchieveCallBack>(this));
    // Named by hand because the layout's name is not that of a method here. The lambda also picks
    // the overload of `usePetActiveSkill` that takes the button.
    layout.button("petActiveSkillCallBack", [this](MenuItem* button) { usePetActiveSkill(button); });
}

void TopLayer::layoutLoaded() {
    // Must come first: the very next line, and much of what follows, uses the parts without a null
    // check.
    standInForLostParts();
    btn_Camera->setVisible(false);
    if (!isTutorialOver()) TeachFlowManager::instance()->startTeach();
    setBackKeyEnabled(true);
    setFill(kClear);
    fitBlocks();
    buildSwordButton();
    buildGiftButtons();
    global().AcceptRookieTask();
    if (global().noticeButtonOn) buildNoticeButton();
    GameMusic::playBackgroundMusic(musicOfGround(global().curMap));
    changePetByType(PetManager::instance()->getCurPetType());

    // Three cases: with the teaching finished the task panel opens; with only the first tutorial
    // over the battle lesson starts; during that tutorial neither happens, since `startTeach`
    // above is already leading the player.
    if (TeachHelper::instance()->getIsFinishTeach() == 1) {
        openTaskSys();
    } else if (isTutorialOver()) {
        TeachHelper::instance()->runTeach(teachSceneType_Battle);
    }
    buildCannon();
    if (global().unlockOfferOn) createUnlcokCannonNode();

    // The first two are given no interval and run with every tick. Rolling the coin counter is
    // done ten times a second, and saving every five seconds.
    schedule(&TopLayer::handleMsg);
    schedule(&TopLayer::managePropCatch);
    schedule(&TopLayer::coinAddMsg, 0.1f);
    schedule(&TopLayer::saveDB, 5);

    // The bar has to be built before `setExperiencePercentage` below can fill it.
    buildExperienceBar();
    buildPropBar();
    setExperiencePercentage(global().showNowLevelProsess());
    buildCounters();
    buildCountdownBoxes();
    initSysAdd();
    if (isTutorialOver()) initSysAddTimer();
    initHeadPortrait();
    buildMultipleTitle();
    buildLaserBar();
    restoreSavedWeapon();
    buildOnlineAward();

    // A world fight shows its score and time in place of the ticker, and takes away the button
    // that opens the tip selection.
    if (global().worldFight) {
        btn_TipSel->setVisible(false);
        addScoreAndTimeLabel(kWorldFightSeconds);
    } else {
        buildTicker();
    }
    arrangeChannelButtons();
    buildFreeLotteryBadge();
    schedule(&TopLayer::handlerGuideDialog, 5);
    buildSeaGodClock();
    buildAchieveBadge();
}

// Runs again when a pushed screen such as the shop closes, so whatever must be fresh on each
// return belongs here and not in `layoutLoaded`.
void TopLayer::onEnter() {
    ColorLayer::onEnter();
    global().currentLayer = this;
    global().currentScreen = kHudScreen;
    isCameraBusy = false;
    // Opens the batch that `saveDB` or `onExit` commits. Each `begin` needs its `commit`.
    DBTools::begin();
    // These are the five buttons that `pushScreen` disables. One added there must be added here
    // too, or it stays dead after its first use.
    for (MenuItem* button : {btn_Coin, btn_Diamond, btn_store, itemCollect, itemLottery}) button->setEnabled(true);
}

void TopLayer::onExit() {
    ColorLayer::onExit();
    // Saved before the commit, so that the last changes go into the batch being closed.
    global().saveGame();
    DBTools::commit();
    global().currentScreen = kNoScreen;
}

// Commits what has gathered and opens a new batch at once, so that a crash loses about five
// seconds of play at most and `onExit` still finds a batch to commit.
void TopLayer::saveDB() {
    global().saveGame();
    DBTools::commit();
    DBTools::begin();
    GameTools::limitPackage();
}

// The cannon, the counters, the coins' flight, the tasks and the tutorial all build on the HUD's parts. Those that
// the layout has lost are stood in for by empty nodes, so that the battle goes on and can be left.
void TopLayer::standInForLostParts() {
    constexpr int kZDeck = 1;
    const auto node = [] { return Node::create(); };
    const auto menu = [] { return Menu::create(); };
    const auto button = [] { return MenuItem::createInvisible({}, {}); };
    const auto sprite = [] { return Sprite::create(); };
    const auto glow = [] { return ParticleSystem::create(ParticleSettings{}); };

    // Parents come before children throughout: the down node, then its blocks, then their menus,
    // then the buttons in those menus. Changing the order would add a part to a null parent.
    standIn(my_NodeDown, this, [] { return Node::create(GameTools::designSize); });
    for (WeakPtr<Node>* block : {&headNode, &pauseNode, &itemNode, &cameraNode}) standIn(*block, my_NodeDown, node);
    // Unlike the other blocks this one needs a size and a place, the full width and 100 high at
    // the bottom centre, because the parts built in code are laid out on it.
    if (!bottomNode) {
        bottomNode = my_NodeDown->add(Node::create({my_NodeDown->width(), 100}), kZDeck)
                         .anchor(0.5f, 0)
                         .at(my_NodeDown->width() / 2, 0);
    }
    standIn(CoinNode, bottomNode, node);
    standIn(DiamondNode, bottomNode, node);
    standIn(pauseMenu, pauseNode, menu);
    standIn(bottomMenu, bottomNode, menu);
    standIn(itemMenu, itemNode, menu);
    standIn(cameraMenu, cameraNode, menu);
    for (WeakPtr<MenuItem>* part : {&btn_Coin, &btn_Diamond, &btn_Add, &btn_Sub}) standIn(*part, bottomMenu, button);
    for (WeakPtr<MenuItem>* part : {&btn_store, &btn_TipSel, &btn_Achieve, &itemLottery, &itemCollect})
        standIn(*part, itemMenu, button);
    for (WeakPtr<MenuItem>* part : {&btn_Camera, &btn_Gift, &btn_Gift2, &btn_yimao}) standIn(*part, cameraMenu, button);
    standIn(btn_Pause, pauseMenu, button);
    standIn(chestFlash, cameraNode, glow);
    standIn(yimaoFlash, cameraNode, glow);
    standIn(barFlash, headNode, glow);
    for (WeakPtr<Sprite>* part : {&progressCoverSprite, &headSprite, &headFrameSprite})
        standIn(*part, headNode, sprite);
    // Comes before the flash and the two texts, which are its children.
    standIn(onlineAwardBg, bottomNode, sprite);
    for (WeakPtr<Sprite>* part : {&onlineAwardFlash, &text_award, &text_offline}) standIn(*part, onlineAwardBg, sprite);
}

void TopLayer::fitBlocks() {
    constexpr int kZPortraitFrame = 10;
    GameTools::scaleFullScreen(my_NodeDown);
    for (Node* block : {headNode, pauseNode, bottomNode, itemNode, cameraNode})
        GameTools::scaleFitInScreen_Child(block);
    headFrameSprite->setZ(kZPortraitFrame);
    // The battle finds the coin counter by walking these tags, 106 to 103 to 105, so each step of
    // the way must carry its own.
    my_NodeDown->setTag(kTagDownNode);
    bottomNode->setTag(kTagBottomNode);
    CoinNode->setTag(kTagCoinNode);
    DiamondNode->setTag(kTagDiamondNode);
}

// Three boxes take turns over the coin counter.
void TopLayer::buildCountdownBoxes() {
    // Each box stands on the top edge of the coin button, in the same spot as the other two, so no
    // more than one should be visible at a time. All start hidden, with the label showing the
    // countdown's present value.
    const auto build = [this](WeakPtr<Node>& box, WeakPtr<DigitLabel>& label, int seconds, const char* name) {
        box = btn_Coin->add(kArt.sprite("bottom_timeDown.png")).anchor(0.5f, 0).hidden().named(name);
        box->setPosition(btn_Coin->width() / 2, btn_Coin->height());
        Sprite* clock = kArt.sprite("bottom_clock.png");
        box->add(clock).at(clock->width() / 2, box->height() / 2);
        label = box->add(goldDigits(seconds)).anchor(0.5f, 0.5f).centered();
    };
    build(reliefClock, reliefClockLabel, reliefCountdown, "reliefClock");
    build(propClock, propClockLabel, propCountdown, "propClock");
    build(petSkillClock, petSkillLabel, petSkillSeconds, "petSkillClock");
}

void TopLayer::buildMultipleTitle() {
    constexpr int kZTitle = 102;
    const int multiple = global().coinMultiple;
    // There are titles for these three factors only: 5 loads "multiplyTitle_5.png", while 1 or 3
    // shows nothing.
    if (multiple != 2 && multiple != 5 && multiple != 10) return;
    headNode->add(kArt.localised().sprite(formatText("multiplyTitle_%d.png", multiple)), kZTitle)
        .at(headNode->width() - 50, headNode->height() / 2 + 40);
}

void TopLayer::buildTicker() {
    const auto ticker = fitted(add(NotiveScrollview::createObj(NOTIVESCROLLVIEWTYPE_GAME), kZTicker));
    // `size()` leaves the scale out, so it is multiplied in to get the extent on screen.
    const Size size = ticker->size() * ticker->scale();
    // In a narrow window it gives way to the row of buttons.
    const float x = std::min(width() / 2, itemNode->toWorld({}).x - size.width / 2);
    ticker.anchor(0.5f, 1).at(x, height() - size.height / 2 - 5);
}

void TopLayer::buildAchieveBadge() {
    // Makes a new action on each call, as the badge and its mark each run their own. One round
    // takes a second.
    const auto blinking = [] { return forever(fadeOut(0.5f), fadeIn(0.5f)); };
    achieveBadge = btn_Achieve->add(kArt.sprite("notice_bg.png"))
                       .at(btn_Achieve->width() - 30, btn_Achieve->height() - 20)
                       .scale(2)
                       .hidden()
                       .run(blinking());
    achieveBadge->add(plainLabel("!", 15, {180, 233, 233})).centered(0, 2).run(blinking());
}

}  // namespace tide7
