/*
 * Builds the title screen on top of its loaded layout and keeps it alive with timers. layoutLoaded
 * fits the layout to the screen, adds the sea, the service button and the achievement badge, and
 * schedules the rest. From then on, handleMsg refreshes the balances, empties the message queue
 * and switches the badge, while other timers send waves and fish. The buttons lead to other scenes
 * or put a layer on top of this one. The static queue and fish list are shared by successive
 * instances of the screen.
 */
#include "Scene/MainMenuScene/MainMenuLayer.h"

#include "Interface.h"
#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/ServiceScene/ServiceLayer.h"
#include "Scene/SettingScene/SettingLayer.h"
#include "Scene/ShopScene/PurchaseTip.h"
#include "Scene/ShopScene/ShopLayer.h"
#include "Scene/TipScene/TipLayer.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "objects/ParseXML.h"
#include "objects/RippleSprite.h"
#include "objects/fish.h"
#include "util/ConnectUtil.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/JsonText.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr Pictures kMenu{"images/Scene/MainMenuScene/"};
constexpr int kTagSettings = 114;
enum MenuZ { kZWater = -2, kZFish = -1 };

// On this channel neither the timer nor a touch stirs the water; the picture itself is still
// shown.
bool hasStillWater() {
    return global().channel == "sorvani";
}

void openShop(ShopLayer::ShopCB_Page page) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    ShopLayer::replaceScene(ShopLayer::ComeFrom_MainMenu, page);
}

// A face of the service button: the mascot, who turns about its foot, with its eyes.
struct Mascot {
    // The order of these members matters: eyes and face are built from body, and members are
    // initialised in the order of their declaration.
    Sprite* body = art::kService.sprite("btn_Service.png");
    Sprite* eyes = body->add(art::kService.sprite("eyes.png")).centered();
    Node* face = Node::create(body->size());

    // Anchor and position name the same point, so the body fills the face exactly at rest, while
    // turning and scaling pivot at a fifth of its height.
    Mascot() { face->add(body).anchor(0.5f, 0.2f).at(body->width() * 0.5f, body->height() * 0.2f); }
};

}  // namespace

MainMenuLayer::MainMenuLayer() {
    global().mainMenuLayer = this;
}

// The methods below test logo, btn_start, btn_weibo, btn_Achieve and the two labels for null
// before they dereference them. New uses need the same test.
void MainMenuLayer::bindLayout(Layout& layout) {
    layout.member("logo", logo);
    layout.member("my_NodeDown", my_NodeDown);
    layout.member("my_Node", my_Node);
    layout.member("coinNode", coinNode);
    layout.member("startMenu", startMenu);
    layout.member("settingMenu", settingMenu);
    layout.member("weiboMenu", weiboMenu);
    layout.member("coinMenu", coinMenu);
    layout.member("btn_start", btn_start);
    layout.member("btn_continue", btn_continue);
    layout.member("btn_weibo", btn_weibo);
    layout.member("btn_Achieve", btn_Achieve);
    layout.member("particle_Right", particle_Right);
    layout.member("particle_Left", particle_Left);
    layout.member("particle_Middle", particle_Middle);
    layout.member("label_coin", label_coin);
    layout.member("label_diamond", label_diamond);
    layout.button(calls<&MainMenuLayer::btn_startCallBack>(this));
    layout.button(calls<&MainMenuLayer::btn_weiboCallBack>(this));
    layout.button(calls<&MainMenuLayer::btn_settingCallBack>(this));
    layout.button(calls<&MainMenuLayer::btn_achieveCallBack>(this));
    layout.button(calls<&MainMenuLayer::btn_continueCallBack>(this));
    layout.button(calls<&MainMenuLayer::btn_coinCallBack>(this));
    layout.button(calls<&MainMenuLayer::btn_diamondCallBack>(this));
}

void MainMenuLayer::layoutLoaded() {
    GameTools::scaleFullScreen(my_NodeDown);
    for (Node* node : std::initializer_list<Node*>{startMenu, settingMenu, btn_weibo, coinNode, particle_Right,
                                                   particle_Left, particle_Middle, logo}) {
        GameTools::scaleFitInScreen_Child(node);
    }
    setBackKeyEnabled(true);
    showEditionLogo();
    global().tipSelectGuideDone = true;
    buildSea();

    // On this channel the notice board is left to gameBoxTick, which offers it while the player is
    // not logged in and has no login award.
    const bool gameBox = global().channel == "580box";
    offerVersionReward();
    if (!gameBox) offerNoticeBoard();

    GameMusic::playBackgroundMusic(MUSIC_BG_ID_MENU);
    schedule(&MainMenuLayer::dailyAward);
    schedule(&MainMenuLayer::handleMsg);
    // Fills the counters at once, without waiting for the first run of handleMsg.
    showBalances();
    buildServiceButton();
    buildAchieveBadge();
    // Stays behind the scaling and the logo's change of picture, because it places the login by
    // the logo's position and height and by the start menu.
    if (gameBox) buildGameBoxLogin();
}

// The shop edition wins if both flags are set.
const char* MainMenuLayer::editionLogo() {
    if (global().shopEditionFlag) return "corlen_logo.png";
    return global().isTide7B ? "logo_haldor.png" : nullptr;
}

void MainMenuLayer::showEditionLogo() {
    const char* file = editionLogo();
    // This channel's logo is chosen here and not in editionLogo, so other callers of editionLogo
    // get null for it.
    if (!file && global().channel == "pelora_dz") file = "logo_Malaysia.png";
    if (!logo) return;
    if (file) logo->setPicture(kMenu.path(file));
    if (global().shopEditionFlag) logo->setX(logo->x() + 20);
}

void MainMenuLayer::buildSea() {
    // Water at -2 and fish at -1 lie behind children with the default order of 0, so the layout
    // stays in front.
    ripple = add(RippleSprite::createWithFile(kMenu.path("start.qzp")), kZWater);
    GameTools::scaleFullScreen(ripple);
    // The fish swim in a node of the design size, which is scaled as a whole, so a swimmer needs
    // no scaling for the screen of its own.
    fishNode = add(Node::create(GameTools::designSize), kZFish).anchor(0.5f, 0.5f).centered();
    GameTools::scaleFitOutScreen(fishNode);

    schedule(&MainMenuLayer::updateRipple, 4.5f);
    schedule(&MainMenuLayer::addFishFunc, 7);
    setTouchMode(TouchMode::Multi);
    setTouchEnabled(true);
}

void MainMenuLayer::buildServiceButton() {
    if (global().isChannel({"20399", "pendo"}) || global().shopEditionFlag || global().isTide7B) return;

    // Two mascots, because a node has one parent and each face of the button needs its own. The
    // pressed one is larger and does not move.
    const Mascot resting, pressed;
    pressed.body->setScale(1.1f);
    // This loop lasts 3 seconds, and so does that of the eyes: 1.5 + 0.15 + 0.9 + 0.15 + 0.3. The
    // blinks therefore fall at the same points of the swing, one on the way back and one in the
    // pause. Change both lengths together.
    resting.body->run(forever(rotateBy(1, 20), rotateBy(1, -20), delay(1)));
    resting.eyes->run(forever(show(), delay(1.5f), hide(), delay(0.15f), show(), delay(0.9f), hide(), delay(0.15f),
                              show(), delay(0.3f)));

    // Where it is not offered, the button is still built, but hidden.
    const bool offered = isChinese() && player().appDomain.getPlatform() != "ios";
    MenuItem* item = MenuItem::create(resting.face, pressed.face, calls<&MainMenuLayer::btn_serviceCallBack>(this));
    GameTools::scaleFitInScreen(item);
    // Half the scaled width keeps the button against the right edge. Its height clears the weibo
    // button by 20: with heights of 80 and 100 that is 80 + 20 + 50 = 150, times the vertical
    // screen scale.
    addButton(this, item)
        .at(width() - item->width() * item->scale() / 2,
            ((btn_weibo ? btn_weibo->height() : 0) + 20 + item->height() / 2) * GameTools::instance()->screenScaleY)
        .visible(offered);
    // Added to the item and not to a face, so the caption neither swings nor grows with the
    // mascot.
    item->add(art::kService.sprite("text_service.png")).at(item->width() / 2, 4);
}

void MainMenuLayer::buildAchieveBadge() {
    // Makes a new action on each call, since the badge and its mark each run one of their own.
    const auto pulse = [] { return forever(fadeOut(0.5f), fadeIn(0.5f)); };
    if (!btn_Achieve) return;
    achieveBadge = btn_Achieve->add(art::kBattle.sprite("notice_bg.png"))
                       .at(btn_Achieve->width() - 30, btn_Achieve->height() - 20)
                       .scale(1.5f)
                       .hidden()
                       .run(pulse());
    achieveBadge->add(plainLabel("!", 15, {180, 233, 233})).centered().run(pulse());
}

void MainMenuLayer::onEnter() {
    global().currentLayer = this;
    Layer::onEnter();
    // The offers come last, when this is already the current layer and has entered.
    offerEntryGift();
    offerCoins();
}

void MainMenuLayer::onExit() {
    Layer::onExit();
    // Runs after the base class has left, so that textures released by then can go too.
    TextureCache::instance()->removeUnused();
}

bool MainMenuLayer::touchBegan(const Touch& touch) {
    logDebug("Fish Scene touch");
    // Treats the first contact as a move, so that a mere tap makes a ripple.
    touchMoved(touch);
    return true;
}

void MainMenuLayer::touchMoved(const Touch& touch) {
    if (ripple && !hasStillWater()) ripple->myTouch(touch);
}

// A dialog in front that answers the key itself has it first; the settings also keep it while they close.
bool MainMenuLayer::backPressed() {
    if (childByTag(kTagSettings)) return true;
    // Posted before the exit, after which no further code here can be relied on to run.
    ConnectUtil::postSysAddTime(1);
    GameTools::exitGame();
    return true;
}

void MainMenuLayer::btn_startCallBack() {
    // Disabled first, so that a second tap cannot ask for the map again while the scene changes.
    if (btn_start) btn_start->setEnabled(false);
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    if (global().channel == "580box" && Global::s_loginStatus == 1) Interface::showMessage(dictText("tip_580Login"));
    LayoutBuilderUtil::replaceScene(LAYOUT_ID_MAP);
}

// The last choice is a list of fish, followed by the ground on which they swam. Without one there is nothing
// to go on with.
void MainMenuLayer::btn_continueCallBack() {
    FishSelectManager* fishes = FishSelectManager::instance();
    if (fishes->lastStateVec.empty() || !JsonText::parse(fishes->lastStateVec).isArray()) return;
    fishes->readLastFishVec();
    // Taken after readLastFishVec, because the ground stands in the same saved list, behind the
    // fish.
    global().curMap = fishes->lastMapId;
    fishes->init();
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    global().startGame(false);
}

void MainMenuLayer::btn_settingCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    auto* settings = LayoutBuilderUtil::createLayer<SettingLayer>(LAYOUT_ID_SETTING);
    if (!settings) return;
    // The mode is set before setAboutOrBack and before the layer is added. The tag lets
    // backPressed find the settings.
    settings->mode = SettingLayer::Mode_MainMenu;
    settings->setAboutOrBack();
    add(settings).tag(kTagSettings);
}

void MainMenuLayer::btn_achieveCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    addChild(LayoutBuilderUtil::createLayer(LAYOUT_ID_ACHIEVEMENT));
}

void MainMenuLayer::btn_weiboCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    addChild(TipLayer::createLayer(TIP_TYPE_MORE_MENU));
}

void MainMenuLayer::btn_coinCallBack() {
    openShop(ShopLayer::ShopCB_Page_Coin);
}

void MainMenuLayer::btn_diamondCallBack() {
    openShop(ShopLayer::ShopCB_Page_Diamond);
}

void MainMenuLayer::btn_serviceCallBack() {
    addChild(ServiceLayer::createLayer(ServiceType_Contact, "", 0));
}

void MainMenuLayer::handleMsg() {
    showBalances();
    // Empties the queue in one run, so several pay results give several tips. Messages of other
    // types are taken out and dropped.
    while (const auto message = msgQueue->pop()) {
        // Above the sign-in, from which diamonds can be bought: behind it, the tip would take touches unseen.
        if (message->getMesType() == msgType_PayResult) add(createPurchaseTip(*message), TipLayer::kZ);
    }
    if (achieveBadge) achieveBadge->setVisible(AchieveManager::instance()->getIsHaveReward());
}

// Reads the player's record afresh each time; as handleMsg calls it on each run, code that changes
// a balance need not notify this screen.
void MainMenuLayer::showBalances() {
    if (label_coin) label_coin->setText(toString(player().goldCount));
    if (label_diamond) label_diamond->setText(toString(player().diamondCount));
}

void MainMenuLayer::updateRipple() {
    if (ripple && !hasStillWater()) ripple->playWaves(center());
}

void MainMenuLayer::addFishFunc() {
    // getDataMapid picks a group with the help of s_arrList. That list is static, so the rotation
    // carries on when the player leaves the screen and returns. An unknown group, or an empty map,
    // sends no fish this time.
    const RouteMap& routes = ParseXML::s_homePagePathInfoList;
    const auto group = routes.find(Global::getDataMapid(static_cast<int>(routes.size()), s_arrList, false));
    if (group == routes.end()) return;
    for (const pathSetInfo& record : group->second) {
        fish* swimmer = fish::createFishFromData(record, 0);
        // A record that yields no fish is skipped, and the rest of the group still swims.
        if (!swimmer) continue;
        swimmer->setScale(0.9f);
        swimmer->go();
        fishNode->addChild(swimmer);
    }
}

}  // namespace tide7
