/*
 * Runs a chain of novice tasks, each asking for a player level, and beside it a separate next-day
 * task. The chain's task is in `curTask` and the other in `morrowTask`; both are copied from
 * records that load has to fill first. updateTask, reduceTaskTime and checkTask feed and judge the
 * chain's task. A failure ends it at once, while a completed one stays on the HUD until endTask is
 * called. endTask then starts the next task or marks the chain as done, and saves.
 */
#include "Scene/TaskScene/TaskRookieManager.h"

#include <cmath>

#include "Interface.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/TaskScene/TaskWidgets.h"
#include "Scene/TeachScene/TeachFlowManager.h"
#include "Scene/TipScene/TipLayer.h"
#include "objects/ParticleFactory.h"
#include "util/DBTools.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "widgets/CustomActions.h"

namespace tide7 {
namespace {

constexpr int kNoLimit = TaskState::kNoLimit;
constexpr int kSirenTask = 1;
// endTask goes from 1 to 2 to 3 and stops there; the row after it is not part of the chain.
constexpr int kLastOfChain = 3;
constexpr int kTagPanelButton = 1;
constexpr int kTagTaskLabel = 204;
constexpr int kTagMorrowLabel = 206;

// A row's place is its id minus one, because createPanel indexes the table that way. `required` is
// the level to reach for the ReachLevel rows.
struct RookieRow {
    int id;
    TaskType kind;
    int seconds;
    int required;
    const char* picture;
    std::initializer_list<TaskRookieAwardDomain> awards;
};

// In the order of their ids.
const RookieRow taskRookieData[] = {
    {1, TaskType_ReachLevel, kNoLimit, 2, "task_rookie_bg4.png", {{AwardType_SirenGame, 100000}}},
    {2, TaskType_ReachLevel, 3600, 3, "task_rookie_bg.png", {{AwardType_Star, 2}, {AwardType_Coin, 20000}}},
    {3, TaskType_ReachLevel, 3600, 5, "task_rookie_bg2.png", {{AwardType_SpeCannonTime, 1}}},
    {4,
     TaskType_NextDay,
     kNoLimit,
     1,
     "task_rookie_bg3.png",
     {{AwardType_UnlockFish, FishType_Fox}, {AwardType_Star, 1}}},
};

// Holds back progress, clock and judgement until the tutorial is over, and again once the chain is
// done.
bool chainRuns() {
    return isTutorialOver() && global().rookieDone != 1;
}

// An id of -1, when no task is held, is clamped to 1 and so gets the first row's picture.
Node* createPanel(int id, const MenuCallback& onTap, std::string_view text, int labelTag) {
    // The HUD measures a panel even when no task is held.
    const RookieRow& row = taskRookieData[std::clamp(id, kSirenTask, TaskRookieManager::kNextDayTask) - 1];
    Sprite* panel = art::kTasks.localised().sprite(row.picture);
    const auto [width, height] = panel->size();
    const float radius = width / 2 - 10;
    const _orbTuoyuanConfig orbit{{width / 2, height / 2 - 7}, radius * std::sqrt(2.0f), radius};
    panel->add(ParticleFactory::getTaskAwardParticle()).run(forever(OrbTuoyuanBy::actionWithDuration(1.5f, orbit)));
    coverWithButton(panel, onTap)
        .tag(kTagPanelButton)
        .named(id == TaskRookieManager::kNextDayTask ? "nextDayPanel" : "novicePanel");
    // Within the straight part of the pill at the panel's foot, clear of its round ends.
    constexpr float kPillEnds = 32;
    panel->add(outlinedLabel(text, 19, kWhite, width - kPillEnds)).at(width / 2 - 2, 12).tag(labelTag);
    return panel;
}

Label* labelOf(const Node* panel, int tag) {
    return panel ? panel->childByTag<Label>(tag) : nullptr;
}

void showClaimable(Label* label, std::string_view text) {
    if (!label) return;
    // Ends what still runs on the label, such as the flashing of a short time, before the new
    // colour and size are set.
    label->stopAllActions();
    label->setText(text);
    label->setColor(kYellow);
    label->setFontSize(17);
    label->run(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1));
}

void showComplete(const Node* panel) {
    showClaimable(labelOf(panel, kTagTaskLabel), byLanguage("任务完成", "Task Complete"));
}

Node* hudTaskPanel() {
    return global().topLayer ? global().topLayer->getTaskRookieContent() : nullptr;
}

void dismiss(Node* panel) {
    if (!panel) return;
    // The next task's panel takes over the tag at once.
    panel->setTag(Node::kNoTag);
    // The panel lives on for 0.2 seconds while it shrinks, so for that time it can share the HUD
    // with its successor.
    panel->run(scaleTo(0.2f, 0.1f), removeSelf());
}

// Only a running or a completed task has a tip; any other status opens nothing.
void openTip(TIP_TYPE kind, int id, TaskStatus status) {
    if (!global().topLayer || (status != TaskStatus_Doing && status != TaskStatus_Complete)) return;
    TipLayer* tip = TipLayer::createLayer(kind, true, id, status == TaskStatus_Doing ? "ing" : "complete");
    global().topLayer->addChild(tip, kind == TIP_TYPE_SIREN_TASK ? 0 : TipLayer::kZ);
}

}  // namespace

void TaskRookieManager::load() {
    for (const RookieRow& row : taskRookieData) {
        TaskRookieDomain& task = records[row.id];
        task.id = row.id;
        task.kind = row.kind;
        task.timeLeft = row.seconds;
        task.required = row.required;
        // The id is part of the key, so task 2 reads "taskRookie_desc_2".
        task.description = GameData::getDictStr("taskRookie_desc_" + toString(row.id));
        task.awards = row.awards;
    }
    setDataLen(static_cast<int>(records.size()));
}

const TaskRookieDomain* TaskRookieManager::getTaskByID(int id) const {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : &found->second;
}

void TaskRookieManager::readCurTask() {
    const TaskState saved = curTask;
    const TaskRookieDomain* record = getTaskByID(saved.id);
    // Cleared before the checks, so that an unknown id, or that of the next-day task, leaves no
    // task held.
    curTask = {};
    if (!record || record->kind != TaskType_ReachLevel) return;
    curTask = *record;
    // The record's limit holds: of 3600 seconds a saved 4000 gives 3600, and a task without a
    // limit keeps -1. A saved Failed becomes Doing below, and with 0 seconds left checkTask fails
    // it again, which moves the chain on.
    curTask.resumeFrom(saved);
    // No other status would ever let the chain go on.
    if (curTask.status != TaskStatus_Complete) curTask.status = TaskStatus_Doing;
}

// Stores only what changes, with the id and kind; readCurTask takes the awards, the description
// and the required level from the record.
void TaskRookieManager::saveCurTask() {
    DBTools::saveToDB(DB_ID_ROOKIE_TASK_ID, curTask.id);
    DBTools::saveToDB(DB_ID_ROOKIE_TASK_KIND, curTask.kind);
    DBTools::saveToDB(DB_ID_ROOKIE_TASK_STATUS, curTask.status);
    DBTools::saveToDB(DB_ID_ROOKIE_TASK_PROGRESS, curTask.progress);
    DBTools::saveToDB(DB_ID_ROOKIE_TASK_TIME_LEFT, curTask.timeLeft);
}

void TaskRookieManager::acceptTask(int id) {
    const TaskRookieDomain* record = getTaskByID(id);
    if (!record) return;
    // The whole record is copied, so progress starts from the record's value and has to be set
    // again by updateTask.
    curTask = *record;
    changeTaskStatus(TaskStatus_Doing);
}

void TaskRookieManager::acceptMorrowTask(int id) {
    const TaskRookieDomain* record = getTaskByID(id);
    if (!record) return;
    morrowTask = *record;
    changeMorrowStatus(TaskStatus_Doing);
}

void TaskRookieManager::updateTask(int level) {
    // Progress is the level itself and not a count of levels gained.
    if (chainRuns() && curTask.status == TaskStatus_Doing) curTask.progress = level;
}

void TaskRookieManager::reduceTaskTime(float dt) {
    // A task without a limit has -1 here and so does not count down. The clock comes last in the
    // condition and runs only while a timed task does.
    if (!chainRuns() || curTask.status != TaskStatus_Doing || curTask.timeLeft <= 0 || !clock.ticks(dt)) return;
    showTimeLeft(labelOf(hudTaskPanel(), kTagTaskLabel), --curTask.timeLeft, 3);
}

void TaskRookieManager::checkTask() {
    if (!chainRuns() || curTask.status != TaskStatus_Doing) return;
    // Time is judged before progress: at 0 seconds the task fails even if the level was reached in
    // the same step. The -1 of an unlimited task is not taken for time run out.
    if (curTask.timeLeft <= 0 && curTask.timeLeft != kNoLimit) {
        changeTaskStatus(TaskStatus_Failed);
    } else if (curTask.progress >= curTask.required) {
        changeTaskStatus(TaskStatus_Complete);
    }
}

void TaskRookieManager::changeTaskStatus(TaskStatus status) {
    curTask.status = status;
    if (status == TaskStatus_Complete) {
        showComplete(hudTaskPanel());
    } else if (status == TaskStatus_Failed) {
        // endTask may take the next task within this call, so on return `curTask` can already be
        // another one, with the status Doing.
        endTask();
    } else if (status == TaskStatus_Doing) {
        global().rookieAccepted = 1;
        DBTools::saveToDB(DB_ID_ROOKIE_ACCEPTED, global().rookieAccepted);
    }
}

void TaskRookieManager::changeMorrowStatus(TaskStatus status) {
    morrowTask.status = status;
    if (status != TaskStatus_Complete || !global().topLayer) return;
    showClaimable(labelOf(global().topLayer->getMorrowContent(), kTagMorrowLabel), byLanguage("领取奖励", "Receive"));
}

void TaskRookieManager::endTask() {
    if (global().rookieDone == 1) return;
    // The old panel has to be looked up and dismissed before the next one is added, or the lookup
    // could find the new one.
    dismiss(hudTaskPanel());
    if (global().morrowTaskOn && curTask.id < kLastOfChain) {
        acceptTask(curTask.id + 1);
        if (global().topLayer) global().topLayer->addTaskRookieContent(getTaskView());
        // The new task starts without the level already reached. A player at level 5 who gets task
        // 3, which asks for 5, completes it at the next check.
        updateTask(player().level);
    } else {
        // Reached after task 3, or after any task when the next-day task is switched off. The flag
        // also makes a further call to endTask return at once.
        global().rookieDone = 1;
        DBTools::saveToDB(DB_ID_ROOKIE_DONE, global().rookieDone);
        if (global().morrowTaskOn) TopLayer::msgQueue->post(msgType_NoviceDone);
    }
    // The award is saved at once: the task must not come back to be claimed again.
    saveCurTask();
}

Node* TaskRookieManager::getTaskView() {
    // The first task has no limit, so it shows a word where the others show their clock.
    const bool timed = curTask.id != kSirenTask;
    const std::string text = timed ? GameTools::IntToHMS(curTask.timeLeft, 3) : byLanguage("未完成", "Unfinished");
    Node* panel =
        createPanel(curTask.id, calls<&TaskRookieManager::taskingShowAwardCallBack>(this), text, kTagTaskLabel);
    // A restored task may be complete already, and its new panel has to say so from the start.
    if (curTask.status == TaskStatus_Complete) {
        showComplete(panel);
    } else if (timed && curTask.timeLeft <= kHurrySeconds) {
        flashTaskTime(labelOf(panel, kTagTaskLabel));
    }
    return panel;
}

Node* TaskRookieManager::getMorowView() {
    const bool online = Interface::isSwitchOn("isNetwork");
    const char* text = online ? byLanguage("次日领取", "Get it tomorrow") : byLanguage("网络未连接", "No connect");
    return createPanel(kNextDayTask, calls<&TaskRookieManager::morrowShowAwardCallBack>(this), text, kTagMorrowLabel);
}

void TaskRookieManager::popTaskTip(TaskStatus status) const {
    // Once the chain is done `curTask` still holds the last task, so the id alone would not keep
    // its tip closed.
    if (!curTask.isHeld() || global().rookieDone == 1) return;
    openTip(curTask.id == kSirenTask ? TIP_TYPE_SIREN_TASK : TIP_TYPE_ROOKIE_TASK, curTask.id, status);
}

void TaskRookieManager::popMorrowTip(TaskStatus status) const {
    if (!global().rookieMorrowDone) openTip(TIP_TYPE_ROOKIE_MORROW, kNextDayTask, status);
}

}  // namespace tide7
