#pragma once

#include <algorithm>
#include <string>

#include "Scene/TaskScene/TaskDomain.h"

// The timed task's statuses and their steps, as plain rules of what they depend on. `TaskManager` follows them, and
// the panel on the HUD shows where they have got to.
namespace tide7 {

// -1 until the battle tutorial has handed the first task over.
bool offerHolds(int teachFinished, TaskStatus status, int waitSeconds);

// The status that the check of each step moves a running task to: time is tested first.
TaskStatus checkedStatus(const TaskDomain& task);

// The count after one more of what the task asks for.
inline int countedProgress(int progress, int required) {
    return std::min(progress + 1, required);
}

// What a change to the status brings with it, besides saving the task.
struct StatusChange {
    // Other values leave the status as it is.
    bool taken = false;
    // The task is dropped, and the wait for the next one drawn.
    bool startsWait = false;
    bool sounds = false;
    bool countsCompletion = false;
    // The panel on the HUD slides out, and what follows depends on the status.
    bool panelLeaves = false;
};
StatusChange statusChange(TaskStatus to);

// Whole seconds before the next offer, drawn from the band of the player's level.
struct WaitBand {
    int firstLevel;
    int lastLevel;
    int minSeconds;
    int maxSeconds;
};
WaitBand waitBand(int level);

// What comes when the panel has slid off the HUD.
enum class AfterSlide {
    Nothing,
    // A random task is taken, and its panel comes in while the daily-task summary goes.
    TakeTask,
    ShowPanel,
    // The failed panel comes in, and the wait starts at once.
    ShowPanelThenWait,
    SummaryIn,
};
AfterSlide afterSlide(TaskStatus status);

// What the HUD shows of the task when a battle starts.
enum class AtBattleStart {
    Nothing,
    Panel,
    // The panel and the daily-task summary take turns.
    PanelInTurns,
    SummaryIn,
    // A task that failed in the last battle gives way to the wait.
    WaitThenSummaryIn,
};
AtBattleStart atBattleStart(TaskStatus status);

// The state that the task's dialog or the tasks screen opens in; empty when nothing opens. Without the tasks screen
// a waiting task has nothing to show.
std::string tipState(TaskStatus status, AwardType award, bool tasksScreen);

// Whether the reset button draws a new task for its diamond. A complete task keeps its award, also when it was
// completed behind the dialog.
bool resetDraws(TaskStatus status);

// Diamonds for taking the award twice over.
int doubleAwardDiamonds(int awardType, int count);

}  // namespace tide7
