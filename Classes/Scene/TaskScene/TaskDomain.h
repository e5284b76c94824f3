#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "util/GameTypes.h"

namespace tide7 {

enum TaskType : int {
    TaskType_None = -1,
    TaskType_KeepFire = 1,
    TaskType_CatchFish = 2,
    TaskType_UseProp = 3,
    TaskType_FeedPet = 4,
    TaskType_UseLottery = 5,
    TaskType_ReachLevel = 6,
    TaskType_NextDay = 7,
};

// What timed tasks and novice tasks have in common.
struct TaskState {
    bool isHeld() const { return id != -1; }
    // Takes over what changes while a task is played.
    void resumeFrom(const TaskState& saved) {
        status = saved.status;
        progress = std::max(saved.progress, 0);
        if (timeLeft != kNoLimit) timeLeft = std::clamp(saved.timeLeft, 0, timeLeft);
    }

    static constexpr int kNoLimit = -1;

    int id = -1;
    TaskType kind = TaskType_None;
    TaskStatus status = TaskStatus_None;
    // In seconds.
    int timeLeft = 0;
    int required = 0;
    int progress = 0;
    std::string description;
};

// One timed task.
struct TaskDomain : TaskState {
    int minLevel = 0;
    int maxLevel = 0;
    // The fish kind to catch, or the `AwardType` of the prop to use.
    int target = 0;
    // A frame of the task-fish sheet.
    std::string image;
    AwardType awardType = static_cast<AwardType>(-1);
    int awardCount = 0;
};

struct TaskRookieAwardDomain {
    AwardType awardType;
    int count;
};

// One novice task.
struct TaskRookieDomain : TaskState {
    std::vector<TaskRookieAwardDomain> awards;
};

// Turns the time between steps into whole seconds, at most one a step.
class SecondCounter {
public:
    bool ticks(float dt) {
        fraction_ += dt;
        if (fraction_ < 1) return false;
        fraction_ -= 1;
        return true;
    }

private:
    float fraction_ = 0;
};

}  // namespace tide7
