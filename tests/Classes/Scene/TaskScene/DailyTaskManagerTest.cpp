/*
 * Tests the daily tasks by moving the player's server time by hand and reading back the database
 * rows that the manager writes. Each test starts from a prepared game whose clock stands at the
 * launch time, and redraws happen when `refreshTodayDailyTask` finds enough time gone. Progress is
 * fed in through caught fish and online seconds.
 */
#include "Scene/TaskScene/DailyTaskManager.h"

#include <set>

#include "Interface.h"
#include "tests/driver/GameTest.h"
#include "util/ConnectUtil.h"
#include "util/DbId.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/Text.h"

namespace tide7 {
namespace {

class DailyTasks : public GameTest {
protected:
    // In milliseconds, the unit of `serverTime`; `kLaunchTime` is in seconds and is multiplied by
    // 1000 wherever the two meet.
    static constexpr std::int64_t kHour = 3'600'000;

    void SetUp() override {
        prepare();
        player().init();
        player().serverTime = kLaunchTime * 1000;
        daily.loadDailyTask();
    }

    DailyTaskManager& daily = *DailyTaskManager::instance();
};

TEST_F(DailyTasks, ADrawIsFourTasksOfDifferentTypes) {
    for (const bool edition : {false, true}) {
        global().dailyTaskFilter = global().isZhongDong = edition;
        std::set<int> ids;
        for (int day = 0; day < 200; ++day) {
            // A full day exceeds the thirteen hours between draws, so each turn gets a new draw.
            player().serverTime += 24 * kHour;
            daily.refreshTodayDailyTask();
            std::set<DailyTaskType> types;
            for (const DailyTaskDomain* task : daily.getTodayDTaskList()) {
                types.insert(task->type);
                ids.insert(task->id);
            }
            // Types are gathered in a set, so two tasks of one type would leave fewer than four.
            ASSERT_EQ(types.size(), 4u);
            ASSERT_EQ(types.contains(DailyTaskType_SignIn), edition);
        }
        EXPECT_EQ(ids.contains(20), !edition) << "the mermaid";
    }
}

TEST_F(DailyTasks, AreDrawnAgainAfterThirteenWholeHours) {
    daily.refreshTodayDailyTask();
    daily.statisticTodayOnlineTime();
    // One millisecond short of thirteen hours, the online second counted above must survive. The
    // next millisecond brings a new draw, which sets the count back to zero and saves the current
    // time as the time of the draw.
    player().serverTime += 13 * kHour - 1;
    daily.refreshTodayDailyTask();
    EXPECT_EQ(driver->row(DB_ID_TODAY_ONLINE_SECONDS), "1");
    player().serverTime += 1;
    daily.refreshTodayDailyTask();
    EXPECT_EQ(driver->row(DB_ID_TODAY_ONLINE_SECONDS), "0");
    EXPECT_EQ(driver->row(DB_ID_DAILY_TASK_TIME), toString(player().serverTime));
}

// However slow the server, today's tasks are those that the end of loading drew, with their progress.
TEST_F(DailyTasks, AServerTimeAfterLoadingLeavesTheDrawAlone) {
    daily.refreshTodayDailyTask();
    Interface::instance()->loadingEnded();
    daily.catchFish(6);
    const std::optional<std::string> drawn = driver->row(DB_ID_TODAY_DAILY_TASKS);
    // Either jump is longer than thirteen hours, so the saved tasks would change if the server's
    // answer could trigger a draw.
    for (const int days : {1, 2}) {
        const std::string later = toString(kLaunchTime * 1000 + days * 24 * kHour);
        ConnectUtil::instance()->httpReqFinished({"getserverTime", true, 200, later});
        ASSERT_EQ(player().serverTime, toInt64(later));
        EXPECT_EQ(daily.lastDrawTime, kLaunchTime * 1000) << days;
        EXPECT_EQ(driver->row(DB_ID_TODAY_DAILY_TASKS), drawn) << days;
    }
}

TEST_F(DailyTasks, CountFishAndMinutesAndSkipWhatIsDamaged) {
    daily.readTodayDailyTask("{\"not\": \"a list\"");
    // An entry holds a null, the id, the progress and the claimed mark. The unknown id 99, the
    // bare 5 and the empty list are dropped, and the rest are saved in order of id. Two catches
    // take task 7 from 3 to 5, 125 seconds give task 2 two whole minutes, and the claimed task 13
    // still counts on from 20 to 21.
    daily.readTodayDailyTask("[[null,12,9,0], [null,99,0,0], 5, [], [null,7,3,0], [null,2,0,0], [null,13,20,1]]");
    daily.catchFish(6);
    daily.catchFish(4);
    for (int second = 0; second < 125; ++second) daily.statisticTodayOnlineTime();
    EXPECT_EQ(driver->row(DB_ID_TODAY_DAILY_TASKS),
              "[   [ null, 2, 2, 0 ],   [ null, 7, 5, 0 ],   [ null, 12, 10, 0 ],   [ null, 13, 21, 1 ]]");
    EXPECT_EQ(daily.getClaimableCount(), 2);
}

TEST_F(DailyTasks, TellTheirProgressInEitherLanguage) {
    struct Case {
        DailyTaskType type;
        // A goal of -1 goes with signing in, which is told in words and not as a count.
        int progress, goal, claimed;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {DailyTaskType_SignIn, 0, -1, 0, "Not signed in", "未签到"},
        {DailyTaskType_SignIn, 0, -1, 1, "Signed in", "已签到"},
        {DailyTaskType_OnlineTime, 2, 2, 0, "02/02min", "02/02分钟"},
        {DailyTaskType_CatchSmallFish, 5, 30, 0, "05/30", "05/30条"},
        // Reached but not yet claimed: the count goes on past the goal.
        {DailyTaskType_OnlineTime, 6, 2, 0, "06/02min", "06/02分钟"},
        {DailyTaskType_CatchAnyFish, 206, 50, 0, "206/50", "206/50条"},
        {DailyTaskType_CatchAnyFish, 120, 100, 1, "Completed", "已完成"},
    };
    for (const Case& c : cases) {
        // `getDTaskCurrent` is not told the language but takes it from the player, so it is set
        // before each call.
        player().appDomain.setLanguage("english");
        EXPECT_EQ(DailyTaskManager::getDTaskCurrent(c.progress, c.goal, c.type, c.claimed), c.english);
        player().appDomain.setLanguage("chinese");
        EXPECT_EQ(DailyTaskManager::getDTaskCurrent(c.progress, c.goal, c.type, c.claimed), c.chinese);
    }
}

}  // namespace
}  // namespace tide7
