/*
 * Builds the two pages of the tasks dialog and switches between them by visibility. The layout's
 * nodes and callbacks are bound first, then the loaded layout gets its pages, and only after that
 * can the timed page be filled, since its content goes into a node made at loading. The daily page
 * is replaced as a whole after a claim. Timers keep the balances and the countdown current.
 */
#include "Scene/TaskScene/TaskTotalLayer.h"

#include "Interface.h"
#include "Scene/TaskScene/DailyTaskList.h"
#include "Scene/TaskScene/DailyTaskManager.h"
#include "Scene/TaskScene/TaskCard.h"
#include "Scene/TaskScene/TaskManager.h"
#include "Scene/TaskScene/TaskWidgets.h"
#include "Scene/TipScene/TipLayer.h"
#include "Scene/TipScene/TipWidgets.h"
#include "engine/ui/ScrollView.h"
#include "util/GameTools.h"
#include "util/Global.h"

namespace tide7 {
namespace {

constexpr Pictures kNoticeWords = Pictures{"images/Scene/NoticeScene/"}.localised();
constexpr Size kPageSize{700, 375};
constexpr float kMiddle = kPageSize.width / 2;

void setTabLook(MenuItem* tab, bool selected, Sprite* word) {
    if (!tab) return;
    const std::string face = art::kSelection.path(selected ? "btn_down.png" : "btn_up.png");
    // All the faces share one picture, so a tab changes its look only through selection.
    tab->setFaces(face, face, face);
    dressTab(tab, selected, word);
}

Label* addBalance(Node* box) {
    // A missing box yields null, which the balance update tests for.
    if (!box) return nullptr;
    return box->add(plainLabel("", 22, kWhite, box->width() * 0.68f)).at(box->width() * 0.6f, box->height() / 2);
}

}  // namespace

void TaskTotalLayer::bindLayout(Layout& layout) {
    layout.member("bgNode", bgNode);
    layout.member("adaptNode", adaptNode);
    layout.member("contentNode", contentNode);
    layout.member("coinBG", coinBG);
    layout.member("diamondBG", diamondBG);
    layout.member("btn_close", btn_close);
    layout.member("btn_normalTask", btn_normalTask);
    layout.member("btn_dailyTask", btn_dailyTask);
    layout.button("btn_closeCallBack", calls<&TaskTotalLayer::mf_closeCallBack>(this));
    layout.button("btn_normalTaskCallBack", calls<&TaskTotalLayer::mf_normalTaskCallBack>(this));
    layout.button("btn_dailyTaskCallBack", calls<&TaskTotalLayer::mf_dailyTaskCallBack>(this));
}

void TaskTotalLayer::layoutLoaded() {
    setBackKeyEnabled(true);
    GameTools::scaleFullScreen(bgNode);
    GameTools::scaleFitInScreen(adaptNode);
    normalTaskPage = content()->add(Node::create(kPageSize)).at(20, 0).get();
    // Both pages have to exist before the first tab is shown, because showing a tab sets the
    // visibility of both without a null check.
    initDailyTaskPage(false);
    showTab(Tab::Normal);
    coinLabel = addBalance(coinBG);
    diamondLabel = addBalance(diamondBG);
    // Fills the empty labels at once instead of leaving them blank until the timer's first run.
    mf_updateCoinAndDiamond();
    schedule(&TaskTotalLayer::mf_updateCoinAndDiamond, 0.5f);
}

void TaskTotalLayer::showTab(Tab tab) {
    const bool normal = tab == Tab::Normal;
    // A missing tab button is skipped, but the pages still switch.
    setTabLook(btn_normalTask, normal,
               art::kTasks.localised().sprite(normal ? "normalTaskDown.png" : "normalTaskUp.png"));
    setTabLook(btn_dailyTask, !normal, kNoticeWords.sprite(normal ? "dailyTaskWordUp.png" : "dailyTaskWordDown.png"));
    normalTaskPage->setVisible(normal);
    dailyTaskView->setVisible(!normal);
}

void TaskTotalLayer::mf_updateCoinAndDiamond() {
    if (coinLabel) coinLabel->setText(toString(player().goldCount));
    if (diamondLabel) diamondLabel->setText(toString(player().diamondCount));
}

void TaskTotalLayer::initNormalTaskPage(int code, const std::string& key) {
    // Having no held task leads to the countdown only while daily tasks are on. Otherwise the key
    // alone decides.
    if (key == "waiting" || (!TaskManager::instance()->curTask.isHeld() && global().dailyTaskOn)) return addCountdown();
    addTaskHeading(normalTaskPage, kTimedTaskHeading, TaskManager::instance()->curTask.description);
    addTimedTaskAward(normalTaskPage, code);
    const bool complete = key == "complete";
    if (global().taskPageFlag) {
        // On the 700 wide page the positions are 150, 350 and, for the extra button, 550. Without
        // that button they are 240 and 460, again even about the middle.
        addTimedTaskButtons(normalTaskPage, this, code, complete, kMiddle - 200, kMiddle);
        addButton(normalTaskPage, createCompleteNowButton(this, code)).at(kMiddle + 200, kTaskButtonRow);
    } else {
        addTimedTaskButtons(normalTaskPage, this, code, complete, kMiddle - 110, kMiddle + 110);
    }
}

void TaskTotalLayer::addCountdown() {
    Label* caption =
        normalTaskPage->add(plainLabel(byLanguage("刷新任务剩余时间:", "Next task will be available in"), 25))
            .centered(-50, 0);
    // The time hangs on the caption and starts 10 past its width, so it follows the text in either
    // language.
    waitTimeLabel =
        caption->add(plainLabel("", 25)).anchor(0, 0.5f).at(caption->width() + 10, caption->height() / 2).get();
    mf_refreshTaskTime();
    // Running five times a second keeps the shown second from lagging noticeably behind the wait.
    schedule(&TaskTotalLayer::mf_refreshTaskTime, 0.2f);
    addButton(normalTaskPage, createResetButton(this)).at(kMiddle, 85);
}

void TaskTotalLayer::mf_refreshTaskTime() {
    waitTimeLabel->setText(GameTools::IntToHMS(TaskManager::instance()->getWaitTime(), 3));
}

bool TaskTotalLayer::backPressed() {
    // The key is the battle's, unless the layout has lost the close button.
    if (btn_close) return false;
    mf_closeCallBack();
    return true;
}

int TaskTotalLayer::taskGetDoubleAwardDiamondCount(int type, int count) {
    return TipLayer::taskGetDoubleAwardDiamondCount(type, count);
}

void TaskTotalLayer::initDailyTaskPage(bool visible) {
    // The old list goes first, or the new one would lie on top of it. On the first call there is
    // none.
    if (dailyTaskView) dailyTaskView->removeFromParent();
    const MenuCallback claim = calls<&TaskTotalLayer::mf_getAwardedCallBack>(this);
    dailyTaskView =
        content()->add(createDailyTaskList(art::kWords.path("get_award.png"), claim)).visible(visible).get();
}

void TaskTotalLayer::mf_getAwardedCallBack(MenuItem* sender) {
    if (global().adsOn) Interface::callPlatformFunction("showAd");
    // The tag says which award is claimed and is read before the rebuild, which removes the list
    // that the pressed button belongs to.
    DailyTaskManager::instance()->getDaliyTaskAward(sender->tag());
    // Rebuilt after the award is taken, so that the list reflects the claim, and visible because
    // the claim was made from this page.
    initDailyTaskPage(true);
    raiseRebuilt(dailyTaskView);
}

}  // namespace tide7
