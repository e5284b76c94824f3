/*
 * Turns a task's status, level or award into the decision that follows from it, without keeping
 * state or changing the task. Callers pass in plain values and carry out the returned step
 * themselves. A status that a switch does not name falls to the default, which stands for doing
 * nothing.
 */
#include "Scene/TaskScene/TaskRules.h"

namespace tide7 {
namespace {

// Bands include both ends and meet without gaps or overlap: level 14 draws 180 to 480 seconds,
// level 15 draws 300 to 600.
constexpr WaitBand kWaitBands[] = {{1, 14, 180, 480}, {15, 24, 300, 600}, {25, 34, 420, 900}, {35, 100, 600, 1200}};
constexpr WaitBand kOtherLevels{0, 0, 300, 600};

}  // namespace

bool offerHolds(int teachFinished, TaskStatus status, int waitSeconds) {
    // Tested first, so that even an expired wait offers nothing at -1.
    if (teachFinished == -1) return false;
    return status == TaskStatus_None || (status == TaskStatus_Waiting && waitSeconds <= 0);
}

TaskStatus checkedStatus(const TaskDomain& task) {
    if (task.status != TaskStatus_Doing) return task.status;
    // Time goes before progress, so a task at 5 of 5 with no time left fails.
    if (task.timeLeft <= 0) return TaskStatus_Failed;
    if (task.progress >= task.required) return TaskStatus_Complete;
    return task.status;
}

StatusChange statusChange(TaskStatus to) {
    switch (to) {
        case TaskStatus_New:
        case TaskStatus_Doing: return {.taken = true, .sounds = true};
        case TaskStatus_Complete: return {.taken = true, .sounds = true, .countsCompletion = true, .panelLeaves = true};
        case TaskStatus_Failed: return {.taken = true, .sounds = true, .panelLeaves = true};
        case TaskStatus_Waiting: return {.taken = true, .startsWait = true};
        default: return {};
    }
}

WaitBand waitBand(int level) {
    for (const WaitBand& band : kWaitBands) {
        if (level >= band.firstLevel && level <= band.lastLevel) return band;
    }
    // Reached by levels below 1 or above 100.
    return kOtherLevels;
}

AfterSlide afterSlide(TaskStatus status) {
    switch (status) {
        case TaskStatus_New: return AfterSlide::TakeTask;
        case TaskStatus_Complete: return AfterSlide::ShowPanel;
        case TaskStatus_Failed: return AfterSlide::ShowPanelThenWait;
        case TaskStatus_Waiting: return AfterSlide::SummaryIn;
        default: return AfterSlide::Nothing;
    }
}

AtBattleStart atBattleStart(TaskStatus status) {
    switch (status) {
        case TaskStatus_New: return AtBattleStart::PanelInTurns;
        case TaskStatus_Doing:
        case TaskStatus_Complete: return AtBattleStart::Panel;
        case TaskStatus_Failed: return AtBattleStart::WaitThenSummaryIn;
        case TaskStatus_Waiting: return AtBattleStart::SummaryIn;
        default: return AtBattleStart::Nothing;
    }
}

std::string tipState(TaskStatus status, AwardType award, bool tasksScreen) {
    switch (status) {
        case TaskStatus_New:
        // This range test relies on the numeric order of the award enumerators, so an award
        // inserted between the two ends also counts as a prop.
        case TaskStatus_Doing: return award >= AwardType_Prop8 && award <= AwardType_SeaHorse ? "ingProp" : "ingNoProp";
        case TaskStatus_Complete: return "complete";
        case TaskStatus_Waiting: return tasksScreen ? "waiting" : "";
        default: return "";
    }
}

bool resetDraws(TaskStatus status) {
    return status != TaskStatus_Complete && status != TaskStatus_None;
}

int doubleAwardDiamonds(int awardType, int count) {
    switch (awardType) {
        // Integer division drops the remainder: 4500 coins cost 4 diamonds, and fewer than 1000
        // cost none.
        case AwardType_Coin: return count / 1000;
        case AwardType_Conch:
        case AwardType_SeaHorse: return count * 6;
        case AwardType_Star: return count * 8;
        default: return 0;
    }
}

}  // namespace tide7
