/*
 * Places the task panels of the battle HUD and moves them. The current task and the daily summary
 * slide in from the left edge on one row, while the rookie and next-day panels share a spot under
 * the gift buttons and take turns by folding. The panels are found by their tags in my_NodeDown,
 * so the getters return null until a panel has been added. runTeachStep carries out the tutorial
 * steps that touch the HUD.
 */
#include "Scene/GameScene/HudParts.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/TaskScene/DailyTaskManager.h"
#include "Scene/TaskScene/TaskManager.h"
#include "Scene/TaskScene/TaskRookieManager.h"
#include "engine/core/Log.h"
#include "engine/render/NineSlice.h"
#include "util/DBTools.h"
#include "util/TeachHelper.h"

namespace tide7 {

using namespace hud;

namespace {

// In the down node.
constexpr int kTagTask = 102;
constexpr int kTagRookie = 203;
constexpr int kTagMorrow = 205;
constexpr int kTagSummary = 500;

constexpr float kSlideSeconds = 0.5f;

Action* slideBy(float distance) {
    return moveBy(kSlideSeconds, {distance, 0});
}

// Just beyond the left edge.
Node* parkInTaskRow(const TopLayer& hud, Node* panel, int tag) {
    return fitted(hud.my_NodeDown->add(panel))
        .tag(tag)
        .anchor(0, 0.5f)
        .at(-panel->width(), hud.getTaskContentNeedPosY());
}

void addNovicePanel(const TopLayer& hud, Node* panel, int tag) {
    fitted(hud.my_NodeDown->add(panel)).tag(tag).anchor(0.5f, 0.5f).at(hud.getTaskRookieNeedPos()).run(bounce());
}

Placed<Node> unfolded(Node* panel) {
    return fitted(place(panel).scale(1));
}

// One panel folds flat after `wait` seconds, and the other unfolds in its place.
void flipOver(Node* leaving, Node* coming, float wait) {
    constexpr float kFoldSeconds = 0.4f;
    constexpr float kFlat = 0.1f;
    // Unfolding first makes the scales read below those of the full-size panel, even if an earlier
    // flip left it flat.
    unfolded(leaving);
    const float scaleX = leaving->scaleX();
    const float scaleY = leaving->scaleY();
    leaving->run(delay(wait), scaleTo(kFoldSeconds, scaleX, kFlat), hide());
    coming->setScaleY(kFlat);
    // With a wait of 4.6, the old panel folds from 4.6 to 5.0 s, and the new one then appears and
    // is open at 5.4 s. It stays hidden until the first has gone.
    coming->run(delay(wait + kFoldSeconds), show(), scaleTo(kFoldSeconds, scaleX, scaleY));
}

}  // namespace

Node* TopLayer::getTaskContent() const {
    return my_NodeDown->childByTag(kTagTask);
}

Node* TopLayer::getTotalTaskConten() const {
    return my_NodeDown->childByTag(kTagSummary);
}

Node* TopLayer::getTaskRookieContent() const {
    return my_NodeDown->childByTag(kTagRookie);
}

Node* TopLayer::getMorrowContent() const {
    return my_NodeDown->childByTag(kTagMorrow);
}

// headNode and my_NodeDown have different origins, so the point goes through world coordinates.
float TopLayer::getTaskContentNeedPosY() const {
    return my_NodeDown->toLocal(headNode->toWorld({0, -35})).y;
}

// Under the column of gift buttons.
Point TopLayer::getTaskRookieNeedPos() const {
    const float panel = TaskRookieManager::instance()->getTaskView()->height();
    // The panel is anchored at its centre, so half its height plus 20 leaves a gap of 20 under the
    // button. For a panel 100 high the drop is 70.
    const float drop = rookieBelowYimao ? yangYearItem->height() + panel : panel / 2 + 20;
    const float y = btn_Gift->y() - btn_Gift->height() / 2 - drop;
    return my_NodeDown->toLocal(cameraNode->toWorld({btn_Gift->x(), y}));
}

void TopLayer::openTaskSys() {
    TaskManager* tasks = TaskManager::instance();
    logInfo("刚进游戏任务状态：%d", tasks->curTask.status);
    tasks->openInBattle(*this);
}

void TopLayer::addTaskContent(Node* panel, bool summary) {
    parkInTaskRow(*this, panel, summary ? kTagSummary : kTagTask);
    // Parking has already set the row's height, so the slide keeps that y and changes just x,
    // ending at the edge.
    panel->run(moveTo(kSlideSeconds, {0, panel->y()}));
    showHint(Hint::Task, panel, {panel->width() - 20, panel->height() / 2});
}

Node* TopLayer::createTotalTaskNode() {
    const auto board = [](const char* file, Size size) {
        return place(NineSlice::create(art::kTasks.path(file))).size(size);
    };
    Node* summary = Node::create({200, 110});
    const MenuCallback open{"totalTaskBtnCallBack", [] { TaskManager::instance()->totalTaskBtnCallBack(); }};
    MenuItem* item =
        addButton(summary, MenuItem::create(board("dailyTask_bg.png", {180, 110}), open)).anchor(0, 0.5f).at(15, 55);

    // Rows go upwards from the bottom, 27 apart: 13, 40, 67.
    float y = 13;
    for (const DailyTaskDomain* task : DailyTaskManager::instance()->getTodayDTaskList()) {
        item->add(DailyTaskManager::getDTaskImagePath(task)).scale(0.85f).anchor(0.5f, 0.5f).at(50, y);
        const std::string progress =
            DailyTaskManager::getDTaskCurrent(task->progress, task->goal, task->type, task->claimed);
        // The label carries the task's id as its tag, so it can be found again by task.
        summary->add(plainLabel(progress, 15)).at(25 + item->width() * 2 / 3, y).tag(task->id);
        y += 27;
    }
    dailyTaskLight = item->add(board("dailyTask_light.png", {184, 114}).get())
                         .centered()
                         .opacity(0)
                         .hidden()
                         .run(forever(fadeOut(0.6f), fadeIn(0.6f)));
    return summary;
}

void TopLayer::totalTaskMoveIn() {
    if (Node* summary = getTotalTaskConten()) {
        // An existing summary is taken to be parked at minus its width, so sliding by that width
        // brings it to the edge.
        summary->run(slideBy(summary->width()));
    } else {
        addTaskContent(createTotalTaskNode(), true);
    }
}

void TopLayer::appearAltemately() {
    constexpr int kZSummary = 10;
    Node* task = getTaskContent();
    if (!task) return;
    Node* summary = getTotalTaskConten();
    if (!summary) summary = parkInTaskRow(*this, place(createTotalTaskNode()).z(kZSummary), kTagSummary);

    const float taskWay = task->width() + 20;
    // Both loops last 18 s and so stay in step. The task leaves at 8 s and the summary enters at 9
    // s; at 17.5 s the summary leaves while the task returns. Changing a delay in one loop needs
    // the same total in the other.
    task->run(forever(delay(8), slideBy(-taskWay), delay(9), slideBy(taskWay)));
    summary->run(forever(delay(9), slideBy(summary->width()), delay(8), slideBy(-summary->width())));
}

void TopLayer::addTaskRookieContent(Node* panel) {
    addNovicePanel(*this, panel, kTagRookie);
    // The two share one place, and the next-day panel may be having its turn.
    if (Node* morrow = getMorrowContent()) {
        morrow->stopAllActions();
        morrow->setVisible(false);
    }
}

void TopLayer::addMorrowContent(Node* panel) {
    addNovicePanel(*this, panel, kTagMorrow);
    // Without a rookie panel there is nothing to take turns with, so the new panel stays visible
    // and no timer is started.
    if (!getTaskRookieContent()) return;
    panel->setVisible(false);
    schedule(&TopLayer::morrowOrRookie, 10);
}

// Runs every 10 s. A flip from rookie to next-day waits 4.6 s and the flip back starts at once, so
// in a 20 s cycle the next-day panel is open for about 5 s and the rookie panel for about 14 s.
void TopLayer::morrowOrRookie() {
    Node* rookie = getTaskRookieContent();
    Node* morrow = getMorrowContent();
    if (!rookie || !morrow) {
        // The survivor may have been hidden or folded for its turn, so it is restored before the
        // timer stops.
        unfolded(rookie ? rookie : morrow).visible(true);
        unschedule(&TopLayer::morrowOrRookie);
    } else if (rookie->isVisible()) {
        if (!global().rookieMorrowDone) flipOver(rookie, morrow, 4.6f);
    } else if (!global().rookieDone) {
        flipOver(morrow, rookie, 0);
    }
}

void TopLayer::runTeachStep(int step) {
    TeachHelper* teach = TeachHelper::instance();
    TaskManager* tasks = TaskManager::instance();
    switch (step) {
        // Starts the timer that tickTutorial counts; the step is finished there.
        case teachStep_Timing: teach->setIsTiming(true); break;
        case teachStep_Reward:
            GameMusic::playEffect(MUSIC_EFT_ID_TIP);
            ItemGetTipNode::popUp(this, ITEMGET_TIP_TYPE_STAR, 1);
            teach->finishCurrentStep();
            break;
        case teachStep_FirstTask:
            // The task is accepted before its description is asked for, so that the panel can show
            // it.
            tasks->acceptTask(TaskSpecialType_Teach);
            addTaskContent(tasks->getSimpleDesc(), false);
            tasks->popTaskTip(TaskStatus_New);
            teach->finishCurrentStep();
            teach->setIsFinishTeach(1);
            DBTools::saveToDB(DB_ID_TEACH_FINISHED, 1);
            break;
        default: break;
    }
}

}  // namespace tide7
