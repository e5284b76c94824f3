#include "Scene/TaskScene/TaskManager.h"

#include <algorithm>

#include "Scene/AchievementScene/AchieveManager.h"
#include "Scene/FishSelectScene/FishSelectManager.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/GameMusic.h"
#include "util/Global.h"
#include "util/RandomValue.h"
#include "util/TeachHelper.h"
#include "util/Text.h"

// The timed task's rules. What the HUD shows of it is in TaskManagerPanel.cpp.
namespace tide7 {
namespace {

constexpr int kTeachingTask = 1;

struct WaitBand {
    int firstLevel;
    int lastLevel;
    int minSeconds;
    int maxSeconds;
};

constexpr WaitBand kWaitBands[] = {{1, 14, 180, 480}, {15, 24, 300, 600}, {25, 34, 420, 900}, {35, 100, 600, 1200}};

int drawWait(int level) {
    for (const WaitBand& band : kWaitBands) {
        if (level >= band.firstLevel && level <= band.lastLevel) {
            return createRandomValueInt(band.minSeconds, band.maxSeconds);
        }
    }
    return createRandomValueInt(300, 600);
}

}  // namespace

const TaskDomain* TaskManager::getTaskDomainByID(int id) const {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : &found->second;
}

void TaskManager::readCurTask() {
    const TaskState saved = curTask;
    const TaskDomain* record = getTaskDomainByID(saved.id);
    curTask = {};
    if (record && saved.status >= TaskStatus_New && saved.status <= TaskStatus_Failed) {
        curTask = *record;
        curTask.resumeFrom(saved);
    } else if (saved.status == TaskStatus_New || saved.status == TaskStatus_Waiting) {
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
    if (TeachHelper::instance()->getIsFinishTeach() == -1) return false;
    return curTask.status == TaskStatus_None || (curTask.status == TaskStatus_Waiting && waitTime <= 0);
}

void TaskManager::checkAcceptTask() {
    if (!isCanAcceptTask()) return;
    changeTaskStatus(TaskStatus_New);
    showOffer();
}

bool TaskManager::isHaveSelectedFish(int fishKind) {
    return std::ranges::count(FishSelectManager::instance()->getSelectedFishList(), fishKind) > 0;
}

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
    curTask = *record;
    changeTaskStatus(TaskStatus_Doing);
    ConnectUtil::instance()->sendActionLog_acceptTask(id);
}

void TaskManager::changeTaskStatus(TaskStatus status) {
    if (status == curTask.status) return;
    if (status == TaskStatus_Waiting) {
        curTask = {};
        curTask.status = status;
        waitTime = drawWait(player().level);
    } else if (status >= TaskStatus_New && status <= TaskStatus_Failed) {
        curTask.status = status;
        if (status == TaskStatus_Complete) countCompletion();
        GameMusic::playEffect(MUSIC_EFT_ID_TIP);
        if (status == TaskStatus_Complete || status == TaskStatus_Failed) taskBtnCallBack();
    }
    saveCurTask();
}

void TaskManager::countCompletion() const {
    ConnectUtil::instance()->sendActionLog_completeTask(curTask.id);
    global().tasksDone = saturateToInt(std::int64_t{global().tasksDone} + 1);
    AchieveManager::instance()->checkAchieve(AchieveType_TasksDone, global().tasksDone);
}

void TaskManager::checkTask() {
    if (curTask.status != TaskStatus_Doing) return;
    if (curTask.timeLeft <= 0) {
        changeTaskStatus(TaskStatus_Failed);
    } else if (curTask.progress >= curTask.required) {
        changeTaskStatus(TaskStatus_Complete);
    }
}

void TaskManager::reduceWaitTime(float dt) {
    if (curTask.status == TaskStatus_Waiting && waitTime > 0 && waitClock.ticks(dt)) --waitTime;
}

void TaskManager::reduceTaskTime(float dt) {
    if (curTask.status != TaskStatus_Doing || curTask.timeLeft <= 0 || !taskClock.ticks(dt)) return;
    --curTask.timeLeft;
    updateTimeView();
}

void TaskManager::addContinueFireTime(float dt) {
    if (!isDoing(TaskType_KeepFire)) return;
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
    curTask.progress = std::min(curTask.progress + 1, curTask.required);
    updateCurFishNumView();
}

void TaskManager::catchFish(int fishKind) {
    if (fishKind == curTask.target) countTowards(TaskType_CatchFish);
}

void TaskManager::useProp(AwardType prop) {
    if (prop == curTask.target) countTowards(TaskType_UseProp);
}

}  // namespace tide7
