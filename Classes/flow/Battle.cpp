/*
 * Builds a battle scene and hands it to the director, takes the price of a world fight, and finds
 * the battle's layers and the sea again by tag. The paid entry and the registered one both end in
 * startGame(true), which stacks the background, game and top layers at depths 0, 1 and 2. The
 * layer getters search the director's running scene, not Global::runningScene, so callers have to
 * be ready for null while another scene is on show.
 */
#include "Interface.h"
#include "Scene/GameScene/BgLayer.h"
#include "Scene/GameScene/GameLayer.h"
#include "Scene/GameScene/TopLayer.h"
#include "engine/render/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "objects/ParseXML.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/LayoutBuilderUtil.h"
#include "util/ResourceUtil.h"

// Starting a battle, and finding one's way around it.
namespace tide7 {
namespace {

constexpr int kWorldFightItemId = 605;

template <class BattleLayer>
BattleLayer* runningLayer(int tag) {
    const Scene* scene = Director::instance()->runningScene();
    return scene ? scene->childByTag<BattleLayer>(tag) : nullptr;
}

std::string routeFile(std::string_view name) {
    return ResourceUtil::getDataPath("data/RoutesData/", name);
}

}  // namespace

void Global::startGame(bool asWorldFight) {
    // The old layers go first: they empty the lists and pools that the new ones fill.
    if (const RefPtr<Scene> old = std::exchange(runningScene, nullptr).get()) {
        // The exchange has already emptied runningScene, and the RefPtr keeps the old scene alive
        // until this block ends.
        old->cleanUp();
        old->removeAllChildren();
        // The scene on show need not be the old battle's, so its top layer is looked up and
        // removed separately.
        if (Scene* shown = Director::instance()->runningScene()) shown->removeChildByTag(kTagTopLayer);
    }
    // Set before the layers are created, so that the new mode already holds while they are built.
    worldFight = asWorldFight;

    Scene* scene = Scene::create();
    runningScene = scene;
    scene->addChild(BgLayer::create(), 0, kTagBgLayer);
    scene->addChild(GameLayer::create(), 1, kTagGameLayer);
    scene->addChild(LayoutBuilderUtil::createLayer(LAYOUT_ID_TOP), 2, kTagTopLayer);
    isRunningGameScene = true;
    Director::instance()->replaceScene(scene);
    coinShortDialogArmed = true;
}

// The price is subtracted without a look at the balance, so the caller must have checked that it
// covers kWorldFightDiamonds.
void Global::costDiamondStartBattle() {
    player().diamondCount -= kWorldFightDiamonds;
    DBTools::saveToDB(DB_ID_DIAMONDS, player().diamondCount);
    // The count drops before it is saved: with 5 baits, 4 is stored. At 0, nothing is taken and
    // the fight still starts.
    if (wfStatus == "1" && player().baitCount > 0) DBTools::saveToDB(DB_ID_BAIT, --player().baitCount);

    ConnectUtil* usage = ConnectUtil::instance();
    usage->sendActionLog_payComplete(kWorldFightItemId, "", actionLogDomain::Money_Type_Diamond,
                                     toString(kWorldFightDiamonds), 1);
    usage->sendActionLogMsg(actionLogDomain::Action_Type_WorldFightStart);
    if (!rankingClosed) postWFScore("postScore_noMsg");
    startGame(true);
}

// Without startFight only the state changes. With it the fight starts at once, and no diamonds are
// taken here.
void Global::registerStatusShowNotice(bool startFight) {
    registerState = "1";
    if (!startFight) return;
    Interface::showDialog("", GameData::getDictStr("register_success"), GameData::getDictStr("ok"));
    startGame(true);
    ConnectUtil::instance()->sendActionLogMsg(actionLogDomain::Action_Type_WorldFightStart);
}

BgLayer* GameTools::getBgLayer() {
    return runningLayer<BgLayer>(kTagBgLayer);
}

GameLayer* GameTools::getGameLayer() {
    return runningLayer<GameLayer>(kTagGameLayer);
}

TopLayer* GameTools::getTopLayer() {
    return runningLayer<TopLayer>(kTagTopLayer);
}

bool GameTools::isInScreen(const Node* node) {
    constexpr float kMargin = 20;
    const GameLayer* battle = getGameLayer();
    const Node* sea = battle ? battle->childByTag(kTagGameNode) : nullptr;
    if (!sea) return false;

    const Size window = instance()->winSize;
    // The margin widens the left, right and upper bounds but not the one at 0: an 800 by 480
    // window accepts x from -20 to 820 and y from 0 to 500.
    const Rect view(-kMargin, 0, window.width + 2 * kMargin, window.height + kMargin);
    if (!view.contains(sea->toParentTransform().apply(node->position()))) return false;

    const Node* gauge = TopLayer::laserProgress;
    if (!gauge || !gauge->parent()) return true;
    // The gauge hangs under another parent, so its position goes through world space into the
    // sea's, where the node's position is given. It marks the middle of the bottom edge: a gauge
    // 100 wide at x 300 hides nodes from 250 to 350.
    const Point foot = sea->toLocal(gauge->parent()->toWorld(gauge->position()));
    return !Rect(foot - Point(gauge->width() / 2, 0), gauge->size()).contains(node->position());
}

void GameTools::loadingFishRouteDataListFromXML(int level) {
    // The bounds are exclusive: level 9 reads lv_10, levels 10 to 19 read lv_20, and 20 or more
    // read lv_30.
    const char* forLevel = level < 10 ? "lv_10.bat" : level < 20 ? "lv_20.bat" : "lv_30.bat";
    ParseXML::parseBinary(routeFile(forLevel), ParseXML::s_pathSetInfoList);
    ParseXML::parseBinary(routeFile("homePage.bat"), ParseXML::s_homePagePathInfoList);
    ParseXML::parseBinary(routeFile("sheetRoute.bat"), ParseXML::s_stockPathSetInfoList);
    ParseXML::parseBinary(routeFile("wave.bat"), ParseXML::s_wavePathSetInfoList);
    ParseXML::parseBinary(routeFile("teach.bat"), ParseXML::s_teachPathInfoList);
}

}  // namespace tide7
