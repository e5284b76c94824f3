// The cards of the timed task and of the novice's tasks, and what their buttons do.

#include "Scene/GameScene/TopLayer.h"
#include "Scene/ShopScene/ShopManager.h"
#include "Scene/TaskScene/TaskCard.h"
#include "Scene/TaskScene/TaskManager.h"
#include "Scene/TaskScene/TaskRookieManager.h"
#include "Scene/TaskScene/TaskWidgets.h"
#include "Scene/TipScene/TipLayer.h"
#include "Scene/TipScene/TipWidgets.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameMusic.h"
#include "util/Global.h"

namespace tide7 {

using namespace tip;

namespace {

constexpr Size kCardSize{540, 350};
// The item id under which a doubled award is reported in the action log.
constexpr int kDoubleAwardItemId = 602;
constexpr int kSirenTaskId = 1;

// amount of an AwardType_UnlockFish award arrives here as fishKind. A kind that the shop does not
// list gives an empty bubble.
Sprite* fishInBubble(int fishKind) {
    Sprite* bubble = art::kShop.sprite("bubble_up.png");
    const shopDomain* row = ShopManager::getShopDomainByValue(ShopManager::instance()->fishMap, fishKind);
    if (row) bubble->add(art::kShop.sprite(row->image)).centered();
    return showcase(bubble);
}

// Offers more diamonds over `parent` when the player has too few.
bool canAfford(int diamonds, Node* parent) {
    // Tests but does not charge, so the caller has to take the diamonds itself. Having exactly the
    // price is enough.
    if (player().diamondCount >= diamonds) return true;
    global().dialogWhenAbsenceDiamond(parent, diamonds);
    return false;
}

// The flag is set in memory and in the database, so that this run and the next start agree that
// the task is done. The HUD may be gone by then, hence the test on it.
void endMorrowTask() {
    const TopLayer* hud = global().topLayer;
    place(hud ? hud->getMorrowContent() : nullptr).run(scaleTo(0.2f, 0.1f), removeSelf());
    global().rookieMorrowDone = 1;
    DBTools::saveToDB(DB_ID_ROOKIE_MORROW_DONE, 1);
}

}  // namespace

// value_ describes the award and goes to both the picture and the buttons, while the first text
// says whether the task is complete. On this card of 540 the two button positions are 270 - 110 =
// 160 and 270 + 110 = 380.
void TipLayer::buildTask() {
    shapeFrame(kCardSize.width, kCardSize.height, kClose);
    addTaskHeading(frame_, kTimedTaskHeading, TaskManager::instance()->curTask.description);
    addTimedTaskAward(frame_, value_);
    addTimedTaskButtons(frame_, this, value_, texts_.first == "complete", w() / 2 - 110, w() / 2 + 110);
}

int TipLayer::taskGetDoubleAwardDiamondCount(int kind, int amount) {
    return doubleAwardDiamonds(kind, amount);
}

// The button's tag packs the award's kind and amount into one number. The owner is removed last,
// because the button may go with it and its tag is read before that.
void TipLayer::taskGetAwardFunc(Node* owner, MenuItem* button) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    global().getAward(awardKindOf(button->tag()), awardAmountOf(button->tag()));
    TaskManager::instance()->leaveTask(TaskStatus_Waiting);
    owner->removeFromParent();
}

void TipLayer::taskDoubleGetAwardFunc(Node* owner, MenuItem* button) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    const AwardType kind = awardKindOf(button->tag());
    const int amount = awardAmountOf(button->tag());
    // The price is worked out from the single amount, not the doubled one. For an award of 100 the
    // player receives 200 and pays what doubleAwardDiamonds asks for 100.
    const int cost = taskGetDoubleAwardDiamondCount(kind, amount);
    // Tested before anything is granted. On refusal the card stays and the task is untouched, so
    // the player can still take the plain award or come back with more diamonds.
    if (!canAfford(cost, global().topLayer)) return;
    global().getAward(kind, 2 * amount);
    TopLayer::addDiamondOnce(-cost);
    TaskManager::instance()->leaveTask(TaskStatus_Waiting);
    ConnectUtil::instance()->sendActionLog_payComplete(kDoubleAwardItemId, "", actionLogDomain::Money_Type_Diamond,
                                                       toString(cost), 1);
    owner->removeFromParent();
}

void TipLayer::taskResetFunc(Node* owner, MenuItem* /*button*/) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    TaskManager* tasks = TaskManager::instance();
    // When the task can no longer be reset, the card closes without a charge. When it can but the
    // diamonds are short, the card stays open.
    if (tasks->canReset()) {
        if (!canAfford(kResetDiamonds, global().topLayer)) return;
        TopLayer::addDiamondOnce(-kResetDiamonds);
        tasks->leaveTask(TaskStatus_New);
    }
    owner->removeFromParent();
}

// Pays first and then takes the same way as a finished task, which also plays the sound and
// removes the card. The offer of diamonds opens over the card here, not over the HUD.
void TipLayer::taskCompleteImmed(Node* owner, MenuItem* button) {
    if (!canAfford(kCompleteNowDiamonds, owner)) return;
    TopLayer::addDiamondOnce(-kCompleteNowDiamonds);
    taskGetAwardFunc(owner, button);
}

void TipLayer::buildRookieTask() {
    const TaskRookieManager* tasks = TaskRookieManager::instance();
    shapeFrame(kCardSize.width, kCardSize.height, kClose);
    addTaskHeading(frame_, kRookieTaskHeading,
                   (type_ == TIP_TYPE_ROOKIE_TASK ? tasks->curTask : tasks->morrowTask).description);
    // value_ is the task's id. If no task has it, the card keeps its heading and its button but
    // shows no awards.
    if (const TaskRookieDomain* task = tasks->getTaskByID(value_)) {
        int index = 0;
        // The index moves on for each award, drawn or not, so a kind that addRookieAward does not
        // draw leaves its place empty.
        for (const TaskRookieAwardDomain& award : task->awards) addRookieAward(award.awardType, award.count, index++);
    }
    addRookieAwardButton().at(w() / 2, kTaskButtonRow);
}

void TipLayer::addRookieAward(int kind, int amount, int index) {
    const bool morrow = type_ == TIP_TYPE_ROOKIE_MORROW;
    // The slots are 150 apart, and the first lies 50 left of the middle. With the centre of the
    // card at (270, 175), the first two are at (220, 145) and (370, 145).
    const Point slot = frame_->center() + Point(-50 + 150 * index, -30);
    if (kind == AwardType_Star) {
        frame_->add(awardIcon(propIcon(kind), amount)).at(slot + Point(0, 7)).scale(0.7f);
    } else if (kind == AwardType_Coin && !morrow) {
        frame_->add(awardIcon(art::kShop.sprite("money/coin4.png"), amount)).at(slot + Point(0, -10)).scale(0.8f);
    } else if (kind == AwardType_SpeCannonTime && !morrow) {
        // This award ignores its slot and stands near the middle, since its text needs the space
        // on the right. The box is measured after scaling and placing, so that the text can follow
        // its edge.
        const Rect blessing =
            frame_->add(showcase(art::kTasks.sprite("seagodBuf.png"))).centered(0, -30)->boundingBox();
        // Five characters a line keep the Chinese name apart from its effect.
        const Size box{byLanguage(138.f, 150.f), 110};
        // At size 27 five full-width characters take 135 of the 138, and a sixth would need 162. A
        // new font size needs a new box width.
        frame_->add(wrappedLabel(dictText("tip_seagod_blessing"), byLanguage(27, 21), box))
            .anchor(0, 1)
            .at(blessing.right() + 10, blessing.top() - 8);
    } else if (kind == AwardType_UnlockFish && morrow) {
        frame_->add(fishInBubble(amount)).at(slot).scale(0.6f);
    }
}

void TipLayer::buildSirenTask() {
    shapeFrame(680, 440, kClose);
    frame_->add(kWordArt.sprite("Siren/content.png")).centered();
    Sprite* ribbon = frame_->add(titleRibbon()).at(w() / 2, h() - 18);
    // Makes a new sprite at each call, because a node can hang in one place only and the ribbon
    // carries two stars. The second is mirrored, and both lie behind the ribbon.
    const auto star = [] { return Pictures{"ui/res/GiftScene/"}.sprite("decorate_star.png"); };
    ribbon->add(star(), -1).at(ribbon->width() * 0.2f, ribbon->height() - 20);
    ribbon->add(star()->flipX(), -1).at(ribbon->width() * 0.8f, ribbon->height() - 20);
    ribbon->add(kWordArt.sprite("Siren/title.png")).centered(0, 5);
    addRookieAwardButton().anchor(0.5f, 0).at(w() / 2, 20);
}

// The tag carries the task's id to taskRookieGetAwardFunc. Both cards use this button, and each
// sets the position itself on the returned value.
Placed<MenuItem> TipLayer::addRookieAwardButton() {
    const bool complete = texts_.first == "complete";
    return addButton(frame_, awardButton(complete, calls<&TipLayer::taskRookieGetAwardFunc>(this))).tag(value_);
}

void TipLayer::taskRookieGetAwardFunc(MenuItem* button) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    TaskRookieManager* tasks = TaskRookieManager::instance();
    if (const TaskRookieDomain* task = tasks->getTaskByID(button->tag())) {
        for (const TaskRookieAwardDomain& award : task->awards) {
            // For this task the award's kind and count are not used: the message for the siren
            // game is posted in place of a grant.
            if (task->id == kSirenTaskId) {
                TopLayer::msgQueue->post(msgType_SirenGame);
            } else {
                global().getAward(award.awardType, award.count);
            }
        }
        // A level task is closed by its manager, and any other kind counts as the morrow task,
        // which has its own flag to save. A new kind of task would fall into the second branch.
        if (task->kind == TaskType_ReachLevel) {
            tasks->endTask();
        } else {
            endMorrowTask();
        }
    }
    // Outside the lookup, so the card closes even when the id matches no task.
    removeFromParent();
}

}  // namespace tide7
