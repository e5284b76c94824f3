/*
 * Drives the battle HUD frame by frame. handleMsg refreshes the counters, advances the timed parts
 * of the HUD, and then empties the message queue into the handlers. Slower work is gathered in
 * tickSecond, which runs when the second timer fires.
 */
#include <algorithm>

#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/GameScene/HudParts.h"
#include "Scene/GameScene/ItemGetTipNode.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/TaskScene/DailyTaskManager.h"
#include "Scene/TaskScene/TaskManager.h"
#include "Scene/TaskScene/TaskRookieManager.h"
#include "util/TeachHelper.h"

namespace tide7 {

using namespace hud;

namespace {

// The clocks move on before the checks, so a task is judged by this frame's times.
void tickTasks(float dt) {
    TaskManager* tasks = TaskManager::instance();
    tasks->checkAcceptTask();
    tasks->reduceWaitTime(dt);
    tasks->reduceTaskTime(dt);
    tasks->addContinueFireTime(dt);
    tasks->checkTask();
    TaskRookieManager::instance()->reduceTaskTime(dt);
    TaskRookieManager::instance()->checkTask();
}

void tickTutorial(float dt) {
    constexpr float kFirstStepSeconds = 30;
    constexpr float kLastStepSeconds = 180;
    TeachHelper* teach = TeachHelper::instance();
    // Nothing is counted until runTeachStep has switched timing on. Both limits are compared with
    // the same timer, which is zeroed here only after the last step.
    if (!teach->getIsTiming()) return;
    teach->timer += dt;
    if (teach->getTeachStep() == teachStep_Timing) {
        if (teach->timer >= kFirstStepSeconds) teach->finishCurrentStep();
    } else if (teach->timer >= kLastStepSeconds) {
        teach->finishCurrentStep();
        teach->setIsTiming(false);
        teach->timer = 0;
    }
}

}  // namespace

void TopLayer::handleMsg(float dt) {
    showCoinsAndDiamonds();
    showPropCounts();
    achieveBadge->setVisible(AchieveManager::instance()->getIsHaveReward());
    tickGiftButtons();
    tickTasks(dt);
    tickFreeCoinOffers(dt);
    tickTutorial(dt);
    if (isTutorialOver()) tickLowCoins(dt);
    tickSeaGodTime(dt);
    tickLuckyCannon(dt);
    tickSiren(dt);
    tickWorldFight(dt);
    if (tickSecondTimer.fires(dt)) tickSecond();
    ItemGetTipNode::overallDelayTime = std::max(0.0f, ItemGetTipNode::overallDelayTime - dt);
    if (isTutorialOver()) tickRelief(dt);
    tickProp(dt);

    // The queue is emptied after the ticks, so a message they post to it is handled in the same
    // frame. A type without a handler is dropped.
    while (const auto message = msgQueue->pop()) {
        if (const Handler handle = handlerOf(message->getMesType())) handle(*this, *message);
    }
    startSirenWhenFree();
    if (global().useNewPetLayer) tickPetSkillClock(dt);
}

void TopLayer::tickSecond() {
    // Whole minutes are reported: 59 seconds still give 0, and 60 give 1.
    AchieveManager::instance()->checkAchieve(AchieveType_PlayMinutes, ++global().onlineSeconds / 60);
    addAchieveGuideDialog();
    DailyTaskManager::instance()->statisticTodayOnlineTime();
    tickRental();
    tickPropIdleTime();
    tickUnlockOffer();
}

void TopLayer::tickFreeCoinOffers(float dt) {
    static constexpr std::array kOfferSeconds{60, 180, 360, 600};
    // Over all the battles of this run.
    static double popGiftTimer = 0;
    static bool isPopFreeCoin = false;

    popGiftTimer += dt;
    if (global().channel != "bexold") return;
    // The cast drops the fraction, so 60.0 up to just under 61 matches the first offer. Many
    // frames fall in that second, and isPopFreeCoin lets just the first open the dialog.
    const auto offer = std::ranges::find(kOfferSeconds, static_cast<int>(popGiftTimer));
    const bool isDue = offer != kOfferSeconds.end();
    if (isDue && !isPopFreeCoin) addChild(dialog(TIP_TYPE_FREE_COIN, static_cast<int>(offer - kOfferSeconds.begin())));
    isPopFreeCoin = isDue;
}

}  // namespace tide7
