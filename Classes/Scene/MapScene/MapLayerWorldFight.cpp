/*
 * Adds the world fight's button, the player's rank and the ranking button to the map screen, and
 * answers registration messages. `handleMsg` empties the map's queue and either reports a failure
 * or calls `showOpenCorner`, which builds the parts that the status strings in `global()` allow.
 * The parts are held by weak pointers, which also serve as the signs that they have been built, so
 * repeated messages add nothing twice.
 */
#include "Interface.h"
#include "Scene/MapScene/MapLayer.h"
#include "Scene/TeachScene/TeachFlowManager.h"
#include "Scene/TipScene/TipLayer.h"
#include "engine/core/Log.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/WebAddress.h"

// The way from the ring into the world fight and its ranking.
namespace tide7 {
namespace {

constexpr int kZCorner = 1;

bool isRegistered() {
    // Only the text "-1" means unregistered; any other value counts as registered.
    return global().registerState != "-1";
}

}  // namespace

bool MapLayer::isWorldFightOpen() {
    return global().wfStatus == "1" || global().limitStatus == "1";
}

void MapLayer::handleMsg() {
    // Takes all waiting messages in one call, and drops types that it doesn't know.
    while (const auto message = msgQueue->pop()) {
        switch (message->getMesType()) {
            case msgType_RegPhoneIllegal: showRegisterFailure("register_iphoneillegality"); break;
            case msgType_RegNickUsed: showRegisterFailure("register_nick_unuse"); break;
            case msgType_RegPhoneUsed: showRegisterFailure("register_iphone_unuse"); break;
            case msgType_RegUnknownError: showRegisterFailure("register_unknownError"); break;
            case msgType_RegRequestFailed: showRegisterFailure("register_pleaseRegisterAgain"); break;
            case msgType_NotRegistered: showOpenCorner(); break;
            case msgType_Registered:
                // The corner comes first, because `upRegisterStatus` can add the rank only to a
                // fight button that exists.
                showOpenCorner();
                if (!global().rankingClosed) upRegisterStatus(false);
                break;
            default: break;
        }
    }
}

void MapLayer::showRegisterFailure(std::string_view key) {
    removeChildByTag(kTagWaiting);
    Interface::showDialog("", dictText(key), dictText("ok"));
}

void MapLayer::showOpenCorner() {
    // Keep this before `initWFR`: `initWF` takes an existing `cornerBg` as a sign that its work is
    // done, and `initWFR` builds the corner itself if there is none.
    if (isWorldFightOpen()) initWF();
    if (global().isRankShow == "1" || global().isLimitRankShow == "1") initWFR();
}

void MapLayer::buildCorner() {
    Node* corner = add(Node::create(GameTools::designSize), kZCorner).anchor(1, 0).at(width(), 0);
    GameTools::scaleFitInScreen(corner);
    cornerBg = corner->add(pictures.sprite("againstWorldBg.png")).anchor(1, 0.5f).at(corner->width(), 40);
}

void MapLayer::initWF() {
    if (!isTutorialOver() || cornerBg) return;
    buildCorner();

    const std::string look = global().rankingClosed ? "challenge" : "againstWorld";
    worldFightItem = addButton(sea(), pictures.localised().button(look + "_up.png", look + "_down.png",
                                                                  calls<&MapLayer::worldFightFunc>(this)))
                         .at(sea()->width() * 0.15f, sea()->height() * 0.65f);
    worldFightItem->add(pictures.sprite("againstWorld_light.png")).centered().run(forever(fadeOut(0.6f), fadeIn(0.6f)));
    // `addWFitem` hangs the rank on `worldFightItem` without a test, so the button must be there
    // already.
    if (isRegistered() && !global().rankingClosed) addWFitem();
}

void MapLayer::initWFR() {
    if (rankButton) return;
    if (!cornerBg) buildCorner();
    rankButton = addButton(cornerBg, pictures.localised().button("openRank_up.png", "openRank_down.png",
                                                                 calls<&MapLayer::gotoRankFunc>(this)))
                     .at(cornerBg->width() * 2 / 3, cornerBg->height() / 2 + 30);
}

void MapLayer::addWFitem() {
    // The rank is drawn once; later calls leave the label as it stands.
    if (rankItem) return;
    Node* shown = player().isBeyondRanking() ? static_cast<Node*>(pictures.localised().sprite("fifty.png"))
                                             : outlinedLabel(player().getWFrank(), 20, {255, 243, 118});
    rankItem = worldFightItem->add(shown).at(worldFightItem->width() / 2, 45);
}

void MapLayer::upRegisterStatus(bool show) {
    // `show` affects only this notice. The ranking button is made visible either way.
    global().registerStatusShowNotice(show);
    if (rankButton) rankButton->setVisible(true);
    if (worldFightItem) addWFitem();
}

void MapLayer::worldFightFunc() {
    // Registration is asked for before diamonds, and not at all once the ranking is closed. After
    // that, holding exactly `kWorldFightDiamonds` is enough to reach the cost dialog.
    if (!global().rankingClosed && !isRegistered()) {
        addChild(TipLayer::createLayer(TIP_TYPE_BATTLE_INFO, true, 1), TipLayer::kZ);
    } else if (player().diamondCount < kWorldFightDiamonds) {
        global().dialogWhenAbsenceDiamond(this, kWorldFightDiamonds);
    } else {
        addChild(TipLayer::createLayer(TIP_TYPE_BATTLE_COST), TipLayer::kZ);
    }
}

void MapLayer::gotoRankFunc() {
    const Global& state = global();
    logInfo("gotoRankFunc:::::1");
    if (!isWebLink(state.limitRankUrl)) return;
    logInfo("gotoRankFunc:::::2");
    // A details address that is no web link is sent as empty text, so the ranking still opens
    // without it.
    const std::string details = isWebLink(state.limitDetailUrl) ? state.limitDetailUrl : "";
    Interface::callPlatformFunction(
        "loadWorldRank", Interface::createInterfaceJson({{"rankUrl", state.limitRankUrl}, {"detailUrl", details}}));
}

}  // namespace tide7
