/*
 * Draws the seven sign-in boxes from DailyManager's states and pays the day that is collected. A
 * tap on a box or on the collect button ends in collect, which pays and saves, stamps the box and
 * shrinks the dialog away. When global's dailyItemFlag is set, closing after a reward goes on into
 * a battle, and the awards are split between the account and the HUD's queue.
 */
#include "Scene/DailyScene/DailyLayer.h"

#include "Scene/DailyScene/DailyManager.h"
#include "Scene/FishSelectScene/FishSelectManager.h"
#include "Scene/MainMenuScene/MainMenuLayer.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"
#include "util/GameMusic.h"
#include "util/GameTools.h"
#include "util/Global.h"
#include "widgets/Ui.h"

namespace tide7 {
namespace {

constexpr Pictures kArt{"images/Scene/DailyScene/"};
constexpr int kLastDay = kSignInDays - 1;
constexpr int kTagFirstStamp = 101;

// The number stands in a gap of the box's own words: "Day 3", or on the last box "After 6 days".
Node* addDayNumber(Node* box, int day, const char* strip) {
    // Without a box there is no label either, and showAward simply keeps null.
    if (!box) return nullptr;
    const bool last = day == kLastDay;
    // Day 2 is written as 3, but the last day, 6, stays 6 because its words count the days before
    // it.
    const auto number = box->add(kArt.digits(toString(last ? day : day + 1), strip, {18, 26})).anchor(0.5f, 0.5f);
    const float y = box->height() * 0.2f;
    if (!last) return number.at(box->width() / 2 + byLanguage(0, 20), y);
    return isChinese() ? number.at(50, y) : number.at(70, box->height() / 6).scale(0.9f);
}

// Where signing in starts a battle, the HUD announces coins and hands over props.
void give(AwardType kind, int amount) {
    // A zero amount stands for a day without a second award.
    if (amount == 0) return;
    const bool inBattle = global().dailyItemFlag;
    if (inBattle && kind != AwardType_Coin) {
        queues::hud->post(msgType_DailyPropAward).setX(kind);
        return;
    }
    global().getAward(kind, amount);
    // The coins are already credited above; this message only carries the amount to announce.
    if (inBattle) queues::hud->post(msgType_CoinTip).setCount(amount);
}

}  // namespace

DailyLayer::DailyLayer() {
    global().dailyLayer = this;
}

void DailyLayer::bindLayout(Layout& layout) {
    layout.member("topNode", topNode);
    layout.member("middleNode", middleNode);
    layout.member("my_nodeDown", my_nodeDown);
    layout.member("dailyBg", dailyBg);
    layout.member("btn_close", btn_close);
    layout.member("btn_getAward", btn_getAward);
    layout.member("greyWord", greyWord);
    for (int day = 0; day < kSignInDays; ++day) {
        // The layout counts its names from 1, so btn_item1 belongs to boxes[0]. The callback keeps
        // the day from 0.
        const std::string number = toString(day + 1);
        layout.member("btn_item" + number, boxes[day].button);
        layout.member("box_got" + number, boxes[day].got);
        layout.member("box_noget" + number, boxes[day].noget);
        layout.member("light" + number, boxes[day].light);
        layout.button("btn_item" + number + "CallBack", [this, day] { collect(day); });
    }
    layout.button(calls<&DailyLayer::btn_getAwardCallBack>(this));
    layout.button(calls<&DailyLayer::btn_closeCallBack>(this));
}

void DailyLayer::layoutLoaded() {
    setBackKeyEnabled(true);
    GameTools::scaleFullScreen(my_nodeDown);
    for (Node* node : {topNode, middleNode, btn_close}) GameTools::scaleFitInScreen_Child(node);
    // Every light pulses from the start; showAward merely decides which one is seen.
    for (const DayBox& box : boxes) place(box.light.get()).run(forever(fadeTo(0.7f, 110), fadeTo(0.7f, 255)));
    updateLayout();
}

void DailyLayer::updateLayout() {
    // The boxes come first, because dueDay below reads the enabled state that showAward gives
    // their buttons.
    for (int day = 0; day < kSignInDays; ++day) showAward(DailyManager::instance()->getState(day), day);
    // Days that were made up leave nothing to collect.
    if (btn_getAward) btn_getAward->setEnabled(dueDay() < kSignInDays);
    place(greyWord.get()).visible(dueDay() == kSignInDays);
}

int DailyLayer::dueDay() const {
    int day = 0;
    const auto isDue = [this](int day) {
        // The button speaks for the day if the layout has it, otherwise the calendar does. The
        // first due day wins.
        const MenuItem* button = boxes[day].button;
        return button ? button->isEnabled() : DailyManager::instance()->getState(day) == DayState_Collectable;
    };
    while (day < kSignInDays && !isDue(day)) ++day;
    return day;
}

void DailyLayer::showAward(DayState state, int day) {
    DayBox& box = boxes[day];
    const bool due = state == DayState_Collectable;
    const bool collected = state == DayState_Collected;
    place(box.got.get()).visible(due || collected);
    place(box.light.get()).visible(due);
    if (box.button) box.button->setEnabled(due);

    // The label may move from the dark picture to the lit one, so it is made anew on each redraw.
    if (box.label) box.label->removeFromParent();
    box.label =
        due || collected ? addDayNumber(box.got, day, "num_got.png") : addDayNumber(box.noget, day, "num_noget.png");

    if (!box.button) return;
    // Removing the old stamp first keeps repeated redraws from piling stamps up.
    box.button->removeChildByTag(kTagFirstStamp + day);
    if (collected) box.button->add(kArt.localised().sprite("stamp.png")).centered().tag(kTagFirstStamp + day);
}

void DailyLayer::collect(int day) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    DailyManager* calendar = DailyManager::instance();
    const DailyDomain* reward = calendar->getRewardByID(day);
    // Both awards, the new state and the time are written in one go, so that a paid day is also a
    // collected one.
    DBTools::writeWhole([&] {
        give(reward->awardType, reward->amount);
        give(reward->secondAwardType, reward->secondAmount);
        calendar->changeState(day, DayState_Collected);
        calendar->saveAwardTime();
    });
    showAward(DayState_Collected, day);
    delayClose();
}

void DailyLayer::btn_getAwardCallBack() {
    if (const int day = dueDay(); day < kSignInDays) collect(day);
}

void DailyLayer::btn_closeCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    // Leaves without starting a battle, unlike closeSelf.
    removeFromParent();
}

bool DailyLayer::backPressed() {
    // The key is the screen's behind, unless the layout has lost the close button.
    if (btn_close) return false;
    btn_closeCallBack();
    return true;
}

void DailyLayer::delayClose() {
    DailyManager::instance()->setCanAward(false);
    if (MainMenuLayer* menu = global().mainMenuLayer) menu->showBalances();
    // With no background to shrink there is no animation whose end could close the dialog.
    if (!my_nodeDown) return closeSelf();
    my_nodeDown->run(scaleTo(0.35f, 0), [this] { closeSelf(); });
}

void DailyLayer::closeSelf() {
    removeFromParent();
    // The layer may be gone after its removal, so nothing from here on uses a member; toGameScene
    // is static.
    if (global().dailyItemFlag) toGameScene();
}

void DailyLayer::toGameScene() {
    // Map and fish selection are set up before startGame is called.
    global().curMap = mapType_Hokkaido;
    global().runningScene = nullptr;
    FishSelectManager::instance()->init();
    global().startGame(false);
    ConnectUtil::instance()->sendActionLogMsg(actionLogDomain::Action_Type_EnterBattle);
}

}  // namespace tide7
