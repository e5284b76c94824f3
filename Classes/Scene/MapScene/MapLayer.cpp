/*
 * Runs the map screen, where a tap on a ground plays it, offers it for diamonds or says that it is
 * still to come. `updateMapState` works out a state for each ground into the shared `m_MapState`,
 * `createItem` picks the button's faces from it, and `buildRing` then sets the buttons on the
 * ring. Taps come back through `btn_ClickMapCallBack`, which reads the ground from the button's
 * tag. A purchase saves the ground first, and then brings the state and the button up to date.
 */
#include "Scene/MapScene/MapLayer.h"

#include "Interface.h"
#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/ShopScene/ShopManager.h"
#include "Scene/TipScene/TipLayer.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "widgets/GraySprite.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr int kTagPrice = 1;
constexpr int kScreenId = 3;

// The grounds from this one on are extras, which an edition may offer and a player may buy.
constexpr int kFirstExtraGround = mapType_Newf;

// Derives the state afresh from player data and edition flags, without reading `m_MapState`. Level
// 4 leaves `mapType_Hawaii` locked and level 5 opens it.
MapState stateOf(mapType_ ground) {
    const auto playableIf = [](bool open) { return open ? MapState_Playable : MapState_Locked; };
    switch (ground) {
        case mapType_Med: return playableIf(player().mapUnlock != 0);
        case mapType_Hawaii: return playableIf(player().level >= 5);
        case mapType_Hokkaido: return MapState_Playable;
        case mapType_Mar: return playableIf(player().level >= 15);
        default: break;
    }
    // Extras count from zero in both lists, so `mapType_Newf` is entry 0. An extra whose flag is
    // off is not offered, even if the player owns it.
    const int extra = ground - kFirstExtraGround;
    return global().mapFlags[extra] ? playableIf(player().mapUnlockList[extra] == 1) : MapState_NotOffered;
}

// The answer can be null, and both callers test for it before they read a price.
const shopDomain* fisheryRow(mapType_ ground) {
    return ShopManager::getShopDomainByValue(ShopManager::instance()->fisheryMap, ground);
}

void addPrice(MenuItem* item, int diamonds) {
    Sprite* badge = item->add(Pictures{"images/Common/"}.sprite("price_bg.png"))
                        .at(item->width() / 2, item->height() / 4)
                        .tag(kTagPrice);
    Sprite* icon = diamondIcon();
    badge->add(icon).at(icon->width() / 2 - 10, icon->height() / 2);
    badge->add(plainLabel(toString(diamonds), 25)).centered();
}

void play(mapType_ ground) {
    // `startGame` isn't told the ground, so the choice has to be in `curMap` beforehand.
    global().curMap = ground;
    FishSelectManager::instance()->init();
    global().startGame(false);
}

}  // namespace

MapLayer::MapLayer() {
    global().mapLayer = this;
}

void MapLayer::updateMapState() {
    // This is a snapshot. A later change of level or ownership shows in the array only after
    // another call or a direct write, as in `buyGround`.
    for (int ground = 0; ground < kGrounds; ++ground) m_MapState[ground] = stateOf(static_cast<mapType_>(ground));
}

void MapLayer::unlockMap(mapType_ ground) {
    if (ground == mapType_Med) {
        player().mapUnlock = 1;
        DBTools::saveToDB(DB_ID_MAP_UNLOCK, 1);
    } else if (ground >= kFirstExtraGround && ground < kGrounds) {
        player().mapUnlockList[ground - kFirstExtraGround] = 1;
        player().saveMapUnlock();
    }
}

// `look` is "up" or "down".
Sprite* MapLayer::playableFace(const char* look, mapType_ ground) {
    Sprite* face = pictures.sprite(format("btn_%s_%d.png", look, ground));
    face->add(pictures.localised().sprite(format("text_%s_%d.png", look, ground))).centered();
    return face;
}

void MapLayer::bindLayout(Layout& layout) {
    layout.member("mapNode", mapNode);
    layout.member("btn_Back", btn_Back);
    layout.member("btn_camera", btn_camera);
    layout.member("maskSprite", maskSprite);
    layout.member("bubbletop", bubbletop);
    layout.member("mermaid", mermaid);
    layout.button(calls<&MapLayer::btn_BackCallBack>(this));
    layout.button(calls<&MapLayer::btn_cameraCallBack>(this));
}

void MapLayer::layoutLoaded() {
    if (btn_camera) btn_camera->setVisible(false);
    global().runningScene = nullptr;
    setBackKeyEnabled(true);
    GameTools::scaleFitOutScreen(mapNode);
    GameTools::scaleFitInScreen_Child(btn_Back);
    GameTools::scaleFitInScreen_Child(btn_camera);

    ConnectUtil::instance()->requestActivitySwitch();
    ConnectUtil::instance()->requestCheckRegister();
    // These three steps depend on their order: `initItem` reads the states, and `buildRing` takes
    // its buttons from `groundItems`.
    updateMapState();
    initItem();
    buildRing();

    schedule(&MapLayer::bubbleAction);
    schedule(&MapLayer::handleMsg);
    if (isWorldFightOpen()) initWF();
    if (mermaid) mermaid->setVisible(global().mermaidShow && !global().isZhongDong);
}

void MapLayer::onEnter() {
    global().currentLayer = this;
    global().currentScreen = kScreenId;
    setTouchEnabled(true);
    Layer::onEnter();
}

void MapLayer::onExit() {
    Layer::onExit();
    TextureCache::instance()->removeUnused();
}

void MapLayer::initItem() {
    // Every ground gets a button, even one that a short ring leaves out. `groundItems` owns them,
    // while `ring` holds plain pointers.
    for (int ground = 0; ground < kGrounds; ++ground) groundItems[ground] = createItem(static_cast<mapType_>(ground));
}

MenuItem* MapLayer::createItem(mapType_ ground) {
    MenuItem* item = MenuItem::create(nullptr, calls<&MapLayer::btn_ClickMapCallBack>(this));
    place(item).tag(ground).named(format("ground%d", ground));
    const auto shut = [ground] { return pictures.localised().path(format("btn_lock_%d.png", ground)); };

    switch (m_MapState[ground]) {
        case MapState_Playable: item->setFaces(playableFace("up", ground), playableFace("down", ground)); break;
        case MapState_NotOffered: item->setFaces(GraySprite::create(shut())); break;
        case MapState_Locked:
            item->setFaces(shut());
            // A locked ground without a shop row, or with a price of zero, shows no price.
            if (const shopDomain* row = fisheryRow(ground); row && row->diamondPrice > 0)
                addPrice(item, row->diamondPrice);
            break;
    }
    return item;
}

void MapLayer::refreshLockItem(mapType_ ground) {
    MenuItem* item = groundItems[ground];
    item->removeChildByTag(kTagPrice);
    item->setFaces(playableFace("up", ground), playableFace("down", ground));
}

void MapLayer::btn_ClickMapCallBack(MenuItem* sender) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    // The button is off while the tap is handled. The branches that keep the player on this screen
    // with a tip or a purchase turn it on again.
    sender->setEnabled(false);
    const auto ground = static_cast<mapType_>(sender->tag());
    // The last ground is only a promise on the ring.
    if (ground == mapType_Car) return;

    if (m_MapState[ground] == MapState_NotOffered) {
        addChild(TipLayer::createLayer(TIP_TYPE_COMING_SOON));
        sender->setEnabled(true);
    } else if (ground == mapType_Med || ground >= kFirstExtraGround) {
        unlockMapWithDaimond(ground, sender);
    } else if (m_MapState[ground] == MapState_Playable) {
        play(ground);
    }
}

void MapLayer::unlockMapWithDaimond(mapType_ ground, MenuItem* item) {
    // Asks `stateOf` and not the snapshot, so a ground that was opened since the screen was built
    // plays at once and isn't sold again.
    if (stateOf(ground) == MapState_Playable) return play(ground);
    item->setEnabled(true);
    if (const shopDomain* row = fisheryRow(ground)) buyGround(ground, *row);
}

void MapLayer::buyGround(mapType_ ground, const shopDomain& row) {
    // The exact price is enough: with 100 diamonds a ground at 100 is sold and leaves 0, while 99
    // leads to the dialog.
    if (player().diamondCount < row.diamondPrice) return global().dialogWhenAbsenceDiamond(this, row.diamondPrice);

    // Payment and ground belong in the same `writeWhole` call; moved apart, one could be saved
    // without the other.
    DBTools::writeWhole([&] {
        player().diamondCount -= row.diamondPrice;
        DBTools::saveToDB(DB_ID_DIAMONDS, player().diamondCount);
        unlockMap(ground);
    });
    ConnectUtil::instance()->sendActionLog_payComplete(row.id, "", actionLogDomain::Money_Type_Diamond,
                                                       toString(row.diamondPrice), row.count);
    // `unlockMap` leaves the snapshot alone, so it is corrected here, before the button gets its
    // open faces.
    m_MapState[ground] = MapState_Playable;
    refreshLockItem(ground);
    addChild(TipLayer::createLayer(TIP_TYPE_MESSAGE, true, 0, row.tip));
}

void MapLayer::btn_BackCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    // The login status is reset only on this one channel, and only while its network switch is
    // off.
    if (Interface::callPlatformFunction("getChannel") == "580box" && !Interface::isSwitchOn("isNetwork")) {
        Global::s_loginStatus = -1;
    }
    LayoutBuilderUtil::replaceScene(LAYOUT_ID_MAIN_MENU);
}

bool MapLayer::backPressed() {
    btn_BackCallBack();
    return true;
}

}  // namespace tide7
