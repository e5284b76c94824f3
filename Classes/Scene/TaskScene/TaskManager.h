#pragma once

#include <map>

#include "Scene/TaskScene/TaskDomain.h"
#include "engine/core/Ref.h"

namespace tide7 {

class Node;

enum TaskSpecialType : int { TaskSpecialType_Normal = 1, TaskSpecialType_Teach = 2 };

// The timed task that is offered now and then during a battle.
class TaskManager : public Singleton<TaskManager> {
public:
    void loadTask();
    // Completes the restored task from its record.
    void readCurTask();
    void saveCurTask();

    // The HUD calls these every step, in this order.
    void checkAcceptTask();
    void reduceWaitTime(float dt);
    void reduceTaskTime(float dt);
    void addContinueFireTime(float dt);
    void checkTask();

    void acceptTask(TaskSpecialType type);
    void changeTaskStatus(TaskStatus status);

    // What the player does towards a task.
    void catchFish(int fishKind);
    void useProp(AwardType prop);
    void feedPet();
    void useLottery();
    void beginAddContinueFireTime() { firing = true; }
    void endAddContinueFireTime() { firing = false; }

    bool isCanAcceptTask() const;
    int getAcceptTaskIdByUserLevel(int level) const;
    static bool isHaveSelectedFish(int fishKind);
    const TaskDomain* getTaskDomainByID(int id) const;
    // Seconds until the next offer.
    int getWaitTime() const { return waitTime; }
    void setWaitTime(int seconds) { waitTime = seconds; }

    // The HUD's task row, and the dialog behind it.
    Node* getSimpleDesc();
    void popTaskTip(TaskStatus status);
    void taskBtnCallBack();
    void totalTaskBtnCallBack();

    TaskDomain curTask;

private:
    int waitTime = 0;
    bool firing = false;
    std::map<int, TaskDomain> records;
};

}  // namespace tide7
