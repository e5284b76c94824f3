/*
 * Tests two sets of task rules without a battle: the timed tasks that are offered, counted and
 * ended by TaskManager, and the novice chain of TaskRookieManager. Each fixture prepares a game,
 * loads the rules and then plays the part of the clock through its `pass` helper, which calls the
 * managers' time and check methods in a fixed order. Results are read from the current task, from
 * the global counters and from the saved rows.
 */
#include "Scene/TaskScene/TaskManager.h"

#include <set>

#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/TaskScene/TaskRookieManager.h"
#include "Scene/TeachScene/TeachFlowManager.h"
#include "engine/render/Label.h"
#include "tests/driver/GameTest.h"
#include "util/DBTools.h"
#include "util/GameData.h"
#include "util/Global.h"
#include "util/MessageQueue.h"
#include "util/TeachHelper.h"

namespace tide7 {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

// The rules alone, without a battle.
class TimedTask : public GameTest {
protected:
    void SetUp() override {
        prepare();
        player().init();
        tasks.loadTask();
    }

    // Copies the row into the manager's current task, since `task` is a reference to `curTask`,
    // and sets it going at once without an offer.
    void start(int id) {
        task = *tasks.getTaskDomainByID(id);
        tasks.changeTaskStatus(TaskStatus_Doing);
    }

    // Steps of a quarter second are exact in binary, so whole seconds add up without rounding.
    // Offers are checked before the waiting time is reduced and the task is judged last; the exact
    // seconds expected in the tests rest on this order.
    void pass(int seconds) {
        for (int step = 0; step < seconds * 4; ++step) {
            tasks.checkAcceptTask();
            tasks.reduceWaitTime(0.25f);
            tasks.reduceTaskTime(0.25f);
            tasks.addContinueFireTime(0.25f);
            tasks.checkTask();
        }
    }

    TaskManager& tasks = *TaskManager::instance();
    TaskDomain& task = tasks.curTask;
};

TEST_F(TimedTask, EveryTextNamesItsRowsFishAndCount) {
    ASSERT_EQ(tasks.getTaskNum(), 117);
    // Rows 107 to 117 are left out because they ask for other deeds than catching a number of one
    // fish.
    for (int id = 1; id <= 106; ++id) {
        const TaskDomain& row = *tasks.getTaskDomainByID(id);
        std::string fish = GameData::getDictStr("fish_title_" + toString(row.target));
        fish.pop_back();  // The plural may change the last letter.
        // The spaces around the number keep a count of 5 from matching inside 15.
        EXPECT_THAT(row.description, HasSubstr(' ' + toString(row.required) + ' ' + fish)) << id;
    }
}

// Every kind has a catch task but the frenzy token; the dolphin guard is no kind to choose.
TEST_F(TimedTask, EveryKindButTheTokenIsAskedFor) {
    std::set<int> asked;
    for (int id = 1; id <= tasks.getTaskNum(); ++id) {
        const TaskDomain& row = *tasks.getTaskDomainByID(id);
        if (row.kind == TaskType_CatchFish) asked.insert(row.target);
    }
    std::set<int> expected;
    for (int kind = 1; kind <= 31; ++kind) {
        if (kind != 24) expected.insert(kind);
    }
    EXPECT_EQ(asked, expected);
}

TEST_F(TimedTask, TheDrawFitsTheLevelAndTheFishThatSwim) {
    FishSelectManager::instance()->init();
    for (const int level : {1, 14, 15, 25, 35, 99}) {
        int catchTasks = 0;
        for (int draw = 0; draw < 100; ++draw) {
            const TaskDomain& row = *tasks.getTaskDomainByID(tasks.getAcceptTaskIdByUserLevel(level));
            ASSERT_THAT(level, AllOf(Ge(row.minLevel), Le(row.maxLevel)));
            // Other kinds of task name no fish that has to swim in the battle, so just the catch
            // tasks are compared with the selection.
            if (row.kind != TaskType_CatchFish) continue;
            ASSERT_THAT(FishSelectManager::instance()->getSelectedFishList(), testing::Contains(row.target));
            ++catchTasks;
        }
        // Without this the test would pass for a level at which no catch task was ever drawn.
        EXPECT_GT(catchTasks, 0);
    }
}

TEST_F(TimedTask, CountsOnlyWhatItAsksFor) {
    const std::pair<int, std::function<void()>> deeds[] = {
        {2, [&] { tasks.catchFish(1); }},
        {90, [&] { tasks.catchFish(3); }},
        {111, [&] { tasks.useProp(AwardType_Star); }},
        {113, [&] { tasks.useProp(AwardType_Conch); }},
        {115, [&] { tasks.feedPet(); }},
        {117, [&] { tasks.useLottery(); }},
    };
    for (const auto& [id, ownDeed] : deeds) {
        start(id);
        for (const auto& [otherId, deed] : deeds) {
            // Every deed but the task's own is done first, and none of them may move its progress.
            if (otherId != id) deed();
        }
        EXPECT_EQ(task.progress, 0) << id;
        // One deed more than required is done, so the count must also stop at the goal.
        for (int time = 0; time <= task.required; ++time) ownDeed();
        EXPECT_EQ(task.progress, task.required) << id;
    }
}

TEST_F(TimedTask, LiftingTheFingerRestartsTheFiringAndTimeIsTestedFirst) {
    start(107);
    tasks.beginAddContinueFireTime();
    pass(9);
    EXPECT_EQ(task.progress, 9);
    tasks.endAddContinueFireTime();
    // The pause brings the count back to zero. With 9, 161 and 10 seconds, 180 pass in all: the
    // tenth second of firing completes the count just as the time runs out, and the task still
    // ends as failed.
    pass(161);
    EXPECT_EQ(task.progress, 0);
    tasks.beginAddContinueFireTime();
    pass(10);
    EXPECT_EQ(task.progress, task.required);
    EXPECT_EQ(task.status, TaskStatus_Failed);
}

TEST_F(TimedTask, ACompletedTaskIsCountedOnceWhateverFollows) {
    start(111);
    tasks.useProp(AwardType_Star);
    // Long enough to outlast the task's time, which must not turn a completed task into a failed
    // one or count it again.
    pass(200);
    EXPECT_EQ(driver->row(DB_ID_TASK_STATUS), "2");
    EXPECT_FALSE(tasks.canReset());
    tasks.changeTaskStatus(TaskStatus_New);
    pass(1);
    EXPECT_EQ(task.status, TaskStatus_New);
    EXPECT_EQ(global().tasksDone, 1);
}

TEST_F(TimedTask, ACountOfTasksDoneAtItsLimitStaysThere) {
    // As a damaged save may leave it.
    global().tasksDone = std::numeric_limits<int>::max();
    start(111);
    tasks.useProp(AwardType_Star);
    pass(1);
    EXPECT_EQ(task.status, TaskStatus_Complete);
    EXPECT_EQ(global().tasksDone, std::numeric_limits<int>::max());
}

TEST_F(TimedTask, TheNextOfferFollowsAWaitByLevel) {
    pass(1);
    ASSERT_EQ(task.status, TaskStatus_None) << "nothing is offered before the teaching task";
    TeachHelper::instance()->setIsFinishTeach(1);
    // The shortest and longest wait in seconds for a level. Levels 14 and 15, and 34 and 35, stand
    // on either side of a change of range.
    for (const auto& [level, low, high] : {std::tuple{14, 180, 480}, {15, 300, 600}, {34, 420, 900}, {35, 600, 1200}}) {
        player().level = level;
        for (int draw = 0; draw < 20; ++draw) {
            // Going back to a running task makes each change to waiting choose a new time, so
            // twenty draws test the range.
            start(2);
            tasks.changeTaskStatus(TaskStatus_Waiting);
            ASSERT_THAT(tasks.getWaitTime(), AllOf(Ge(low), Le(high)));
        }
    }
    // The wait reaches zero in the last step, after that step's check for an offer. The offer
    // therefore comes with the next step, and the status is still waiting here.
    pass(tasks.getWaitTime());
    EXPECT_EQ(task.status, TaskStatus_Waiting);
    pass(1);
    EXPECT_EQ(task.status, TaskStatus_New);
}

TEST_F(TimedTask, ASavedTaskThatMakesNoSenseCountsAsAbsent) {
    const std::array<int, 4> cases[] = {
        // The saved id and status, and the restored ones.
        {2, 1, 2, 1}, {2, 2, 2, 2}, {-1, 4, -1, 4}, {999, 1, -1, -1}, {-1, 2, -1, -1}, {2, 77, -1, -1},
    };
    for (const auto& [savedId, savedStatus, id, status] : cases) {
        DBTools::saveToDB(DB_ID_TASK_ID, savedId);
        DBTools::saveToDB(DB_ID_TASK_STATUS, savedStatus);
        DBTools::saveToDB(DB_ID_TASK_TIME_LEFT, 42);
        // The rows just written are read in again before the task is restored, as at a launch.
        DBTools::readAllDataFromDB();
        tasks.readCurTask();
        EXPECT_EQ(std::tuple(task.id, task.status), std::tuple(id, status));
        // A restored task 2 takes its 60 from the task table and its 42 seconds from the save. In
        // the other cases the saved 42 must not leak into a task that is not held.
        EXPECT_EQ(std::tuple(task.required, task.timeLeft), id == 2 ? std::tuple(60, 42) : std::tuple(0, 0));
    }
}

class NoviceChain : public GameTest {
protected:
    void SetUp() override {
        prepare();
        player().init();
        TeachFlowManager::instance()->setIsOverTeach(1);
        chain.load();
    }

    // Whole seconds are enough here, as the chain's limits are counted in hours.
    void pass(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            chain.reduceTaskTime(1);
            chain.checkTask();
        }
    }

    TaskRookieManager& chain = *TaskRookieManager::instance();
};

TEST_F(NoviceChain, LeadsFromTaskToTaskAndSavesEachStep) {
    chain.acceptTask(1);
    pass(4000);
    EXPECT_EQ(chain.curTask.status, TaskStatus_Doing) << "the first task has no limit";
    player().level = 3;
    // Reaching level 3 completes the first task. The second then completes in the loop below with
    // no further deed.
    chain.updateTask(3);
    for (const char* next : {"2", "3"}) {
        pass(1);
        ASSERT_EQ(chain.curTask.status, TaskStatus_Complete);
        chain.endTask();
        EXPECT_EQ(driver->row(DB_ID_ROOKIE_TASK_ID), next);
        EXPECT_EQ(driver->row(DB_ID_ROOKIE_TASK_STATUS), "1");
    }
    // The third task lasts 3600 seconds, so one second before the end nothing is done yet. The
    // five seconds that follow run past the end on purpose: the message must be queued once and
    // not again for each further second.
    pass(3599);
    EXPECT_EQ(global().rookieDone, 0);
    pass(5);
    EXPECT_EQ(driver->row(DB_ID_ROOKIE_DONE), "1");
    ASSERT_EQ(queues::hud->size(), 1);
    EXPECT_EQ(queues::hud->pop()->getMesType(), msgType_NoviceDone);
}

TEST_F(NoviceChain, IsOneTaskInAnEditionWithoutTheChain) {
    global().morrowTaskOn = false;
    chain.acceptTask(2);
    pass(3600);
    EXPECT_EQ(global().rookieDone, 1);
    // Without the chain, the hour still marks the novice tasks as done, but nothing is announced.
    EXPECT_EQ(queues::hud->size(), 0);
}

// The words at a panel's foot keep off the round ends of its pill, the longest too.
TEST_F(NoviceChain, ThePanelWordsStayOnTheStraightOfThePill) {
    constexpr float kPillEnds = 16;
    constexpr int kTagMorrowLabel = 206;
    // The reference keeps the panel alive while its child is measured, as it is not added to a
    // scene here.
    const RefPtr<Node> panel = chain.getMorowView();
    const Node* words = panel->childByTag(kTagMorrowLabel);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(static_cast<const Label*>(words)->text(), "Get it tomorrow");
    const Rect box = words->boundingBox();
    EXPECT_GE(box.x, kPillEnds);
    EXPECT_LE(box.right(), panel->width() - kPillEnds);
}

TEST_F(NoviceChain, AnUnknownSavedTaskCountsAsAbsent) {
    // The chain has tasks 1 to 3, so 0 and 4 are the nearest ids outside it.
    for (const int id : {0, 4, 99}) {
        chain.curTask.id = id;
        chain.readCurTask();
        EXPECT_FALSE(chain.curTask.isHeld());
    }
}

}  // namespace
}  // namespace tide7
