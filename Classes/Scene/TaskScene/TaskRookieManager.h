#pragma once

#include <map>

#include "Scene/TaskScene/TaskDomain.h"
#include "engine/core/Ref.h"

namespace tide7 {

class Node;

// The novice's chain of tasks, and the task that brings them back the next day.
class TaskRookieManager : public Singleton<TaskRookieManager> {
public:
    static constexpr int kNextDayTask = 4;

    void load();
    // Completes the restored task from its record.
    void readCurTask();
    void saveCurTask();

    void acceptTask(int id);
    void acceptMorrowTask(int id);
    void endTask();
    void changeTaskStatus(TaskStatus status);
    void changeMorrowStatus(TaskStatus status);
    // The player has reached that level.
    void updateTask(int level);

    // The HUD calls these every step, in this order.
    void reduceTaskTime(float dt);
    void checkTask();

    // The HUD's panels, and the dialogs behind them.
    Node* getTaskView();
    Node* getMorowView();
    void popTaskTip(TaskStatus status) const;
    void popMorrowTip(TaskStatus status) const;
    void taskingShowAwardCallBack() const { popTaskTip(curTask.status); }
    void morrowShowAwardCallBack() const { popMorrowTip(morrowTask.status); }

    const TaskRookieDomain* getTaskByID(int id) const;
    int getDataLen() const { return dataLen; }
    void setDataLen(int rows) { dataLen = rows; }
    int getMorrowDataLen() const { return morrowDataLen; }
    void setMorrowDataLen(int rows) { morrowDataLen = rows; }

    TaskRookieDomain curTask;
    TaskRookieDomain morrowTask;

private:
    std::map<int, TaskRookieDomain> records;
    int dataLen = 0;
    int morrowDataLen = 0;
    SecondCounter clock;
};

}  // namespace tide7
