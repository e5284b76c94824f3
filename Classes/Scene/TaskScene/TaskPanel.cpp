/*
 * Draws the timed task on the HUD and moves it: getSimpleDesc builds a panel from `curTask`, the
 * update methods rewrite its labels, and popTaskTip opens the dialog. contentNodeMoveOut joins the
 * drawing to the steps, since the end of a panel's slide calls addTaskFunc, and a missing panel
 * calls it at once. Panels are replaced and not altered when the status changes, so `curTask` has
 * to be up to date before showPanel.
 */
#include "Scene/GameScene/TopLayer.h"
#include "Scene/SettingScene/SettingLayer.h"
#include "Scene/TaskScene/TaskManager.h"
#include "Scene/TaskScene/TaskTotalLayer.h"
#include "Scene/TaskScene/TaskWidgets.h"
#include "Scene/TipScene/TipLayer.h"
#include "engine/core/Log.h"
#include "util/GameTools.h"
#include "util/Global.h"

// The timed task's panel on the HUD, its slides, and the dialog behind it. It shows what the task's steps have
// reached, and decides none of them.
namespace tide7 {
namespace {

constexpr Size kPanelSize{190, 50};
constexpr int kTagTimeLabel = 99;
constexpr int kTagProgressLabel = 100;
// Set on the background of a running task only; panelLabel goes through it to reach the two
// labels.
constexpr int kTagBackground = 101;
constexpr float kLabelSize = 23;
constexpr float kSlideSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.6f;
constexpr float kFailureSeconds = 6;
// The plate's face lies this far inside "task_bg.png"; the count keeps clear of its rim, with a unit or three figures.
constexpr float kPlateRim = 5;
constexpr float kCountMargin = 10;

Node* hudPanel() {
    return global().topLayer ? global().topLayer->getTaskContent() : nullptr;
}

// Goes from the panel to its background and on to the label, and gives null as soon as one of them
// is absent. Callers have to expect that, for example while an offer or a result is on show.
Label* panelLabel(int tag) {
    const Node* panel = hudPanel();
    const Node* background = panel ? panel->childByTag(kTagBackground) : nullptr;
    return background ? background->childByTag<Label>(tag) : nullptr;
}

Placed<Sprite> addBackground(Node* panel) {
    return panel->add(art::kTasks.sprite("task_bg.png")).anchor(0, 0.5f).at(0, kPanelSize.height / 2);
}

Placed<Sprite> addLight(Node* background) {
    return background->add(art::kTasks.sprite("task_light.png")).centered().opacity(0);
}

void addBlinkingWord(Node* background, std::string_view word) {
    addLight(background).run(forever(fadeOut(kBlinkSeconds), fadeIn(kBlinkSeconds)));
    background->add(art::kTasks.localised().sprite(word)).centered();
}

void fillRunningPanel(Node* background, const TaskDomain& task) {
    const auto [width, height] = background->size();
    // The light pulses six times in 7.2 seconds and then rests for 10, so it draws the eye now and
    // then.
    addLight(background).run(forever(repeat(6, sequence(fadeIn(kBlinkSeconds), fadeOut(kBlinkSeconds))), delay(10)));
    background->add(Sprite::createWithFrameName(task.image)).at(width / 3 - 10, height * 2 / 3);
    const std::string progress = TaskManager::getFishNumStr(task.progress, task.required, task.kind);
    const Point countAt{10 + width * 2 / 3, height * 2 / 3};
    // Twice the distance from the count's middle to the right margin, as the text spreads to both
    // sides. On a plate 190 wide the middle is at 136.7 and the margin at 175, which leaves a room
    // of 76.7.
    const float room = 2 * (width - kPlateRim - kCountMargin - countAt.x);
    background->add(outlinedLabel(progress, kLabelSize, kWhite, room)).at(countAt).tag(kTagProgressLabel);
    Label* clock = background->add(outlinedLabel(GameTools::IntToHMS(task.timeLeft, 2), kLabelSize))
                       .at(width / 2, height * 0.3030303f)
                       .tag(kTagTimeLabel);
    // showTimeLeft serves the later seconds; a panel built when time is already short starts its
    // flashing here.
    if (task.timeLeft <= kHurrySeconds) flashTaskTime(clock);
}

}  // namespace

Node* TaskManager::getSimpleDesc() {
    Node* panel = Node::create(kPanelSize);
    const MenuCallback showTip = calls<&TaskManager::taskingShowAwardCallBack>(this);
    switch (curTask.status) {
        case TaskStatus_New: {
            // The tap only starts the slide. The status stays New until its end, where addTaskFunc
            // reads it.
            MenuItem* offer = art::kTasks.button("task_bg.png", calls<&TaskManager::taskBtnCallBack>(this));
            addButton(panel, offer).anchor(0, 0.5f).at(0, kPanelSize.height / 2).tag(TaskStatus_New);
            addBlinkingWord(offer, "word_new.png");
            break;
        }
        case TaskStatus_Doing: {
            Node* background = addBackground(panel).tag(kTagBackground);
            // taskingShowAwardCallBack turns this tag back into a TaskStatus, so the dialog
            // follows the panel that was tapped.
            coverWithButton(background, showTip).tag(TaskStatus_Doing);
            fillRunningPanel(background, curTask);
            break;
        }
        case TaskStatus_Complete: {
            Node* background = addBackground(panel);
            coverWithButton(background, showTip).tag(TaskStatus_Complete);
            addBlinkingWord(background, "word_success.png");
            break;
        }
        case TaskStatus_Failed:
            addBlinkingWord(addBackground(panel), "word_fail.png");
            // The failed panel has no button and leaves by itself. Its slide ends in addTaskFunc
            // like that of the others.
            panel->run(delay(kFailureSeconds), [this](Node* self) { contentNodeMoveOut(self); });
            break;
        default: break;
    }
    return panel;
}

// The count has at least two digits a side, such as "05/20". In Chinese the kind decides the unit:
// seconds for firing, a measure word for fish, and times for props, feeding and the lottery; other
// kinds get none.
std::string TaskManager::getFishNumStr(int progress, int required, TaskType kind) {
    std::string count = format("%02d/%02d", progress, required);
    if (!isChinese()) return count;
    switch (kind) {
        case TaskType_KeepFire: return count + "秒";
        case TaskType_CatchFish: return count + "条";
        case TaskType_UseProp:
        case TaskType_FeedPet:
        case TaskType_UseLottery: return count + "次";
        default: return count;
    }
}

void TaskManager::updateCurFishNumView() const {
    if (Label* label = panelLabel(kTagProgressLabel)) {
        label->setText(getFishNumStr(curTask.progress, curTask.required, curTask.kind));
    }
}

void TaskManager::updateTimeView() const {
    showTimeLeft(panelLabel(kTagTimeLabel), curTask.timeLeft, 2);
}

void TaskManager::showPanel() {
    if (global().topLayer) global().topLayer->addTaskContent(getSimpleDesc(), false);
}

// Null also in an edition without daily tasks.
Node* TaskManager::hudSummary() {
    return global().dailyTaskOn && global().topLayer ? global().topLayer->getTotalTaskConten() : nullptr;
}

// Needs a HUD, which a summary from hudSummary implies. The summary ends just outside the left
// edge, at x = minus its width, and at the height of the task row, ready to come in from there.
void TaskManager::parkSummary(Node* summary) {
    summary->run(moveTo(kSlideSeconds, {-summary->width(), global().topLayer->getTaskContentNeedPosY()}));
}

void TaskManager::contentNodeMoveOut(Node* node) {
    if (!node) return addTaskFunc();
    const Point target = node->position() - Point(node->width(), 0);
    // Ends whatever still moves the node, including the failed panel's delay, which would
    // otherwise start a second slide.
    node->stopAllActions();
    // The summary stays a child of the HUD, and its slide must not set off the task's next step.
    if (node == hudSummary()) {
        node->run(moveTo(kSlideSeconds, target));
        return;
    }
    node->run(moveTo(kSlideSeconds, target), [this](Node* panel) {
        // Removal comes first, since addTaskFunc may add the next panel straight away.
        removeSelfFunc(panel);
        addTaskFunc();
    });
}

void TaskManager::removeSelfFunc(Node* node) {
    node->removeFromParent();
}

void TaskManager::taskBtnCallBack(MenuItem* sender) {
    // Switching the menu off keeps further taps from restarting the slide. The sender is null when
    // a status change makes the call.
    if (auto* menu = dynamic_cast<Menu*>(sender ? sender->parent() : nullptr)) menu->setEnabled(false);
    if (Node* summary = hudSummary()) summary->stopAllActions();
    contentNodeMoveOut(hudPanel());
}

void TaskManager::taskingShowAwardCallBack(MenuItem* sender) {
    // The status comes from the tapped button and not from `curTask`; the held task is still
    // needed for the award.
    if (sender && curTask.isHeld()) popTaskTip(static_cast<TaskStatus>(sender->tag()));
}

void TaskManager::totalTaskBtnCallBack() {
    logInfo("当前任务状态：%d", curTask.status);
    popTaskTip(curTask.status);
}

void TaskManager::popTaskTip(TaskStatus status) {
    TopLayer* hud = global().topLayer;
    if (status == TaskStatus_None || !hud) return;
    logInfo("当前任务ID:%d", curTask.id);
    if (hud->childByTag(kTagSettingDialog)) SettingLayer::lendPriorityToTaskTip();
    // An empty state means that the status has no dialog in this edition, and nothing opens.
    const std::string state = tipState(status, curTask.awardType, global().dailyTaskOn);
    if (state.empty()) return;

    const int code = awardCode(curTask.awardType, curTask.awardCount);
    if (!global().dailyTaskOn) {
        hud->addChild(TipLayer::createLayer(TIP_TYPE_TASK, true, code, state), TipLayer::kZ);
    } else if (auto* dialog = LayoutBuilderUtil::createLayer<TaskTotalLayer>(LAYOUT_ID_TASK_TOTAL)) {
        hud->addChild(dialog);
        // Filled only once the dialog is a child of the HUD.
        dialog->initNormalTaskPage(code, state);
    }
}

}  // namespace tide7
