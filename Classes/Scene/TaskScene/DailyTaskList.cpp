/*
 * Builds the scrolling list of today's tasks, one card for each. The tasks come from
 * DailyTaskManager, which works out their display states as it hands them over, and that state
 * picks a card's background and what stands at its foot: a progress bar, a claim button or a
 * stamp. The cards are drawn once from that state, so a later change shows only in a newly built
 * list.
 */
#include "Scene/TaskScene/DailyTaskList.h"

#include "Scene/TaskScene/DailyTaskManager.h"
#include "Scene/TipScene/TipWidgets.h"
#include "engine/core/Log.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/ScrollView.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr Pictures kNotice{"images/Scene/NoticeScene/"};
constexpr int kListPriority = -998;
// One less than the list's priority, so that a claim button and the list under it do not share a
// level in the touch order.
constexpr int kClaimPriority = -999;

Node* createProgressBar(const DailyTaskDomain& task) {
    Sprite* track = art::kAchievements.sprite("prograssBg.png");
    ProgressTimer* bar = track->add(ProgressTimer::createBar(art::kAchievements.sprite("prograss.png")))
                             .anchor(0, 0.5f)
                             .at(0, track->height() / 2);
    // Progress 7 of 20 gives 35. Only unfinished tasks get a bar, so the result stays below 100,
    // and the sign-in task, whose goal is -1, does not come here.
    bar->setPercentage(100.0f * static_cast<float>(task.progress) / static_cast<float>(task.goal));
    track->add(outlinedLabel(format("%d/%d", task.progress, task.goal), 20)).centered();
    return track;
}

Node* createAward(const DailyTaskDomain& task) {
    Sprite* icon = art::kShopLayout.sprite(task.awardType == AwardType_Coin ? "coin.png" : "diamond.png");
    icon->add(tip::amountDigits(task.awardCount)).anchor(0, 0.5f).centered(0, -10).scale(0.8f);
    return icon;
}

Node* createCard(const DailyTaskDomain& task, const std::string& claimWord, const MenuCallback& claim) {
    Sprite* card = kNotice.sprite(task.displayState == DisplayState::InProgress ? "bg_DTaskProceed.png"
                                                                                : "bg_DTaskCanAwarded.png");
    const auto [width, height] = card->size();
    const Point foot(width / 2, height / 3 - 10);
    switch (task.displayState) {
        case DisplayState::InProgress: card->add(createProgressBar(task)).at(foot); break;
        case DisplayState::Claimable: {
            card->add(kNotice.sprite("flash_DTaskCanAwarded.png")).centered().run(forever(fadeOut(0.5f), fadeIn(0.5f)));
            // The sign-in task has a word of its own and ignores claimWord.
            const bool signIn = task.type == DailyTaskType_SignIn;
            Sprite* word = signIn ? kNotice.localised().sprite("signIn.png") : Sprite::create(claimWord);
            addButton(card, tip::longButton(word, claim), kClaimPriority).at(foot).tag(task.id);
            break;
        }
        case DisplayState::Claimed:
            card->add(art::kAchievements.localised().sprite("text_getAlready.png")).at(width / 2, height / 3);
            break;
    }
    card->add(wrappedLabel(task.description, 20, {190, 0}, Align::Center)).at(width * 0.36f, height * 2 / 3);
    card->add(createAward(task)).at(width * 0.7f, height * 0.7f);
    return card;
}

}  // namespace

ScrollView* createDailyTaskList(const std::string& claimWord, const MenuCallback& claim) {
    ScrollView* list = ScrollView::create({700, 350}, ScrollView::Direction::Vertical, Node::create({700, 375.33334f}));
    list->setPosition(20, 13);
    list->setTouchPriority(kListPriority);
    // The content is about 25 units taller than the 350 of the view, so where it starts matters.
    list->scrollToTop();

    // The last task comes first, at the upper left.
    const std::vector<DailyTaskDomain*> tasks = DailyTaskManager::instance()->getTodayDTaskList();
    for (int place = 0; place < std::ssize(tasks); ++place) {
        const int index = static_cast<int>(tasks.size()) - 1 - place;
        // The row is counted from the bottom, so it comes from the index and not the place. With
        // four tasks, place 0 is index 3, row 1, at (180, 276), and place 3 is index 0, row 0, at
        // (520, 106).
        const int row = index / 2;
        const Point centre(place % 2 == 0 ? 180 : 520, static_cast<float>(106 + row * 170));
        logDebug("第%d个背景框的位置：%f,%f", place, centre.x, centre.y);
        list->container()->add(createCard(*tasks[index], claimWord, claim)).at(centre);
    }
    return list;
}

}  // namespace tide7
