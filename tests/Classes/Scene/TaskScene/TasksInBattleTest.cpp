/*
 * Plays battles with a prepared timed, daily or novice task and checks the panels, dialogs, awards
 * and diamonds that follow. A test seeds the saved rows through enter(), or overwrites the current
 * task and calls startBattle() to begin a new battle from it. Scripts given to play() then tap and
 * wait, and results are read from the managers, the player and the top layer. The managers and
 * global() are shared state, so a change must come before the battle or dialog that is to show it.
 */
#include <optional>

#include "Scene/GameScene/TopLayer.h"
#include "Scene/TaskScene/DailyTaskManager.h"
#include "Scene/TaskScene/TaskManager.h"
#include "Scene/TaskScene/TaskRookieManager.h"
#include "Scene/TipScene/TipLayer.h"
#include "tests/Classes/SeaTest.h"
#include "tests/driver/SceneSearch.h"
#include "util/DbId.h"
#include "util/GameTypes.h"
#include "widgets/DialogLayer.h"

namespace tide7 {
namespace {

class TasksInBattle : public SeaTest {
protected:
    // Without the novice's panels, whose buttons have the same name as the timed task's.
    void enterAsVeteran(const std::string& arguments = "") {
        // Row 306 holds the diamonds, 25 at the start. Of the rows that tests add, row 0 is the
        // timed task's id, row 2 its status (1 running, 2 complete), row 3 its progress and row 4
        // the seconds left.
        enter("--row 523=1 --row 538=1 --row 306=25 " + arguments);
        // This second counts against a running task's time: one saved with 3 seconds shows 00:02
        // when the test goes on.
        ASSERT_TRUE(play("wait 1"));
    }

    // Answers a reference, so tests change the live task through it as well as read it.
    static TaskDomain& task() { return TaskManager::instance()->curTask; }
};

TEST_F(TasksInBattle, FollowTheirLifeCycle) {
    // Each case puts a task in a saved state, starts a battle from it and gives the status that
    // the script must lead to. An id of -1 goes with an offer or a wait, where no task is running
    // yet. The times are in seconds: a task with 2 left has failed and begun its wait after 3.5.
    const struct {
        const char* what;
        int id;
        TaskStatus saved;
        int timeLeft, wait;
        const char* script;
        TaskStatus after;
        int diamondsSpent = 0;
        // Done before the script.
        void (*deed)() = nullptr;
    } cases[] = {
        {"an offer is taken when its panel is tapped", -1, TaskStatus_New, 0, 0, "wait 1\ntap taskBtnCallBack\nwait 1",
         TaskStatus_Doing},
        {"a task is complete once its count is reached", 111, TaskStatus_Doing, 100, 0, "wait 0.1", TaskStatus_Complete,
         0, [] { TaskManager::instance()->useProp(AwardType_Star); }},
        {"a task fails when its time runs out, and the wait begins", 2, TaskStatus_Doing, 2, 0, "wait 3.5",
         TaskStatus_Waiting},
        {"a task saved as failed gives way to a wait", 2, TaskStatus_Failed, 0, 0, "wait 0.1", TaskStatus_Waiting},
        {"the end of the wait brings an offer", -1, TaskStatus_Waiting, 0, 2, "wait 3", TaskStatus_New},
        {"a complete task's award is taken", 111, TaskStatus_Complete, 100, 0,
         "wait 1\ntap taskingShowAwardCallBack\nwait 0.5\ntap taskGetAwardFunc\nwait 1", TaskStatus_Waiting},
        {"a running task is exchanged for a diamond", 2, TaskStatus_Doing, 300, 0,
         "wait 1\ntap taskingShowAwardCallBack\nwait 0.5\ntap taskResetFunc\nwait 1.5", TaskStatus_Doing, 1},
        {"a wait is cut short for a diamond", -1, TaskStatus_Waiting, 0, 300,
         "wait 1\ntap totalTaskBtnCallBack\nwait 0.5\ntap taskResetFunc\nwait 1.5", TaskStatus_Doing, 1},
        {"an offer is taken at once for a diamond", -1, TaskStatus_New, 0, 0,
         "wait 10\ntap totalTaskBtnCallBack\nwait 0.5\ntap taskResetFunc\nwait 1.5", TaskStatus_Doing, 1},
    };
    enterAsVeteran();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TaskManager* tasks = TaskManager::instance();
        // Clears what the last case left, such as its progress. The case's own values must all be
        // in before readCurTask() and startBattle() take the task up.
        tasks->curTask = {};
        tasks->curTask.id = c.id;
        tasks->curTask.status = c.saved;
        tasks->curTask.timeLeft = c.timeLeft;
        tasks->setWaitTime(c.wait);
        tasks->readCurTask();
        // Taken anew for each case because the balance carries over: the three paid cases bring it
        // from 25 down to 22.
        const int diamonds = player().diamondCount;
        startBattle();
        // A deed needs the battle that has just started, and the script then gives the task time
        // to change its status.
        if (c.deed) c.deed();
        ASSERT_TRUE(play(c.script));
        EXPECT_EQ(task().status, c.after);
        EXPECT_EQ(diamonds - player().diamondCount, c.diamondsSpent);
        if (c.after == TaskStatus_Doing) {
            EXPECT_EQ(task().progress, 0) << "a new task";
        }
    }
}

TEST_F(TasksInBattle, AnOfferIsTakenOnceAndCanBeExchangedForADiamond) {
    enterAsVeteran();
    // The second tap falls on an offer that the first has already taken, so one dialog must be
    // found and not two.
    ASSERT_TRUE(play("tap taskBtnCallBack\ntap taskBtnCallBack\nuntil TaskTotalLayer\nwait 1"));
    EXPECT_EQ(findNodes("TaskTotalLayer").size(), 1u);
    EXPECT_TRUE(showsText(task().description));

    // Marks the present task. A new one starts at 0, so reading 0 after the reset shows that the
    // task was replaced and not kept.
    task().progress = -1;
    ASSERT_TRUE(play("tap taskResetFunc\nwait 1.5"));
    EXPECT_EQ(player().diamondCount, 24);
    EXPECT_EQ(std::tuple(task().status, task().progress), std::tuple(TaskStatus_Doing, 0));
    EXPECT_EQ(findNodes("taskingShowAwardCallBack").size(), 1u);
}

TEST_F(TasksInBattle, ResetSparesATaskThatWasCompletedBehindTheDialog) {
    // Task 111 has 100 seconds left, far more than the test needs, so only the prop can end it.
    enterAsVeteran("--row 0=111 --row 2=1 --row 4=100");
    ASSERT_TRUE(play("tap taskingShowAwardCallBack\nwait 0.5"));
    // Completes the task under the open dialog, so that the reset button is tapped for a task that
    // can already be claimed.
    TaskManager::instance()->useProp(AwardType_Star);
    ASSERT_TRUE(play("wait 1\ntap taskResetFunc\nwait 1"));
    // No diamond is taken, the completed task is counted, and its 5000 coins can still be claimed
    // afterwards.
    EXPECT_EQ(player().diamondCount, 25);
    EXPECT_EQ(global().tasksDone, 1);
    ASSERT_TRUE(play("tap taskingShowAwardCallBack\nwait 0.5\ntap taskGetAwardFunc"));
    EXPECT_EQ(player().goldCount, kCoins + 5000);
}

TEST_F(TasksInBattle, ResetStillDrawsATaskForATaskThatFailedBehindTheDialog) {
    enterAsVeteran("--row 0=2 --row 2=1 --row 4=100");
    ASSERT_TRUE(play("tap taskingShowAwardCallBack\nwait 0.5"));
    // Runs the time out under the open dialog. The wait that follows is short because Failed is a
    // passing state that gives way to Waiting.
    task().timeLeft = 0;
    ASSERT_TRUE(play("wait 0.1"));
    ASSERT_EQ(task().status, TaskStatus_Failed);
    // A failed task, unlike a completed one, is still exchanged: the diamond is spent, 25 to 24,
    // and a new task runs from 0.
    ASSERT_TRUE(play("tap taskResetFunc\nwait 1.5"));
    EXPECT_EQ(player().diamondCount, 24);
    EXPECT_EQ(std::tuple(task().status, task().progress), std::tuple(TaskStatus_Doing, 0));
}

TEST_F(TasksInBattle, AFailedTaskGivesWayToTheDailyTasks) {
    enterAsVeteran("--row 0=2 --row 2=1 --row 3=5 --row 4=3");
    // Of the 3 seconds saved, enterAsVeteran() has used one, hence 00:02. The 3 seconds waited
    // here outlast the rest.
    ASSERT_TRUE(play("expect text 05/60\nexpect text 00:02\nwait 3"));
    EXPECT_EQ(task().status, TaskStatus_Waiting);
    // The status changes first and the panel leaves after it, so the old panel is still there at
    // this moment. It is gone by the time the daily summary's button can be found.
    EXPECT_NE(global().topLayer->getTaskContent(), nullptr);
    ASSERT_TRUE(play("until totalTaskBtnCallBack"));
    EXPECT_EQ(global().topLayer->getTaskContent(), nullptr);
}

// The task panel slides out and goes, and then the status decides what comes; the daily-task summary only slides.
TEST_F(TasksInBattle, ASlideOutRemovesTheTaskPanelButOnlyMovesTheSummary) {
    enterAsVeteran("--row 0=111 --row 2=2 --row 4=100");
    TopLayer* hud = global().topLayer;
    ASSERT_TRUE(play("wait 0.6"));
    // The weak pointer empties when the panel is destroyed, which tells the old panel from the new
    // one that getTaskContent() answers later.
    const WeakPtr<Node> panel = hud->getTaskContent();
    ASSERT_TRUE(panel);
    TaskManager::instance()->contentNodeMoveOut(panel.get());
    ASSERT_TRUE(play("wait 0.6"));
    EXPECT_FALSE(panel);
    EXPECT_NE(hud->getTaskContent(), nullptr) << "a complete task's panel comes again";

    task() = {};
    task().status = TaskStatus_Waiting;
    // Long enough that the wait cannot end, and bring an offer in place of the summary, while the
    // test runs.
    TaskManager::instance()->setWaitTime(300);
    startBattle();
    ASSERT_TRUE(play("until totalTaskBtnCallBack\nwait 0.6"));
    // Read from global() again because startBattle() has begun a new battle; hud belongs to the
    // first.
    Node* summary = global().topLayer->getTotalTaskConten();
    // Measured once the slide in has had its time, so that the slide out is the only move between
    // the two readings.
    const float from = summary->x();
    TaskManager::instance()->contentNodeMoveOut(summary);
    ASSERT_TRUE(play("wait 1"));
    EXPECT_EQ(global().topLayer->getTotalTaskConten(), summary);
    EXPECT_FLOAT_EQ(summary->x(), from - summary->width()) << "and stays out";
}

TEST_F(TasksInBattle, TheDailySummaryTellsAClaimedTaskFromOneUnderWay) {
    // The timed task has 3 seconds left and must fail before the daily summary takes its place.
    enterAsVeteran("--row 0=2 --row 2=1 --row 3=5 --row 4=3");
    const std::vector<DailyTaskDomain*> today = DailyTaskManager::instance()->getTodayDTaskList();
    ASSERT_GE(today.size(), 2u);
    // The first task has both its goal and the claimed flag, the second is left unclaimed. Both
    // are set before the summary comes in.
    today[0]->progress = today[0]->goal;
    today[0]->claimed = 1;
    today[1]->claimed = 0;
    ASSERT_TRUE(play("wait 3\nuntil totalTaskBtnCallBack"));
    const auto shown = [&](const DailyTaskDomain* task) {
        return global().topLayer->getTotalTaskConten()->childByTag<Label>(task->id)->text();
    };
    EXPECT_EQ(shown(today[0]), today[0]->type == DailyTaskType_SignIn ? "Signed in" : "Completed");
    EXPECT_EQ(shown(today[1]),
              DailyTaskManager::getDTaskCurrent(today[1]->progress, today[1]->goal, today[1]->type, 0));
}

// The count of a running task keeps clear of its plate's rim, with the unit of Chinese and with three figures.
TEST_F(TasksInBattle, TheCountOfARunningTaskStaysOnItsPlate) {
    // The face of "task_bg.png" ends 5 points inside it; the count keeps 9 more.
    constexpr float kClearOfRim = 5 + 9;
    const struct { int id, progress; } running[] = {{7, 0}, {34, 100}, {110, 0}, {111, 0}};
    enterAsVeteran();
    for (const char* language : {"english", "chinese"}) {
        // Set before the task is read and the battle built, so that the count is worded in this
        // language.
        player().appDomain.setLanguage(language);
        for (const auto& [id, progress] : running) {
            task() = {};
            task().id = id;
            task().status = TaskStatus_Doing;
            task().progress = progress;
            task().timeLeft = 100;
            TaskManager::instance()->readCurTask();
            startBattle();
            ASSERT_TRUE(play("wait 0.6"));
            const Node* plate = global().topLayer->getTaskContent()->childByTag(101);
            const auto* count = plate->childByTag<Label>(100);
            SCOPED_TRACE(count->text());
            // x() is the label's middle, so half the width is added to reach its right edge. On a
            // plate 200 points wide, that edge could lie at 186 at most.
            EXPECT_LE(count->x() + count->width() / 2, plate->width() - kClearOfRim);
        }
    }
}

// Four seconds into a wave the world fight is offered, whatever dialog is open. The dialog drawn in front is the one
// that a tap closes, then the one behind it.
TEST_F(TasksInBattle, TheWorldFightsInvitationOverTheTaskDialogIsInFrontInBothWays) {
    enterAsVeteran("--row 0=2 --row 2=1 --row 4=100");
    ASSERT_TRUE(play("tap taskingShowAwardCallBack\nuntil TaskTotalLayer\nwait 1"));
    battle()->waveTimer = 299.9f;
    TopLayer* hud = global().topLayer;
    // The 5 seconds cover the four after which the invitation comes.
    ASSERT_TRUE(within(5, [&] { return hud->childByTag(kTagPrompt) != nullptr; }));
    driver->wait(1);

    // Later children are drawn in front, so the search runs backwards and stops at the first
    // visible dialog. Other nodes and hidden dialogs are passed over; null means that none is
    // open.
    const auto frontDialog = [&]() -> DialogLayer* {
        const auto& drawn = hud->children();
        for (auto child = drawn.rbegin(); child != drawn.rend(); ++child) {
            if (auto* dialog = dynamic_cast<DialogLayer*>(child->get()); dialog && dialog->isVisible()) return dialog;
        }
        return nullptr;
    };
    // Both dialogs name their close button alike. Climbing from each button through its parents
    // finds the one that belongs to the given dialog, or null if it has none.
    const auto closeOf = [](const Node* dialog) -> Node* {
        for (Node* button : findNodes("btn_closeCallBack")) {
            for (const Node* above = button; above; above = above->parent()) {
                if (above == dialog) return button;
            }
        }
        return nullptr;
    };
    EXPECT_EQ(frontDialog(), hud->childByTag(kTagPrompt)) << "the newer one";
    for (const char* expected : {"TipLayer", "TaskTotalLayer"}) {
        SCOPED_TRACE(expected);
        // Held weakly, so that the check after the tap can see whether this very dialog was
        // destroyed.
        const WeakPtr<DialogLayer> front = frontDialog();
        ASSERT_TRUE(front);
        EXPECT_THAT(findNodes(expected), testing::Contains(front.get()));
        Node* close = closeOf(front);
        ASSERT_TRUE(close);
        driver->tap(close);
        driver->wait(0.2);
        EXPECT_FALSE(front) << "the dialog in front closes";
    }
    EXPECT_EQ(frontDialog(), nullptr);
}

// A claim rebuilds the list of daily tasks. A dialog that then opens over it takes the taps on the claims left.
TEST_F(TasksInBattle, ADialogOverTheDailyTasksTakesTheTapsOnTheirClaims) {
    enterAsVeteran("--row 0=2 --row 2=1 --row 4=100");
    DailyTaskManager* daily = DailyTaskManager::instance();
    // The goals are reached before setTodayDTaskDisplayType() is called, so that the list has
    // claims to offer.
    for (DailyTaskDomain* task : daily->getTodayDTaskList()) task->progress = task->goal;
    daily->setTodayDTaskDisplayType();
    ASSERT_TRUE(play("tap taskingShowAwardCallBack\nuntil TaskTotalLayer\nwait 1\ntap btn_dailyTask\nwait 0.5"));
    // One claim is taken next, and at least one must be left for the dialog to cover.
    ASSERT_GE(findNodes("mf_getAwardedCallBack").size(), 2u);
    ASSERT_TRUE(play("tap mf_getAwardedCallBack\nwait 0.5"));
    // Searched for again because the claim rebuilt the list; buttons found before it may be gone.
    const std::vector<Node*> claims = findNodes("mf_getAwardedCallBack");
    ASSERT_FALSE(claims.empty());
    // Kept as a point, because the later tap must go to this place on the screen and meet whatever
    // lies in front there.
    const Point hidden = centerOf(claims.front());

    global().topLayer->addChild(TipLayer::createLayer(TIP_TYPE_MESSAGE, true, 0, "over the tasks"), TipLayer::kZ);
    ASSERT_TRUE(play("wait 0.5"));
    // Read after the first claim, so that its award is not mistaken for one taken through the
    // dialog.
    const long coins = player().goldCount;
    const int diamonds = player().diamondCount;
    driver->tap(hidden);
    ASSERT_TRUE(play("wait 0.5"));
    EXPECT_EQ(findNodes("mf_getAwardedCallBack").size(), claims.size()) << "nothing claimed";
    EXPECT_EQ(player().goldCount, coins);
    EXPECT_EQ(player().diamondCount, diamonds);
}

// With the daily tasks off, a tap on the running task opens a plain TipLayer. With both flags on,
// the task can be completed at once for 20 diamonds, 25 down to 5. That pays 4500 coins but does
// not count among the tasks done.
TEST_F(TasksInBattle, OtherEditionsCompleteAtOnceOrUseThePlainDialog) {
    enterAsVeteran("--row 0=2 --row 2=1 --row 4=100");
    global().dailyTaskOn = false;
    ASSERT_TRUE(play("tap taskingShowAwardCallBack\nuntil TipLayer\nwait 1\ntap btn_closeCallBack\nwait 1"));
    global().dailyTaskOn = global().taskPageFlag = true;
    ASSERT_TRUE(play("tap taskingShowAwardCallBack\nwait 0.5\ntap taskCompleteImmed"));
    EXPECT_EQ(player().diamondCount, 5);
    EXPECT_EQ(player().goldCount, kCoins + 4500);
    EXPECT_EQ(global().tasksDone, 0);
}

TEST_F(TasksInBattle, ANoviceTaskThatIsMetAtOnceShowsSoAndPulsesOnce) {
    enter("--row 301=5 --row 524=1 --row 538=1 --row 6=2 --row 8=2 --row 10=9");
    TaskRookieManager::instance()->endTask();
    // Gives the single pulse time to end. A repeating one would still be counted as an action of
    // the label.
    ASSERT_TRUE(play("wait 3"));
    const auto* label = global().topLayer->getTaskRookieContent()->childByTag<Label>(204);
    EXPECT_EQ(label->text(), "Task Complete");
    EXPECT_EQ(label->actionCount(), 0);
}

TEST_F(TasksInBattle, ANewNoviceTaskDoesNotCoverTheNextDayPanel) {
    enter("--row 524=1 --row 6=2 --row 8=1 --row 10=3000");
    const TopLayer* hud = global().topLayer;
    // The two panels take turns, so the next day's must be showing before a new novice task is
    // brought in.
    ASSERT_TRUE(within(20, [hud] { return hud->getMorrowContent()->isVisible(); }));
    TaskRookieManager::instance()->endTask();
    const auto bothShow = [hud] {
        return hud->getMorrowContent()->isVisible() && hud->getTaskRookieContent()->isVisible();
    };
    EXPECT_FALSE(bothShow());
    EXPECT_TRUE(within(20, [hud] { return hud->getMorrowContent()->isVisible(); })) << "it gets its turn again";
}

// The order of the hours matters. At 49 hours a task not yet found claimable is gone and marked
// done; after one look at 12 hours it stays complete, even at 49.
TEST_F(TasksInBattle, TheNextDayTaskFollowsTheServersHours) {
    enter("--row 523=1");
    const std::int64_t accepted = player().rookieAcceptTime;
    const auto statusAfter = [&](std::int64_t hours) -> std::optional<TaskStatus> {
        // Hours become milliseconds: 11 hours are 39,600,000 after the acceptance. The battle must
        // start afterwards, to judge the task by the new time.
        player().serverTime = accepted + hours * 3'600'000;
        startBattle();
        // A missing panel answers nullopt, which keeps it apart from a panel whose task has the
        // status None.
        if (!global().topLayer->getMorrowContent()) return std::nullopt;
        return TaskRookieManager::instance()->morrowTask.status;
    };
    EXPECT_EQ(statusAfter(11), TaskStatus_None) << "the panel waits for the next day";
    ASSERT_TRUE(play("wait 1\ntap nextDayPanel\nwait 0.5"));
    EXPECT_TRUE(findNodes("TipLayer").empty()) << "and a tap on it opens nothing";
    EXPECT_FALSE(driver->row(DB_ID_ROOKIE_MORROW_STATUS));
    EXPECT_EQ(statusAfter(49), std::nullopt);
    // Checks the mark and clears it in one step, as the battles that follow need the task open
    // again.
    EXPECT_EQ(std::exchange(global().rookieMorrowDone, 0), 1);
    EXPECT_EQ(statusAfter(12), TaskStatus_Complete);
    EXPECT_EQ(statusAfter(49), TaskStatus_Complete) << "once found claimable, it stays so";
    EXPECT_TRUE(showsText("Receive"));
}

}  // namespace
}  // namespace tide7
