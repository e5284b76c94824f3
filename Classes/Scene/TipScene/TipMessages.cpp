// The plain messages, and the offer to make up missed days of the sign-in.

#include <map>

#include "Scene/DailyScene/DailyLayer.h"
#include "Scene/DailyScene/DailyManager.h"
#include "Scene/GameScene/TopLayer.h"
#include "Scene/TipScene/TipLayer.h"
#include "Scene/TipScene/TipWidgets.h"
#include "util/DBTools.h"
#include "util/GameMusic.h"
#include "util/Global.h"

namespace tide7 {

using namespace tip;

namespace {

constexpr int kNewVersionDiamonds = 10;

// The amounts are summed by kind of award, while the single price covers all the missed days
// together.
struct MissedDays {
    std::map<AwardType, int> amounts;
    int price = 0;
};

// Goes through the days from 1 to kLastRemedyDay inclusive and skips those without a reward or not
// missed. Two missed days of 100 and 200 coins at 5 diamonds each give 300 coins for 10.
MissedDays sumMissedDays() {
    const DailyManager* calendar = DailyManager::instance();
    MissedDays missed;
    for (int day = 1; day <= kLastRemedyDay; ++day) {
        const DailyDomain* reward = calendar->getRewardByID(day);
        if (!reward || calendar->getState(day) != DayState_Missed) continue;
        missed.amounts[reward->awardType] += reward->amount;
        missed.price += reward->remedyPrice;
    }
    return missed;
}

// Coins have a picture and digits of their own. Of the other kinds the star has one picture and
// the rest share the second; the amount is a child of the picture and shrinks with it.
Node* remedyIcon(AwardType kind, int amount) {
    if (kind == AwardType_Coin) {
        Sprite* coins = art::kShop.sprite("money/coin6.png");
        coins->add(amountDigits(amount)).at(coins->width() / 2 - 10, 0);
        return coins;
    }
    Sprite* prop = art::kShop.sprite(kind == AwardType_Star ? "item/prop004.png" : "item/prop003.png");
    prop->add(art::kNumbers.digits(toString(amount), "prop_num.png", {16, 21})).at(prop->width() - 40, 0);
    return place(prop).scale(0.8f);
}

// The calendar may not be on screen, in which case there is nothing to redraw.
void redrawCalendar() {
    if (DailyLayer* calendar = global().dailyLayer) calendar->updateLayout();
}

}  // namespace

void TipLayer::buildMessage() {
    shapeFrame(400, 200, kOk);
    // Must follow shapeFrame, which puts the button back at a sixth of the height, about 33 here.
    okButton_->setY(45);
    okButton_->add(okWord()).centered();
    addText(texts_.first, byLanguage(25, 20), {300, 96}).centered(0, 20);
}

void TipLayer::buildComingSoon() {
    shapeFrame(400, 200, kClose);
    addText(dictText("tip_comingsoon"), 35, {300, 140});
}

void TipLayer::buildNewVersion() {
    shapeFrame(400, 200, kClose);
    addText(dictText("tip_new_version"), 20, {300, 140});
    // The diamonds are granted while the dialog is being built, so the kind needs no handler for
    // closing.
    TopLayer::addDiamondOnce(kNewVersionDiamonds);
}

void TipLayer::buildDailyRemedy() {
    shapeFrame(540, 350, kClose);
    addTitle(art::kWords.sprite("remedyAward.png"));

    MissedDays missed = sumMissedDays();
    std::vector<Node*> icons;
    for (const AwardType kind : {AwardType_Star, AwardType_Coin, AwardType_Conch}) {
        // Looking up a kind that was not missed inserts a zero, which leaves its icon out. The
        // order of the list is the order from left to right.
        if (missed.amounts[kind] > 0) icons.push_back(remedyIcon(kind, missed.amounts[kind]));
    }
    // Dividing by one more than the number of icons leaves equal gaps at both ends: two icons in a
    // width of 540 stand at 180 and 360. The extra one also avoids a division by zero when there
    // are none.
    const float spacing = w() / static_cast<float>(icons.size() + 1);
    float x = 0;
    for (Node* icon : icons) addShadow(frame_->add(icon).at(x += spacing, h() / 2));

    MenuItem* remedy = longButton(nullptr, calls<&TipLayer::dailyRemedyFunc>(this));
    remedy->add(art::kWords.sprite("remedy.png")).centered(25, 0).scale(byLanguage(1, 0.8f));
    addDiamondPrice(remedy, missed.price);
    // The tag carries the price to dailyRemedyFunc, so the player is charged what the button
    // shows.
    addButton(frame_, remedy).at(w() / 2, 45).tag(missed.price);
}

void TipLayer::dailyRemedyFunc(MenuItem* button) {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    const int price = button->tag();
    // The offer opens over the calendar and this dialog stays, so nothing is awarded or charged
    // yet.
    if (player().diamondCount < price) {
        global().dialogWhenAbsenceDiamond(global().dailyLayer, price);
        return;
    }
    // The award and its price go into one write, so that neither is stored without the other.
    DBTools::writeWhole([price] {
        DailyManager::instance()->getRemedyAward();
        TopLayer::addDiamondOnce(-price);
    });
    redrawCalendar();
    removeFromParent();
}

// Closing without paying resets the sign-in calendar. btn_closeCallBack calls this before it
// removes the dialog.
void TipLayer::declineRemedy() {
    DailyManager::instance()->reset();
    redrawCalendar();
}

}  // namespace tide7
