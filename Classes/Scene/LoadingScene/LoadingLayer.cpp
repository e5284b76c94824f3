/*
 * Runs the start-up work in nine steps from a per-frame timer, so that the rising water can be
 * drawn between them, and opens the main menu on the tenth call. The steps share the global state,
 * the player and the managers, and their order matters: loadPlayer reads the saved data and the
 * definitions first, and later steps restore progress through the same managers. handOver stops
 * the timer, settles what is left and replaces the scene.
 */
#include "Scene/LoadingScene/LoadingLayer.h"

#include "Interface.h"
#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/CollectScene/CollectManager.h"
#include "Scene/DailyScene/DailyManager.h"
#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/PetScene/PetManager.h"
#include "Scene/ShopScene/ShopManager.h"
#include "Scene/TaskScene/DailyTaskManager.h"
#include "Scene/TaskScene/TaskManager.h"
#include "Scene/TaskScene/TaskRookieManager.h"
#include "Scene/TeachScene/OptionalGuideManager.h"
#include "Scene/TeachScene/TeachFlowManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "objects/CannonManager.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "util/LayoutBuilderUtil.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr Pictures kLoad{"images/Scene/LoadScene/"};
// The water must stay below the fish and the figures, which share the upper of the two levels.
enum BubbleZ { kZWater = -2, kZInWater = -1 };

Action* swim() {
    constexpr int kFrames = 8;
    std::vector<std::string> files;
    // Files fish01.png to fish08.png at 0.1 seconds each make a loop of 0.8 seconds.
    for (int frame = 1; frame <= kFrames; ++frame) files.push_back(kLoad.path(format("fish%02d.png", frame)));
    return forever(animate(Animation::createFromFiles(files, 0.1f)));
}

// The tutorial of earlier versions counts as this one.
void repairTutorial() {
    TeachFlowManager* tutorial = TeachFlowManager::instance();
    if (tutorial->getIsOverTeach() != 0 || global().pushFlag != 1) return;
    tutorial->setIsOverTeach(1);
    tutorial->saveDB();
}

// A player who outgrew the novice's tasks before they were offered never gets them.
void repairNoviceChain() {
    constexpr int kLastNoviceLevel = 2;
    // A player of level 3 with both flags at 0 is marked as done, and the mark is saved; at level
    // 2 nothing changes.
    if (global().rookieDone != 0 || global().rookieAccepted != 0 || player().level <= kLastNoviceLevel) return;
    global().rookieDone = 1;
    DBTools::saveToDB(DB_ID_ROOKIE_DONE, 1);
}

void requestBulletins() {
    // canNetLogic is set near the start of loadPlayer, so this may only be called after that.
    if (!Interface::isSwitchOn("isShowGuanfang") || !global().canNetLogic) return;
    ConnectUtil* web = ConnectUtil::instance();
    web->getGameNotice();
    web->getMenuNotice();
    web->getShopLayerNotice();
    web->getGameLayerNotice();
}

void loadCatalogues() {
    PetManager::instance()->loadPet();
    // The listed channels take their goods from readGoodsInfo instead of the shop's map. A fee
    // list that is already filled is kept.
    if (!global().isChannel({"vexaro", "vx-pelora", "pendovx", "pelora_dz", "pelora"})) {
        ShopManager::instance()->loadAllShopMap();
    } else if (Global::s_feeInfo.empty()) {
        global().readGoodsInfo();
    }
    CannonManager::instance()->loadUnlockedCannons();

    FishSelectManager* fishes = FishSelectManager::instance();
    fishes->loadFish();
    fishes->readLastFishVec();
    fishes->readVec();
    fishes->checkAndUnlockFishByLevel();
    fishes->clearVec();

    Interface::callPlatformFunction("loadStore");
    ConnectUtil::instance()->sendActionLogMsg(actionLogDomain::Action_Type_Launch);
}

void restoreRewards() {
    // The definitions of achievements and daily tasks were loaded by loadPlayer. This step reads
    // the player's own progress from the texts kept in the managers, so it has to come later.
    AchieveManager* achievements = AchieveManager::instance();
    achievements->readCompleteAchieveMap(achievements->getCompleteAchieveJson());
    achievements->readAlreadyRewardAchieveMap(achievements->getAlreadyRewardAchieveJson());
    DailyManager::instance()->readState();
    DailyManager::instance()->loadDailyReward();
    DailyTaskManager::instance()->readTodayDailyTask(DailyTaskManager::instance()->savedText);
}

void restoreCollectionAndHints() {
    CollectManager::instance()->readVec();
    CollectManager::instance()->checkCollectMap();
    OptionalGuideManager* hints = OptionalGuideManager::instance();
    hints->loadOptionalGuide();
    hints->readCompleteTipId(hints->completeTipJson);
}

void restoreTasksAndPets() {
    TaskManager::instance()->readCurTask();
    TaskRookieManager::instance()->readCurTask();
    // Needs the pets that loadCatalogues has loaded, two steps or more before.
    PetManager::instance()->readPetInfo(PetManager::instance()->getOwnPetJon());
}

void loadCannonsAndRoutes() {
    GameTools::loadingCannonFramesCache();
    // The routes are chosen by the player's level, so the saved data must have been read by now.
    GameTools::loadingFishRouteDataListFromXML(player().level);
    ConnectUtil::instance()->requestActivitySwitch();
}

void loadSounds() {
    // Asking for the instance is the whole step; the result is not needed.
    GameMusic::instance();
}

void loadIcons() {
    GameTools::loadingAchievementCache();
    GameTools::loadingTaskfishCache();
}

void stampOnce(std::int64_t& stamp, std::int64_t seconds, DB_ID row) {
    // Zero means not stamped yet, and a stamp that is set is never overwritten. If `seconds` is
    // itself 0, the stamp stays unset and a later call can still fill it.
    if (stamp != 0) return;
    stamp = seconds;
    logInfo("%ld", static_cast<long>(stamp));
    DBTools::saveToDB(row, stamp);
}

// Some hosts have a sound switch of their own, which holds for this run only.
void obeyHostSoundSwitch() {
    if (!global().isChannel({"20399", "pendo"}) && !global().isTide7B) return;
    // Three outcomes: "0" mutes both music and sound, an open switch turns both on, and any other
    // answer leaves the player's own settings. Nothing is saved here.
    if (Interface::switchValue("isMusicEnabled") == "0") {
        player().musicOn = player().soundOn = false;
    } else if (Interface::isSwitchOn("isMusicEnabled")) {
        player().musicOn = player().soundOn = true;
    }
}

}  // namespace

Scene* LoadingLayer::scene() {
    return Scene::around(make<LoadingLayer>());
}

bool LoadingLayer::init() {
    global().resumeTime = wallclock::seconds();

    Sprite* background = add(kLoad.sprite("loadBg.png")).centered();
    GameTools::scaleFullScreen(background);
    Sprite* bubble = background->add(kLoad.sprite("bubble.png")).centered();
    // The bar grows from its bottom edge and only in height, which makes the water rise.
    water = bubble->add(ProgressTimer::createBar(kLoad.sprite("water.png"), {0.5f, 0}, {0, 1}), kZWater).centered();
    const Sprite* swimmer = bubble->add(kLoad.sprite("fish01.png"), kZInWater).centered().run(swim());

    // The figures hang 20 points under the fish: with a fish 100 high, 70 below its centre. The
    // dark label is added first and set 2 right and 2 down, so it shows as a shadow behind the
    // bright one.
    const Point below = swimmer->position() - Point(0, swimmer->height() / 2 + 20);
    percentLabels[0] = bubble->add(plainLabel("0%", 32, {10, 54, 129}), kZInWater).at(below + Point(2, -2));
    percentLabels[1] = bubble->add(plainLabel("0%", 32, {0, 255, 255}), kZInWater).at(below);

    GameTools::scaleFitInScreen_Child(bubble);
    schedule(&LoadingLayer::loadingMsg);
    return true;
}

void LoadingLayer::loadingMsg() {
    // The position in this list is the step's number, percent / 10. At 0 loadPlayer runs, at 80
    // loadIcons, and at 90 the index 9 is past the end, so handOver runs. A step added here moves
    // the hand-over up by ten percent; with more than ten steps the display would pass 100%.
    static constexpr std::array kSteps{
        loadPlayer,
        loadCatalogues,
        restoreRewards,
        restoreCollectionAndHints,
        restoreTasksAndPets,
        GameTools::loadingFishFramesCache,
        loadCannonsAndRoutes,
        loadSounds,
        loadIcons,
    };

    for (Label* label : percentLabels) label->setText(format("%u%%", percent));
    water->setPercentage(static_cast<float>(percent));

    const unsigned step = percent / kPercentPerStep;
    percent += kPercentPerStep;
    if (step < kSteps.size()) {
        kSteps[step]();
    } else {
        handOver();
    }
}

void LoadingLayer::loadPlayer() {
    player().init();
    global().canNetLogic = Interface::isSwitchOn("isCanNetLogic");
    DBTools::readAllDataFromDB();
    repairTutorial();
    // The format applies to textures made from here on, so it is set before the later steps fill
    // the picture caches. Rgba4444 takes two bytes a pixel instead of four, at the cost of colour
    // depth.
    Texture::setDefaultFormat(player().effectOn ? PixelFormat::Rgba8888 : PixelFormat::Rgba4444);

    AchieveManager::instance()->loadAchieve();
    TaskManager::instance()->loadTask();
    TaskRookieManager::instance()->load();
    CollectManager::instance()->loadCollect();
    DailyTaskManager::instance()->loadDailyTask();

    readOfferSwitches();
    requestBulletins();
    repairNoviceChain();
    // Both must hold: the remote switch is open for this channel or for all, and the player has
    // not paid.
    global().adsOn = readJsonSwitch(Interface::umengState("isADopen")) && !global().paidUser;
    ConnectUtil::instance()->requestServerTime();
}

void LoadingLayer::handOver() {
    Global& state = global();
    DBTools::saveToDB(DB_ID_LAUNCH_COUNT, ++state.launchCount);
    // Without this the timer could call again and count another launch.
    unschedule(&LoadingLayer::loadingMsg);
    stampOnce(state.firstLaunchTime, wallclock::seconds(), DB_ID_FIRST_LAUNCH_TIME);
    DailyTaskManager::instance()->refreshTodayDailyTask();
    // The server's time is in milliseconds and the stamp in seconds. Under 1000 it divides to 0,
    // which leaves the stamp open for another start.
    stampOnce(state.firstServerTime, player().serverTime / 1000, DB_ID_FIRST_SERVER_TIME);
    obeyHostSoundSwitch();

    // The saved texts are read into the global state and the player before the main menu is
    // opened.
    state.getCertainlyHit();
    state.readNotHitValue(state.notHitJson);
    state.readSpeCannonTime(state.speCannonTimesJson);
    player().readMapUnlock(player().mapUnlockJson);

    LayoutBuilderUtil::replaceScene(LAYOUT_ID_MAIN_MENU);
    Interface::instance()->loadingEnded();
}

}  // namespace tide7
