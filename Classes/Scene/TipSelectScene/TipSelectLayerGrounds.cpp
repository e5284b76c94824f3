/*
 * Builds the page of grounds and starts a new game on the one the player picks. MapLayer's state
 * for a ground decides how its porthole looks and whether the button below changes to it, buys it
 * or only states a reason. Portholes and buttons are created first into arrays indexed by ground,
 * then put on shelves in display order. Exactly one porthole is disabled at a time, the one whose
 * text is shown.
 */
#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/MapScene/MapLayer.h"
#include "Scene/ShopScene/ShopManager.h"
#include "Scene/TipSelectScene/SelectionParts.h"
#include "Scene/TipSelectScene/TipSelectLayer.h"
#include "util/ConnectUtil.h"
#include "util/GameMusic.h"
#include "util/Global.h"
#include "widgets/QZMenu.h"

namespace tide7 {

using namespace selection;

namespace {

// From left to right, independent of the enum values. The loops that create the items also run
// over this list, so it must name each ground exactly once or an array entry stays empty.
constexpr mapType_ kShelfOrder[kGrounds] = {mapType_Hokkaido, mapType_Hawaii, mapType_Med, mapType_Mar, mapType_Newf,
                                            mapType_Iceland,  mapType_Goo,    mapType_Col, mapType_Car};
// By ground: how the keys of its name and its description end.
constexpr const char* kTextKeys[kGrounds] = {"med", "haw", "hok", "mar", "new", "ice", "goo", "col", "car"};
constexpr const char* kChangeWord = "text_changeMap.png";
constexpr Color kNoteColor{20, 20, 20};

// The disabled face of a porthole marks the ground that is described.
void dressPorthole(MenuItem* item, mapType_ ground) {
    const Pictures localised = MapLayer::pictures.localised();
    const std::string shut = formatText("btn_lock_%d.png", ground);
    switch (MapLayer::m_MapState[ground]) {
        case MapState_Playable:
            return item->setFaces(MapLayer::playableFace("up", ground), MapLayer::playableFace("down", ground),
                                  MapLayer::playableFace("down", ground));
        case MapState_Locked:
            return item->setFaces(
                localised.sprite(shut), nullptr,
                stacked(MapLayer::pictures.sprite(formatText("btn_down_%d.png", ground)), localised.sprite(shut)));
        case MapState_NotOffered:
            // Grounds that are not offered share one gray backing in their disabled face, where
            // locked ones use the picture of their own.
            return item->setFaces(gray(localised, shut), nullptr,
                                  stacked(gray(MapLayer::pictures, "btn_down_0.png"), gray(localised, shut)));
    }
}

// A button that only says why it cannot be pressed.
MenuItem* noteButton(const std::string& text, Color color = kNoteColor) {
    Sprite* face = buttonFace(Look::Gray);
    // The text wraps 24 short of the face's width, so long translations stay inside the button.
    MenuItem* button = MenuItem::create(stacked(face, plainLabel(text, 19, color, face->width() - 24)), nullptr);
    button->setEnabled(false);
    return button;
}

}  // namespace

void TipSelectLayer::initMapPage() {
    // Comes first because the faces and the buttons are both chosen from the states it updates.
    MapLayer::updateMapState();
    initMapItem();
    initMapButton();

    mapPageNode = scrollContainer->add(Node::create());
    int column = 0;
    for (const mapType_ ground : kShelfOrder) {
        addShowcase(mapPageNode, column++, mapDesItems[ground], mapChangeItems[ground]);
        mapPageNode->addChild(QZMenu::createWithItem(mapDesItems[ground]));
        mapPageNode->addChild(QZMenu::createWithItem(mapChangeItems[ground]));
    }
    // Sets up the one disabled porthole that btn_mapDesCallBack expects to find.
    mapDesItems[curMapDesc]->setEnabled(false);
    mapNameLabel = addNameLabel();
    mapDescLabel = addDescLabel(byLanguage(20.f, 17.f), 700);
    showMapDesc(curMapDesc);
}

void TipSelectLayer::initMapItem() {
    for (const mapType_ ground : kShelfOrder) {
        MenuItem* item = MenuItem::create(nullptr, calls<&TipSelectLayer::btn_mapDesCallBack>(this));
        dressPorthole(item, ground);
        mapDesItems[ground] = place(item).tag(ground).scale(0.6f).named(formatText("ground%d", ground));
    }
}

void TipSelectLayer::initMapButton() {
    for (const mapType_ ground : kShelfOrder)
        mapChangeItems[ground] = place(createMapButton(ground)).tag(ground).named(formatText("groundButton%d", ground));
}

// The first matching case wins: the ground in use gets a note, another playable one the change
// button. Of the rest, those not offered are announced as coming soon, those with a level
// requirement name it, and the remainder show a price.
MenuItem* TipSelectLayer::createMapButton(mapType_ ground) {
    const MapState state = MapLayer::m_MapState[ground];
    if (state == MapState_Playable) {
        if (ground == global().curMap) return noteButton(dictText("fish_already_use"));
        return MenuItem::create(wordFace(Look::Up, kChangeWord), calls<&TipSelectLayer::btn_mapChangeCallBack>(this));
    }
    const shopDomain* row = ShopManager::getShopDomainByValue(ShopManager::instance()->fisheryMap, ground);
    // The missing row is caught here, before its level and price are read.
    if (state == MapState_NotOffered || !row) return noteButton(dictText("fish_comingsoon"));
    // A level of 0 means that diamonds alone suffice; with 12 the button is a note naming level
    // 12.
    if (row->needLevel != 0) return noteButton(dictText("shop_fish_unlock", row->needLevel), kBlack);
    return MenuItem::create(priceFace(Look::Up, row->diamondPrice), priceFace(Look::Down, row->diamondPrice),
                            calls<&TipSelectLayer::btn_goShopCallBack>(this));
}

void TipSelectLayer::showMapDesc(mapType_ ground) {
    mapNameLabel->setText(dictText(formatText("shop_fishery_name_%s", kTextKeys[ground])));
    mapDescLabel->setText(dictText(formatText("shop_fishery_desc_%s", kTextKeys[ground])));
}

void TipSelectLayer::btn_mapDesCallBack(MenuItem* sender) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    sender->setEnabled(false);
    // The sender is never the ground described so far, whose item is disabled. If it were, this
    // line would undo the one before.
    mapDesItems[curMapDesc]->setEnabled(true);
    curMapDesc = static_cast<mapType_>(sender->tag());
    showMapDesc(curMapDesc);
}

void TipSelectLayer::btn_mapChangeCallBack(MenuItem* sender) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_BUBBLE);
    // Set before the calls below, so that the catalogue and the new game start with the new
    // ground.
    global().curMap = sender->tag();
    FishSelectManager::instance()->init();
    ConnectUtil::instance()->sendActionLogMsg(actionLogDomain::Action_Type_EnterBattle);
    global().startGame(false);
}

// Turns a shut ground into a playable one in place, without rebuilding the page. Faces and
// callback change together; with the old callback kept, the button would say change but still lead
// to the purchase.
void TipSelectLayer::refreshLockItem(mapType_ ground) {
    mapDesItems[ground]->setFaces(MapLayer::playableFace("up", ground), MapLayer::playableFace("down", ground));
    mapChangeItems[ground]->setFaces(wordFace(Look::Up, kChangeWord));
    mapChangeItems[ground]->setCallback(calls<&TipSelectLayer::btn_mapChangeCallBack>(this));
}

}  // namespace tide7
