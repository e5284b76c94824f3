/*
 * Carries the single timed task in `curTask` from offer through play to its result and the wait
 * for the next one. Each HUD step counts down the wait or the task's time, adds firing seconds and
 * then lets checkTask compare; catches and props come in through countTowards. A new status goes
 * through changeTaskStatus, which applies the effects the rules give for it and saves. When a
 * panel has slid out, addTaskFunc goes on from the status reached by then, so the status has to be
 * set before the slide ends.
 */
#include "Scene/TaskScene/TaskManager.h"

#include <algorithm>

#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/GameScene/TopLayer.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/GameMusic.h"
#include "util/Global.h"
#include "util/RandomValue.h"
#include "util/TeachHelper.h"
#include "util/Text.h"

// The timed task's steps, by the rules of TaskRules.cpp. What the HUD shows of it is in TaskPanel.cpp.
namespace tide7 {
namespace {

constexpr int kTeachingTask = 1;

int drawWait(int level) {
    const WaitBand band = waitBand(level);
    return createRandomValueInt(band.minSeconds, band.maxSeconds);
}

}  // namespace

const TaskDomain* TaskManager::getTaskDomainByID(int id) const {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : &found->second;
}

void TaskManager::readCurTask() {
    // Only the TaskState part is copied, before `curTask` is cleared. resumeFrom then limits the
    // saved time to the record's: with 300 seconds in the record, a saved 500 becomes 300 and a
    // saved -5 becomes 0.
    const TaskState saved = curTask;
    const TaskDomain* record = getTaskDomainByID(saved.id);
    curTask = {};
    if (record && saved.status >= TaskStatus_New && saved.status <= TaskStatus_Failed) {
        curTask = *record;
        curTask.resumeFrom(saved);
    } else if (saved.status == TaskStatus_New || saved.status == TaskStatus_Waiting) {
        // An offer or a wait is held without a task id, so the status alone is restored.
        curTask.status = saved.status;
    }
}

void TaskManager::saveCurTask() {
    DBTools::saveToDB(DB_ID_TASK_ID, curTask.id);
    DBTools::saveToDB(DB_ID_TASK_KIND, curTask.kind);
    DBTools::saveToDB(DB_ID_TASK_STATUS, curTask.status);
    DBTools::saveToDB(DB_ID_TASK_PROGRESS, curTask.progress);
    DBTools::saveToDB(DB_ID_TASK_TIME_LEFT, curTask.timeLeft);
    DBTools::saveToDB(DB_ID_TASK_WAIT_TIME, waitTime);
}

bool TaskManager::isCanAcceptTask() const {
    return offerHolds(TeachHelper::instance()->getIsFinishTeach(), curTask.status, waitTime);
}

void TaskManager::checkAcceptTask() {
    if (!isCanAcceptTask()) return;
    // The status comes first, because the panel that showOffer builds is chosen by it.
    changeTaskStatus(TaskStatus_New);
    showOffer();
}

bool TaskManager::isHaveSelectedFish(int fishKind) {
    return std::ranges::count(FishSelectManager::instance()->getSelectedFishList(), fishKind) > 0;
}

// Both level bounds are inclusive, so a task for levels 5 to 10 is open at 5 and at 10. A catching
// task also needs its fish among the selected ones, or the player could not meet it. With no
// candidate the teaching task is the answer.
int TaskManager::getAcceptTaskIdByUserLevel(int level) const {
    std::vector<int> candidates;
    for (const auto& [id, task] : records) {
        if (level < task.minLevel || level > task.maxLevel) continue;
        if (task.kind != TaskType_CatchFish || isHaveSelectedFish(task.target)) candidates.push_back(id);
    }
    if (candidates.empty()) return kTeachingTask;
    return candidates[createRandomValueInt(0, static_cast<int>(candidates.size()) - 1)];
}

void TaskManager::acceptTask(TaskSpecialType type) {
    const int id = type == TaskSpecialType_Teach ? kTeachingTask : getAcceptTaskIdByUserLevel(player().level);
    const TaskDomain* record = getTaskDomainByID(id);
    if (!record) return;
    // The copy replaces the old status too, so on a reset changeTaskStatus compares with the
    // record's status and not with that of the task being replaced.
    curTask = *record;
    changeTaskStatus(TaskStatus_Doing);
    ConnectUtil::instance()->sendActionLog_acceptTask(id);
}

void TaskManager::changeTaskStatus(TaskStatus status) {
    if (status == curTask.status) return;
    const StatusChange change = statusChange(status);
    if (change.startsWait) {
        // Clearing resets the status to None as well, so this has to come before the new status is
        // set below.
        curTask = {};
        waitTime = drawWait(player().level);
    }
    if (change.taken) curTask.status = status;
    if (change.countsCompletion) countCompletion();
    if (change.sounds) GameMusic::playEffect(MUSIC_EFT_ID_TIP);
    if (change.panelLeaves) taskBtnCallBack();
    // Saving comes last: with no panel on the HUD, taskBtnCallBack runs addTaskFunc at once, which
    // may change the status again within this call.
    saveCurTask();
}

void TaskManager::leaveTask(TaskStatus status) {
    changeTaskStatus(status);
    taskBtnCallBack();
}

void TaskManager::countCompletion() const {
    ConnectUtil::instance()->sendActionLog_completeTask(curTask.id);
    // The sum is made in 64 bits, so that adding 1 to the largest int does not overflow before it
    // is brought back to int.
    global().tasksDone = saturateToInt(std::int64_t{global().tasksDone} + 1);
    AchieveManager::instance()->checkAchieve(AchieveType_TasksDone, global().tasksDone);
}

void TaskManager::checkTask() {
    changeTaskStatus(checkedStatus(curTask));
}

void TaskManager::reduceWaitTime(float dt) {
    // The clock is asked last and so runs only during a wait. It keeps the remainder: steps of 0.4
    // seconds tick at 1.2 and carry 0.2 over.
    if (curTask.status == TaskStatus_Waiting && waitTime > 0 && waitClock.ticks(dt)) --waitTime;
}

void TaskManager::reduceTaskTime(float dt) {
    if (curTask.status != TaskStatus_Doing || curTask.timeLeft <= 0 || !taskClock.ticks(dt)) return;
    --curTask.timeLeft;
    updateTimeView();
}

void TaskManager::addContinueFireTime(float dt) {
    if (!isDoing(TaskType_KeepFire)) return;
    // Only unbroken fire counts. Each step without fire puts both the progress and the started
    // second back to zero.
    if (!firing) {
        fireClock = {};
        curTask.progress = 0;
        updateCurFishNumView();
    } else if (fireClock.ticks(dt)) {
        countTowards(TaskType_KeepFire);
    }
}

void TaskManager::countTowards(TaskType kind) {
    if (!isDoing(kind)) return;
    curTask.progress = countedProgress(curTask.progress, curTask.required);
    updateCurFishNumView();
}

void TaskManager::catchFish(int fishKind) {
    // Targets of different kinds share one field, so equal numbers prove nothing yet: fish kind 3
    // also matches a prop task whose target is 3. The kind check in countTowards turns that away.
    if (fishKind == curTask.target) countTowards(TaskType_CatchFish);
}

void TaskManager::useProp(AwardType prop) {
    if (prop == curTask.target) countTowards(TaskType_UseProp);
}

// With daily tasks the summary makes way, and then takes turns with the offer.
void TaskManager::showOffer() {
    // The summary only slides, without addTaskFunc at its end, so the offer is not taken by this
    // move.
    if (Node* summary = hudSummary()) contentNodeMoveOut(summary);
    showPanel();
    if (global().dailyTaskOn && global().topLayer) global().topLayer->appearAltemately();
}

void TaskManager::addTaskFunc() {
    TopLayer* battleHud = global().topLayer;
    if (!battleHud) return;
    switch (afterSlide(curTask.status)) {
        case AfterSlide::TakeTask:
            // The task is taken before the panel is built, since the panel shows the new task's
            // picture, count and time.
            acceptTask(TaskSpecialType_Normal);
            showPanel();
            if (Node* summary = hudSummary()) parkSummary(summary);
            popTaskTip(TaskStatus_New);
            break;
        case AfterSlide::ShowPanel: showPanel(); break;
        case AfterSlide::ShowPanelThenWait:
            // The panel is built while the result is still the status; for Waiting, getSimpleDesc
            // returns an empty node.
            showPanel();
            changeTaskStatus(TaskStatus_Waiting);
            break;
        case AfterSlide::SummaryIn:
            if (global().dailyTaskOn) battleHud->totalTaskMoveIn();
            break;
        case AfterSlide::Nothing: break;
    }
}

void TaskManager::openInBattle(TopLayer& battleHud) {
    const TaskStatus status = curTask.status;
    const AtBattleStart step = atBattleStart(status);
    switch (step) {
        case AtBattleStart::Panel:
        case AtBattleStart::PanelInTurns:
            changeTaskStatus(status);
            battleHud.addTaskContent(getSimpleDesc(), false);
            if (step == AtBattleStart::PanelInTurns && global().dailyTaskOn) battleHud.appearAltemately();
            break;
        case AtBattleStart::WaitThenSummaryIn: changeTaskStatus(TaskStatus_Waiting); [[fallthrough]];
        case AtBattleStart::SummaryIn:
            if (global().dailyTaskOn) battleHud.totalTaskMoveIn();
            break;
        case AtBattleStart::Nothing: break;
    }
}

}  // namespace tide7
