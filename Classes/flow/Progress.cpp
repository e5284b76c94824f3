/*
 * Decides how likely a shot is to catch a fish, turns experience into levels, and hands the novice
 * the first tasks. The results live in the shared player and global state, and the more important
 * changes are written to the store at once. getProb compares its miss counters with thresholds
 * computed by getCertainlyHit, so the latter has to run first. Level gains reach the novice's
 * tasks and the battle's queue from showNowLevelProsess, while AcceptRookieTask waits for an open
 * battle and a finished tutorial.
 */
#include <algorithm>
#include <numeric>

#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/PetScene/Pet.h"
#include "Scene/PetScene/PetManager.h"
#include "Scene/TaskScene/TaskRookieManager.h"
#include "Scene/TeachScene/TeachFlowManager.h"
#include "engine/core/Log.h"
#include "util/CatchChance.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/MessageQueue.h"

// Catch chances, levels and the novice's tasks.
namespace tide7 {
namespace {

constexpr double kSureCatch = 100;
constexpr std::int64_t kMillisecondsPerHour = 3'600'000;
constexpr int kFirstClaimHour = 12;
constexpr int kLastClaimHour = 48;

// The condition is evaluated as a whole before the choice, so a missing pet is never dereferenced.
// No pet, or one of another type, gives 1.
float petCatchFactor() {
    Pet* pet = PetManager::instance()->getCurPet();
    return pet && PetManager::instance()->getCurPetType() == PetType_Lightning ? pet->getProperty() : 1;
}

void offerNextDayTask(TopLayer& hud) {
    TaskRookieManager* tasks = TaskRookieManager::instance();
    tasks->acceptMorrowTask(TaskRookieManager::kNextDayTask);
    // Zero stands for a task not yet accepted. The first call stamps the server time and stops;
    // later calls measure from that stamp.
    if (player().rookieAcceptTime == 0) {
        player().rookieAcceptTime = player().serverTime;
        DBTools::saveToDB(DB_ID_ROOKIE_ACCEPT_TIME, player().rookieAcceptTime);
        hud.addMorrowContent(tasks->getMorowView());
        tasks->changeMorrowStatus(TaskStatus_Doing);
        return;
    }

    // The status is saved only once the task can be claimed; until then the panel waits for the next day, and a tap
    // on it opens nothing.
    tasks->morrowTask.status =
        static_cast<TaskStatus>(toInt(DBTools::readFromDB(DB_ID_ROOKIE_MORROW_STATUS, toString(TaskStatus_None))));
    const bool claimable = tasks->morrowTask.status == TaskStatus_Complete;
    // Division drops the started hour: 12 h 59 min counts as 12 and is claimable, and 48 h 59 min
    // counts as 48, so the offer lapses from the 49th full hour.
    const std::int64_t hours = (player().serverTime - player().rookieAcceptTime) / kMillisecondsPerHour;
    logInfo("%ld", static_cast<long>(hours));
    // A task once saved as complete escapes the time limit and stays claimable however late the
    // player returns.
    if (hours > kLastClaimHour && !claimable) {
        global().rookieMorrowDone = 1;
        DBTools::saveToDB(DB_ID_ROOKIE_MORROW_DONE, global().rookieMorrowDone);
        return;
    }
    hud.addMorrowContent(tasks->getMorowView());
    if (hours < kFirstClaimHour) return;
    tasks->changeMorrowStatus(TaskStatus_Complete);
    DBTools::saveToDB(DB_ID_ROOKIE_MORROW_STATUS, TaskStatus_Complete);
}

}  // namespace

double Global::getProb(int fishKind, int row) {
    // Refreshed before the early returns, so bomb shots update the band too.
    coinBandFactor = coinBand(player().goldCount);
    if (row == BulletType_Bomb) return kSureCatch;

    const int big = fishKind - kFirstSureCatchKind;
    // The range check must come first, as it guards the index into both arrays. Reaching the
    // threshold grants one sure catch and restarts the count.
    if (big >= 0 && big < kSureCatchKinds && notHitCount[big] >= notHitThreshold[big]) {
        notHitCount[big] = 0;
        return kSureCatch;
    }
    return catchChance(fishKind, row,
                       {.coins = player().goldCount,
                        .level = player().level,
                        .catchFactor = catchFactor,
                        .petFactor = petCatchFactor(),
                        .luckyCannonState = player().luckyCannonState,
                        .giftBonus = player().giftBonus == 1,
                        .binfenGift = player().binfenGift == 1});
}

void Global::getCertainlyHit() {
    FishSelectManager* catalogue = FishSelectManager::instance();
    for (int big = 0; big < kSureCatchKinds; ++big) {
        const auto kind = static_cast<FishType>(kFirstSureCatchKind + big);
        // The average of the two prices divided by 100: prices of 4000 and 6000 give a threshold
        // of 50 misses.
        notHitThreshold[big] = (catalogue->getMinCoinByType(kind) + catalogue->getMaxCoinByType(kind)) / 200;
    }
}

float Global::showNowLevelProsess() {
    Masked<int>& level = player().level;
    level = std::clamp<int>(level, 1, kMaxPlayerLevel);
    const int levelBefore = level;
    // Sums the steps below the current level: level 1 starts from 0, level 3 from the first two
    // entries. With steps of 100, 200 and 300, experience 350 lifts level 1 to level 3 with a base
    // of 300, and the result is 50 / 300, about 16.7 percent.
    levelExpBase = std::accumulate(levelAndNetPar.begin(), levelAndNetPar.begin() + (level - 1), 0);
    while (level < kMaxPlayerLevel && player().experience >= levelExpBase + sysLevelExp()) {
        levelExpBase += sysLevelExp();
        ++level;
    }
    // One round for each level gained, run after the level has reached its final value. Going from
    // 2 to 5 posts three messages, and each round saves and reports 5.
    for (int gained = levelBefore; gained < level; ++gained) {
        DBTools::saveToDB(DB_ID_LEVEL, level);
        DBTools::saveToDB(DB_ID_EXP, player().experience);
        TaskRookieManager::instance()->updateTask(level);
        queues::hud->post(msgType_LevelUp);
    }
    const std::int64_t withinLevel = std::int64_t{player().experience} - levelExpBase;
    return static_cast<float>(withinLevel) / static_cast<float>(sysLevelExp()) * 100;
}

void Global::AcceptRookieTask() {
    if (!topLayer || !isTutorialOver()) return;
    if (rookieDone == 0) {
        TaskRookieManager* tasks = TaskRookieManager::instance();
        // An id of -1 means that no task is held; a task loaded from the store is kept.
        if (tasks->curTask.id == -1) tasks->acceptTask(morrowTaskOn ? 1 : 2);
        topLayer->addTaskRookieContent(tasks->getTaskView());
    }
    if (morrowTaskOn && rookieMorrowDone == 0) offerNextDayTask(*topLayer);
}

}  // namespace tide7
