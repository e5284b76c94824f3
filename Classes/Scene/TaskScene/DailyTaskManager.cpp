/*
 * Draws a small set of daily tasks from a fixed table, counts catches and battle time towards
 * them, and pays their awards. loadDailyTask has to run first, since both the draw and the reading
 * of saved tasks take their rows from byType. Catches, seconds and claims change todayDailyTaskMap
 * and then go through saveTodayDailyTask, which writes the set, works out the display states again
 * and refreshes the HUD's labels. The map's keys are places in the draw after a draw but task ids
 * after a load, so tasks are found by comparing their id.
 */
#include "Scene/TaskScene/DailyTaskManager.h"

#include <algorithm>

#include "Scene/GameScene/TopLayer.h"
#include "engine/core/Log.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/JsonText.h"
#include "util/RandomValue.h"
#include "util/ServerHours.h"
#include "util/Text.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

struct DailyTaskRow {
    int id;
    DailyTaskType type;
    const char* image;
    int goal;
    AwardType awardType;
    int awardCount;
    int targetFish = DailyTaskDomain::kNoFish;
};

constexpr int kAnyFish = DailyTaskDomain::kAnyFish;

// Goals are counted in fish for the catch types and in minutes for online time. The sign-in row's
// goal of -1 is below any progress, so that task can be claimed at once.
constexpr DailyTaskRow DailyTaskData[] = {
    {1, DailyTaskType_SignIn, "wechat_signIn.png", -1, AwardType_Coin, 5000},
    {2, DailyTaskType_OnlineTime, "onlineTime.png", 2, AwardType_Coin, 6000},
    {3, DailyTaskType_OnlineTime, "onlineTime.png", 5, AwardType_Coin, 6000},
    {4, DailyTaskType_OnlineTime, "onlineTime.png", 8, AwardType_Coin, 6000},
    {5, DailyTaskType_OnlineTime, "onlineTime.png", 10, AwardType_Coin, 6000},
    {6, DailyTaskType_OnlineTime, "onlineTime.png", 15, AwardType_Coin, 6000},
    {7, DailyTaskType_CatchAnyFish, "taskfish002.png", 20, AwardType_Coin, 4000, kAnyFish},
    {8, DailyTaskType_CatchAnyFish, "taskfish002.png", 30, AwardType_Coin, 4000, kAnyFish},
    {9, DailyTaskType_CatchAnyFish, "taskfish002.png", 50, AwardType_Coin, 4000, kAnyFish},
    {10, DailyTaskType_CatchAnyFish, "taskfish002.png", 70, AwardType_Coin, 4000, kAnyFish},
    {11, DailyTaskType_CatchAnyFish, "taskfish002.png", 100, AwardType_Coin, 4000, kAnyFish},
    {12, DailyTaskType_CatchSmallFish, "taskfish006.png", 10, AwardType_Coin, 4000, 6},
    {13, DailyTaskType_CatchSmallFish, "taskfish004.png", 15, AwardType_Coin, 4000, 4},
    {14, DailyTaskType_CatchSmallFish, "taskfish003.png", 20, AwardType_Coin, 4000, 3},
    {15, DailyTaskType_CatchSmallFish, "taskfish001.png", 30, AwardType_Coin, 4000, 1},
    {16, DailyTaskType_CatchMiddleFish, "taskfish012.png", 3, AwardType_Coin, 6000, 12},
    {17, DailyTaskType_CatchMiddleFish, "taskfish009.png", 5, AwardType_Coin, 6000, 9},
    {18, DailyTaskType_CatchMiddleFish, "taskfish008.png", 7, AwardType_Coin, 6000, 8},
    {19, DailyTaskType_CatchMiddleFish, "taskfish007.png", 10, AwardType_Coin, 6000, 7},
    {20, DailyTaskType_CatchBigFish, "taskfish030.png", 1, AwardType_Diamond, 10, 30},
    {21, DailyTaskType_CatchBigFish, "taskfish029.png", 2, AwardType_Diamond, 10, 29},
    {22, DailyTaskType_CatchBigFish, "taskfish027.png", 3, AwardType_Diamond, 10, 27},
    {23, DailyTaskType_CatchBigFish, "taskfish025.png", 5, AwardType_Diamond, 10, 25},
};

constexpr std::size_t kTasksADay = 4;
constexpr int kHoursBetweenDraws = 12;

bool countsFish(DailyTaskType type) {
    return type != DailyTaskType_SignIn && type != DailyTaskType_OnlineTime;
}

// An empty list would give the range 0 to -1, so the list needs at least one item.
int randomIndex(const auto& list) {
    return createRandomValueInt(0, static_cast<int>(list.size()) - 1);
}

}  // namespace

void DailyTaskManager::loadDailyTask() {
    // Cleared first so that loading again does not list each row twice.
    byType.clear();
    for (const DailyTaskRow& row : DailyTaskData) {
        // The braces fill DailyTaskDomain in its declared order, so its fields cannot be reordered
        // without changing this call; displayState, progress and claimed keep their defaults.
        byType[row.type].push_back({row.id, row.type, GameData::getDictStr("dailyTask_desc_" + toString(row.id)),
                                    row.goal, row.awardType, row.awardCount, row.targetFish, row.image});
    }
}

// Adds to the current tasks without clearing them, and emplace keeps the first of two records with
// the same id.
void DailyTaskManager::readTodayDailyTask(const std::string& json) {
    if (json.empty()) return;
    const JsonText root = JsonText::parse(json);
    logDebug("root的size:%d", root.size());
    for (const JsonText& element : root.items()) {
        // Only the id, progress and claim are saved, at places 1 to 3 of an element; the goal,
        // award and text come from the table. An id that is not in the table is dropped.
        const DailyTaskDomain* record = getDTaskDomainById(element[1].asInt());
        if (!record) continue;
        DailyTaskDomain task = *record;
        // A negative count is raised to 0, which also keeps the sign-in task's progress above its
        // goal of -1.
        task.progress = std::max(element[2].asInt(), 0);
        task.claimed = element[3].asBool();
        todayDailyTaskMap.emplace(task.id, task);
    }
}

void DailyTaskManager::saveTodayDailyTask() {
    // With no tasks the earlier saved text stays as it is, and neither states nor labels are
    // refreshed.
    if (todayDailyTaskMap.empty()) return logDebug("todayDailyTaskMap's size is error in saving!");
    logDebug("本日任务的个数：%d", static_cast<int>(todayDailyTaskMap.size()));
    std::vector<JsonText> elements;
    elements.reserve(todayDailyTaskMap.size());
    for (const auto& [key, task] : todayDailyTaskMap) {
        elements.push_back(JsonText::array({JsonText(), task.id, task.progress, task.claimed}));
    }
    savedText = JsonText::array(elements).compact();
    DBTools::saveToDB(DB_ID_TODAY_DAILY_TASKS, savedText);
    DBTools::saveToDB(DB_ID_TODAY_ONLINE_SECONDS, global().todayOnlineSeconds);
    setTodayDTaskDisplayType();
    updateDTaskCurrent();
}

bool DailyTaskManager::shouldRefresh() const {
    // Due when no draw has been recorded, or when more than 12 hours have passed; exactly 12 is
    // not enough.
    return wholeHours(lastDrawTime) <= 0 || serverHoursSince(lastDrawTime) > kHoursBetweenDraws;
}

void DailyTaskManager::refreshTodayDailyTask() {
    if (!shouldRefresh()) return;
    global().specialModeEnabled[1] = true;
    global().todayOnlineSeconds = 0;
    lastDrawTime = player().serverTime;
    extractTodayDTasks();
    // The time and the tasks are saved together, since a new time stored beside the old tasks
    // would put off the draw that replaces them.
    DBTools::writeWhole([this] {
        DBTools::saveToDB(DB_ID_DAILY_TASK_FLAG, true);
        DBTools::saveToDB(DB_ID_DAILY_TASK_TIME, lastDrawTime);
        saveTodayDailyTask();
    });
}

void DailyTaskManager::extractTodayDTasks() {
    todayDailyTaskMap.clear();
    std::vector<DailyTaskType> candidates;
    for (const auto& [type, rows] : byType) {
        if (type != DailyTaskType_SignIn) {
            candidates.push_back(type);
        } else if (global().dailyTaskFilter) {
            todayDailyTaskMap[1] = rows.front();
        }
    }
    // Each type is drawn at most once. With the sign-in task at key 1, three of the other five
    // types follow at keys 2 to 4; without it, four follow at keys 2 to 5.
    for (int key = 2; todayDailyTaskMap.size() < kTasksADay && !candidates.empty(); ++key) {
        const auto type = candidates.begin() + randomIndex(candidates);
        const std::vector<DailyTaskDomain>& rows = byType[*type];
        const DailyTaskDomain& picked = rows[randomIndex(rows)];
        // The Middle-East edition has no mermaid.
        todayDailyTaskMap[key] = global().isZhongDong && picked.targetFish == FishType_Mermaid ? rows[1] : picked;
        candidates.erase(type);
    }
}

void DailyTaskManager::catchFish(int fishKind) {
    for (auto& [key, task] : todayDailyTaskMap) {
        // One catch can count for several tasks: a fish of kind 6 advances both an any-fish task
        // and task 12.
        if (countsFish(task.type) && (task.targetFish == kAnyFish || task.targetFish == fishKind)) {
            task.progress = saturateToInt(std::int64_t{task.progress} + 1);
        }
    }
    saveTodayDailyTask();
}

void DailyTaskManager::statisticTodayOnlineTime() {
    // A damaged save may have left the count at its limit.
    global().todayOnlineSeconds = saturateToInt(std::int64_t{global().todayOnlineSeconds} + 1);
    for (auto& [key, task] : todayDailyTaskMap) {
        // Whole minutes, worked out from the shared count and not added up here: 119 seconds give
        // 1, and 120 give 2, which reaches task 2's goal.
        if (task.type == DailyTaskType_OnlineTime) task.progress = global().todayOnlineSeconds / 60;
    }
    saveTodayDailyTask();
}

void DailyTaskManager::getDaliyTaskAward(int id) {
    DailyTaskDomain* task = getTodayDTaskDomainById(id);
    if (!task) return;
    // The award and the claim mark are saved together, because an award stored without its mark
    // would leave the task claimable again.
    DBTools::writeWhole([&] {
        global().getAward(task->awardType, task->awardCount);
        task->claimed = 1;
        saveTodayDailyTask();
    });
}

std::vector<DailyTaskDomain*> DailyTaskManager::getTodayDTaskList() {
    // Callers choose what to show by displayState, so it is worked out afresh before the tasks are
    // handed out.
    setTodayDTaskDisplayType();
    std::vector<DailyTaskDomain*> list;
    list.reserve(todayDailyTaskMap.size());
    for (auto& [key, task] : todayDailyTaskMap) list.push_back(&task);
    return list;
}

DailyTaskDomain* DailyTaskManager::getTodayDTaskDomainById(int id) {
    for (auto& [key, task] : todayDailyTaskMap) {
        if (task.id == id) return &task;
    }
    logInfo("根据Id没有找到对应的本日日常任务,Id:%d!", id);
    return nullptr;
}

const DailyTaskDomain* DailyTaskManager::getDTaskDomainById(int id) const {
    for (const auto& [type, rows] : byType) {
        if (const auto found = std::ranges::find(rows, id, &DailyTaskDomain::id); found != rows.end()) return &*found;
    }
    logInfo("根据Id没有找到对应的每日任务,Id:%d！", id);
    return nullptr;
}

std::string DailyTaskManager::getDTaskCurrent(int progress, int goal, DailyTaskType type, int claimed) {
    if (type == DailyTaskType_SignIn)
        return claimed ? byLanguage("已签到", "Signed in") : byLanguage("未签到", "Not signed in");
    if (claimed) return byLanguage("已完成", "Completed");
    // A task reached but not yet claimed shows all that was counted: catches and minutes go on past the goal.
    return formatText(
        countsFish(type) ? byLanguage("%02d/%02d条", "%02d/%02d") : byLanguage("%02d/%02d分钟", "%02d/%02dmin"),
        progress, goal);
}

Sprite* DailyTaskManager::getDTaskImagePath(const DailyTaskDomain* task) {
    if (countsFish(task->type)) return Sprite::createWithFrameName(task->image);
    return art::kTasks.localised().sprite(task->image);
}

void DailyTaskManager::setTodayDTaskDisplayType() {
    claimableCount = 0;
    for (auto& [key, task] : todayDailyTaskMap) {
        // A claimed task goes on counting, so the claim has to be tested as well as the goal, or a
        // paid task would light the badge again.
        const bool claimable = !task.claimed && task.progress >= task.goal;
        task.displayState = task.claimed ? DisplayState::Claimed
                            : claimable  ? DisplayState::Claimable
                                         : DisplayState::InProgress;
        claimableCount += claimable;
    }
    const TopLayer* hud = global().topLayer;
    if (hud && hud->dailyTaskLight) hud->dailyTaskLight->setVisible(claimableCount > 0);
}

void DailyTaskManager::updateDTaskCurrent() {
    const Node* summary = global().topLayer ? global().topLayer->getTotalTaskConten() : nullptr;
    if (!summary) return;
    for (const auto& [key, task] : todayDailyTaskMap) {
        // Labels are found by the task's id as their tag, and a task without a label is passed
        // over.
        if (auto* label = summary->childByTag<Label>(task.id)) {
            label->setText(getDTaskCurrent(task.progress, task.goal, task.type, task.claimed));
        }
    }
}

}  // namespace tide7
