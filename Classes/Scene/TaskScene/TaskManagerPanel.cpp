/*
 * Builds the HUD panel for the timed task's status, keeps its count and clock up to date, slides
 * it out and opens the dialog behind it. getSimpleDesc makes a fresh panel for each status, and
 * the labels of a running one are found again by tag, so no pointers to them are kept. A tap on an
 * offer or a status change leads to taskBtnCallBack, then contentNodeMoveOut, and at the end of
 * the slide addTaskFunc takes the next step. The HUD is reached through `global().topLayer`, which
 * may be null.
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

// The timed task's panel on the HUD, and the dialog behind it.
namespace tide7 {
namespace {

constexpr Size kPanelSize{190, 50};
constexpr int kTagTimeLabel = 99;
constexpr int kTagProgressLabel = 100;
constexpr int kTagBackground = 101;
constexpr float kLabelSize = 23;
constexpr float kSlideSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.6f;
constexpr float kFailureSeconds = 6;

Node* hudPanel() {
    return global().topLayer ? global().topLayer->getTaskContent() : nullptr;
}

// Null also in an edition without daily tasks.
Node* hudSummary() {
    return global().dailyTaskOn && global().topLayer ? global().topLayer->getTotalTaskConten() : nullptr;
}

// Only the panel of a running task tags its background, so with any other panel, or none, the
// result is null and a late update finds nothing to write to.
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
    // Six pulses of 0.6 seconds in and 0.6 out take 7.2 seconds; with the rest of 10 the light
    // repeats every 17.2 seconds.
    addLight(background).run(forever(repeat(6, sequence(fadeIn(kBlinkSeconds), fadeOut(kBlinkSeconds))), delay(10)));
    background->add(Sprite::createWithFrameName(task.image)).at(width / 3 - 10, height * 2 / 3);
    const std::string progress = TaskManager::getFishNumStr(task.progress, task.required, task.kind);
    // The last argument follows the background's width: at 190 it is 83.6, with the count placed
    // at x = 136.7.
    background->add(outlinedLabel(progress, kLabelSize, kWhite, width * 0.44f))
        .at(10 + width * 2 / 3, height * 2 / 3)
        .tag(kTagProgressLabel);
    Label* clock = background->add(outlinedLabel(GameTools::IntToHMS(task.timeLeft, 2), kLabelSize))
                       .at(width / 2, height * 0.3030303f)
                       .tag(kTagTimeLabel);
    // A restored task can have little time left when its panel is built, so the flashing has to be
    // able to start here.
    if (task.timeLeft <= kHurrySeconds) flashTaskTime(clock);
}

// Empty for a status that has no dialog.
std::string tipStateOf(TaskStatus status, AwardType award) {
    switch (status) {
        case TaskStatus_New:
        // The comparison covers a run of AwardType values and so depends on their order in the
        // enum. An offer and a running task share their dialog.
        case TaskStatus_Doing: return award >= AwardType_Prop8 && award <= AwardType_SeaHorse ? "ingProp" : "ingNoProp";
        case TaskStatus_Complete: return "complete";
        case TaskStatus_Waiting: return global().dailyTaskOn ? "waiting" : "";
        default: return "";
    }
}

}  // namespace

Node* TaskManager::getSimpleDesc() {
    Node* panel = Node::create(kPanelSize);
    const MenuCallback showTip = calls<&TaskManager::taskingShowAwardCallBack>(this);
    switch (curTask.status) {
        case TaskStatus_New: {
            // A tap does not take the task itself. It slides the panel out, and addTaskFunc takes
            // the task when the slide is over, while the status is still New.
            MenuItem* offer = art::kTasks.button("task_bg.png", calls<&TaskManager::taskBtnCallBack>(this));
            addButton(panel, offer).anchor(0, 0.5f).at(0, kPanelSize.height / 2).tag(TaskStatus_New);
            addBlinkingWord(offer, "word_new.png");
            break;
        }
        case TaskStatus_Doing: {
            Node* background = addBackground(panel).tag(kTagBackground);
            // The button's tag holds the status that taskingShowAwardCallBack reads back, so it
            // has to match the case it stands in.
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
            // addTaskFunc sets Waiting right after it shows this panel. When the panel leaves six
            // seconds later, the step that follows is therefore the one for Waiting, which brings
            // the summary in.
            panel->run(delay(kFailureSeconds), [this](Node* self) { contentNodeMoveOut(self); });
            break;
        default: break;
    }
    return panel;
}

// Pads both numbers to two digits and adds a unit in Chinese only: 3 of 10 fish give "03/10条"
// there and "03/10" elsewhere. Larger numbers are not cut, so 120 stays "120".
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

void TaskManager::showOffer() {
    if (Node* summary = hudSummary()) contentNodeMoveOut(summary);
    showPanel();
    if (global().dailyTaskOn && global().topLayer) global().topLayer->appearAltemately();
}

void TaskManager::contentNodeMoveOut(Node* node) {
    if (!node) return addTaskFunc();
    // Drops a slide already under way and the failed panel's pending delay, so that addTaskFunc
    // does not run twice for one panel.
    node->stopAllActions();
    // The way is the node's own width: from x = 0 a panel 190 wide ends at -190.
    Action* slide = moveTo(kSlideSeconds, node->position() - Point(node->width(), 0));
    if (node == hudSummary()) {
        node->run(slide);
    } else {
        // The old panel is removed before addTaskFunc, which may put a new one in its place.
        node->run(slide, removeSelf(), [this] { addTaskFunc(); });
    }
}

void TaskManager::addTaskFunc() {
    TopLayer* hud = global().topLayer;
    if (!hud) return;
    switch (curTask.status) {
        case TaskStatus_New:
            // The order matters: showPanel draws what acceptTask has just put into `curTask`, and
            // popTaskTip takes the award from there.
            acceptTask(TaskSpecialType_Normal);
            showPanel();
            if (Node* summary = hudSummary()) {
                summary->run(moveTo(kSlideSeconds, {-summary->width(), hud->getTaskContentNeedPosY()}));
            }
            popTaskTip(TaskStatus_New);
            break;
        case TaskStatus_Complete: showPanel(); break;
        case TaskStatus_Failed:
            showPanel();
            // Set only after the panel is built, because getSimpleDesc has nothing to draw for
            // Waiting.
            changeTaskStatus(TaskStatus_Waiting);
            break;
        case TaskStatus_Waiting:
            if (global().dailyTaskOn) hud->totalTaskMoveIn();
            break;
        default: break;
    }
}

void TaskManager::taskBtnCallBack(MenuItem* sender) {
    // A tapped menu is switched off, so a second tap during the slide cannot start it again. Calls
    // from code pass no sender and skip this.
    if (auto* menu = dynamic_cast<Menu*>(sender ? sender->parent() : nullptr)) menu->setEnabled(false);
    if (Node* summary = hudSummary()) summary->stopAllActions();
    contentNodeMoveOut(hudPanel());
}

void TaskManager::taskingShowAwardCallBack(MenuItem* sender) {
    // Without a held task there is no award to show, so the tap does nothing.
    if (sender && curTask.isHeld()) popTaskTip(static_cast<TaskStatus>(sender->tag()));
}

void TaskManager::totalTaskBtnCallBack() {
    logInfo("当前任务状态：%d", curTask.status);
    // Unlike a tap on the panel, this needs no held task, so it can open the dialog during a wait.
    popTaskTip(curTask.status);
}

void TaskManager::popTaskTip(TaskStatus status) {
    TopLayer* hud = global().topLayer;
    if (status == TaskStatus_None || !hud) return;
    logInfo("当前任务ID:%d", curTask.id);
    // The settings give the priority back when they close.
    if (hud->childByTag(kTagSettingDialog) && !std::exchange(global().activeCodeShown, true)) {
        // std::exchange sets the flag and returns its old value, so the shift is added once,
        // however many tips open while the flag stays set.
        DialogLayer::touchProperty += SettingLayer::kTaskTipPriorityShift;
    }
    const std::string state = tipStateOf(status, curTask.awardType);
    if (state.empty()) return;

    const int code = awardCode(curTask.awardType, curTask.awardCount);
    // The edition decides the dialog: a plain tip without daily tasks, otherwise the normal task's
    // page in the dialog for all tasks. That one is filled after it has been added to the HUD.
    if (!global().dailyTaskOn) {
        hud->addChild(TipLayer::createLayer(TIP_TYPE_TASK, true, code, state), TipLayer::kZ);
    } else if (auto* dialog = LayoutBuilderUtil::createLayer<TaskTotalLayer>(LAYOUT_ID_TASK_TOTAL)) {
        hud->addChild(dialog);
        dialog->initNormalTaskPage(code, state);
    }
}

}  // namespace tide7
