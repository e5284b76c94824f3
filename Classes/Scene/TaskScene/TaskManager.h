#pragma once

#include <map>

#include "Scene/TaskScene/TaskDomain.h"
#include "Scene/TaskScene/TaskRules.h"
#include "engine/core/Ref.h"

namespace tide7 {

class MenuItem;
class Node;
class TopLayer;

enum TaskSpecialType : int { TaskSpecialType_Normal = 1, TaskSpecialType_Teach = 2 };

// The timed task that is offered now and then during a battle.
class TaskManager : public Singleton<TaskManager> {
public:
    TaskManager() { calculateTaskNum(); }
    // Forgets everything.
    static void purge() { *instance() = {}; }

    void loadTask();
    // Completes the restored task from its record. One that makes no sense counts as absent.
    void readCurTask();
    void saveCurTask();

    // The HUD calls these every step, in this order.
    void checkAcceptTask();
    void reduceWaitTime(float dt);
    void reduceTaskTime(float dt);
    void addContinueFireTime(float dt);
    void checkTask();

    void acceptTask(TaskSpecialType type);
    void resetFunc() { acceptTask(TaskSpecialType_Normal); }
    void changeTaskStatus(TaskStatus status);
    // Changes the status and slides the panel out, for what follows the new status.
    void leaveTask(TaskStatus status);
    // What the HUD shows of the task when a battle starts.
    void openInBattle(TopLayer& battleHud);
    // Whether Reset takes its diamond and draws a new task now.
    bool canReset() const { return resetDraws(curTask.status); }

    // What the player does towards a task.
    void catchFish(int fishKind);
    void useProp(AwardType prop);
    void feedPet() { countTowards(TaskType_FeedPet); }
    void useLottery() { countTowards(TaskType_UseLottery); }
    void beginAddContinueFireTime() { firing = true; }
    void endAddContinueFireTime() { firing = false; }

    bool isCanAcceptTask() const;
    int getAcceptTaskIdByUserLevel(int level) const;
    static bool isHaveSelectedFish(int fishKind);
    const TaskDomain* getTaskDomainByID(int id) const;
    void calculateTaskNum();
    int getTaskNum() const { return taskNum; }
    void setTaskNum(int rows) { taskNum = rows; }
    // Seconds until the next offer.
    int getWaitTime() const { return waitTime; }
    void setWaitTime(int seconds) { waitTime = seconds; }
    void resetWaitTime() { waitTime = 0; }

    // The HUD's task row, and the dialog behind it.
    Node* getSimpleDesc();
    void popTaskTip(TaskStatus status);
    static std::string getFishNumStr(int progress, int required, TaskType kind);
    // Slides the panel out. The status then decides what follows it.
    void taskBtnCallBack(MenuItem* sender = nullptr);
    // Slides a node of the task row out to the left. The daily-task summary only slides, and is never removed;
    // the task panel goes, and then the status decides what follows it (at once when there is no panel).
    void contentNodeMoveOut(Node* node);
    // Takes the node from its parent, with its actions and timers.
    static void removeSelfFunc(Node* node);
    void taskingShowAwardCallBack(MenuItem* sender);
    void totalTaskBtnCallBack();

    TaskDomain curTask;

private:
    bool isDoing(TaskType kind) const { return curTask.status == TaskStatus_Doing && curTask.kind == kind; }
    void countTowards(TaskType kind);
    void countCompletion() const;

    // The task's steps.
    void showOffer();
    void addTaskFunc();

    // What the HUD shows of them.
    void showPanel();
    // The daily-task summary, when the HUD shows one.
    static Node* hudSummary();
    // Out of the way of a task that has just been taken, at the task row.
    static void parkSummary(Node* summary);
    void updateCurFishNumView() const;
    void updateTimeView() const;

    int taskNum = 0;
    int waitTime = 0;
    bool firing = false;
    SecondCounter taskClock, waitClock, fireClock;
    std::map<int, TaskDomain> records;
};

}  // namespace tide7
