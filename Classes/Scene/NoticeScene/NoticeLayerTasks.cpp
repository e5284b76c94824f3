/*
 * Builds the scrolling page of daily tasks, one card a task, from the list that DailyTaskManager
 * gives for today. A card's background and middle part follow the task's displayState: a progress
 * bar, a button to claim, or a note that the award is taken. The button carries the task's id as
 * its tag. Claiming hands that id to the manager, then drops the whole page and builds a new one,
 * so cards are not updated in place.
 */
#include "Scene/NoticeScene/NoticeLayer.h"
#include "Scene/TaskScene/DailyTaskManager.h"
#include "engine/core/Log.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/ScrollView.h"

// The board's tab of today's tasks.
namespace tide7 {
namespace {

constexpr Pictures kAchievement{"images/Scene/AchievementScene/"};

void addProgress(Node* card, const DailyTaskDomain& task, Point place) {
    Sprite* track = card->add(kAchievement.sprite("prograssBg.png")).at(place);
    ProgressTimer* bar = track->add(ProgressTimer::createBar(kAchievement.sprite("prograss.png"))).centered();
    // A goal of 0 or less gives an empty bar instead of a division by zero; 3 of 4 gives 75.
    bar->setPercentage(task.goal > 0 ? 100.0f * task.progress / task.goal : 0);
    track->add(outlinedLabel(format("%d/%d", task.progress, task.goal), 20)).centered();
}

void addAward(Node* card, const DailyTaskDomain& task) {
    const char* file = task.awardType == AwardType_Coin ? "coin.png" : "diamond.png";
    Sprite* icon =
        card->add(Pictures{"ui/res/ShopScene/"}.sprite(file)).at(0.7f * card->width(), 0.7f * card->height());
    icon->add(Pictures{"images/Number/"}.digits(toString(task.awardCount), "shop_coin_num.png", {22, 28}))
        .anchor(0, 0.5f)
        .centered(0, -10)
        .scale(0.8f);
}

}  // namespace

void NoticeLayer::initDailyTaskPage(bool visible) {
    dailyScrollView = place(addPage()).visible(visible);
    dailyScrollView->setContentSize({kPageSize.width, 375.33f});
    dailyScrollView->scrollToTop();

    const std::vector<DailyTaskDomain*> tasks = DailyTaskManager::instance()->getTodayDTaskList();
    // Walks the list from its end. With 4 tasks, i = 0 puts task 3 at (180, 276), i = 1 puts task
    // 2 at (520, 276), and tasks 1 and 0 follow in row 0 at y = 106.
    for (int i = 0; i < std::ssize(tasks); ++i) {
        const int listed = static_cast<int>(tasks.size()) - 1 - i;
        const int row = listed / 2;
        const Point place(i % 2 == 0 ? 180 : 520, 106 + row * 170);
        dailyScrollView->container()->add(createTaskCard(*tasks[listed])).at(place);
        logDebug("第%d个背景框的位置：%f,%f", i, place.x, place.y);
    }
}

Node* NoticeLayer::createTaskCard(const DailyTaskDomain& task) {
    const bool underWay = task.displayState == DisplayState::InProgress;
    Sprite* card = pictures.sprite(underWay ? "bg_DTaskProceed.png" : "bg_DTaskCanAwarded.png");
    const Point foot(card->width() / 2, card->height() / 3 - 10);

    if (underWay) {
        addProgress(card, task, foot);
    } else if (task.displayState == DisplayState::Claimable) {
        card->add(pictures.sprite("flash_DTaskCanAwarded.png")).centered().run(forever(fadeOut(0.5f), fadeIn(0.5f)));
        Sprite* word = task.type == DailyTaskType_SignIn ? pictures.localised().sprite("signIn.png")
                                                         : kAchievement.localised().sprite("text_getReward.png");
        addButton(card, wordButton(word, calls<&NoticeLayer::mf_getAwardedCallBack>(this)), kPageButtonPriority)
            .at(foot)
            .tag(task.id);
    } else {
        // Every state but InProgress and Claimable ends here.
        card->add(kAchievement.localised().sprite("text_getAlready.png")).at(foot.x, card->height() / 3);
    }

    card->add(wrappedLabel(task.description, 20, {190, 0}, Align::Center))
        .at(0.36f * card->width(), card->height() * 2 / 3);
    addAward(card, task);
    return card;
}

void NoticeLayer::mf_getAwardedCallBack(MenuItem* sender) {
    // The button sits on the page that is removed next, so its tag is read first.
    DailyTaskManager::instance()->getDaliyTaskAward(sender->tag());
    dailyScrollView->removeFromParent();
    initDailyTaskPage(true);
}

}  // namespace tide7
