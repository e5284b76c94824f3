#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "util/DisplayState.h"
#include "util/GameTypes.h"

namespace tide7 {

class Sprite;

enum DailyTaskType : int {
    DailyTaskType_SignIn = 1,
    DailyTaskType_OnlineTime = 2,
    DailyTaskType_CatchAnyFish = 3,
    DailyTaskType_CatchSmallFish = 4,
    DailyTaskType_CatchMiddleFish = 5,
    DailyTaskType_CatchBigFish = 6,
};

struct DailyTaskDomain {
    static constexpr int kAnyFish = -10;
    static constexpr int kNoFish = -1;

    int id = 0;
    DailyTaskType type = DailyTaskType_CatchAnyFish;
    std::string description;
    int goal = 0;
    AwardType awardType = AwardType_Coin;
    int awardCount = 0;
    int targetFish = kNoFish;
    std::string image;
    DisplayState displayState = DisplayState::InProgress;
    int progress = 0;
    int claimed = 0;
};

// Today's four tasks: their draw, their progress and their awards.
class DailyTaskManager : public Singleton<DailyTaskManager> {
public:
    void loadDailyTask();
    void readTodayDailyTask(const std::string& json);
    void saveTodayDailyTask();

    bool shouldRefresh() const;
    // Draws a new set, if one is due. Loading asks once, at its end, so that a launch draws at most once and
    // today's tasks stay as the main menu first shows them, whenever the server's time comes in.
    void refreshTodayDailyTask();

    void catchFish(int fishKind);
    // One more second of battle.
    void statisticTodayOnlineTime();
    void getDaliyTaskAward(int id);

    // The pointers hold until the next draw.
    std::vector<DailyTaskDomain*> getTodayDTaskList();
    DailyTaskDomain* getTodayDTaskDomainById(int id);
    const DailyTaskDomain* getDTaskDomainById(int id) const;
    int getClaimableCount() const { return claimableCount; }

    static std::string getDTaskCurrent(int progress, int goal, DailyTaskType type, int claimed);
    static Sprite* getDTaskImagePath(const DailyTaskDomain* task);
    // Works out the display states, and lights the HUD's badge while a task can be claimed.
    void setTodayDTaskDisplayType();
    // Brings the HUD's summary up to date.
    void updateDTaskCurrent();

    std::string savedText;
    // In milliseconds, by the server's clock.
    std::int64_t lastDrawTime = 0;

private:
    void extractTodayDTasks();

    std::map<DailyTaskType, std::vector<DailyTaskDomain>> byType;
    std::map<int, DailyTaskDomain> todayDailyTaskMap;
    int claimableCount = 0;
};

}  // namespace tide7
