/*
 * Drives the award for staying online: a countdown, a tap and a check against the server's time.
 * onlineAwardMsg() counts the seconds down and unschedules itself when the award is ready. The tap
 * then schedules checkOnlineState(), which waits for the server, pays if enough time has passed
 * and schedules onlineAwardMsg() again for the next round. onlineSecondsLeft is only the local
 * count and does not decide whether an award is due.
 */
#include <algorithm>

#include "Scene/GameScene/HudParts.h"
#include "Scene/GameScene/TopLayer.h"
#include "util/ConnectUtil.h"
#include "util/DBTools.h"

namespace tide7 {

using namespace hud;

namespace {

constexpr float kStep = 1.0f / 60;

// Null when the save holds a stage that does not exist.
const OnlineStage* currentStage() {
    const int stage = player().onlineAwardStage;
    return stage >= 0 && stage < std::ssize(kOnlineStages) ? &kOnlineStages[stage] : nullptr;
}

// By the server's clock: the device's can be set forward.
int secondsSinceAward() {
    // The times are in milliseconds: 95500 apart gives 95 whole seconds.
    return saturateToInt((player().serverTime - player().onlineAwardTime) / 1000);
}

void stampAwardTime() {
    // One statement sets the time in memory and saves it, so the two stay equal.
    DBTools::saveToDB(DB_ID_ONLINE_AWARD_TIME, player().onlineAwardTime = player().serverTime);
}

// Clear of the word and of the diamond counter beside it.
void hintAbove(Hint hint, Node* word) {
    showHint(hint, word, {word->width() / 2, word->height() + 16});
}

}  // namespace

void TopLayer::buildOnlineAward() {
    constexpr int kZButton = 100;
    const Pictures words = kArt.localised();
    onlineCoinIcon = onlineAwardBg->add(art::kShopLayout.sprite("coin.png"))
                         .scale(0.6f)
                         .anchor(0, 0.5f)
                         .at(20, 3 + onlineAwardBg->height() / 2);
    connectingWord = onlineAwardBg->add(words.sprite("word_connecting.png")).centered(0, 4);
    timeOutWord = onlineAwardBg->add(words.sprite("word_timeOut.png")).centered(0, 4);
    onlineCountdownLabel = onlineAwardBg->add(Label::create("99:99:99", {.size = 15, .width = onlineAwardBg->width()}))
                               .at(text_award->position() + Point(byLanguage(7, 2), 0));
    onlineAwardItem =
        MenuItem::createInvisible(onlineAwardBg->size(), calls<&TopLayer::onlineAwardButtonCallBack>(this));
    onlineAwardItem->setPosition(onlineAwardBg->center());
    onlineAwardBg->addChild(Menu::create(onlineAwardItem.get()), kZButton);
    onlineAwardBg->setVisible(global().canNetLogic != 0);

    ConnectUtil::instance()->requestServerTime();
    // Zero means that no award time was stamped yet, so the wait starts now.
    if (player().onlineAwardTime == 0) stampAwardTime();
    // With a stage of 300 s, 120 s since the last award leave 180. A negative difference counts as
    // 0, so the wait is not longer than the stage.
    if (const OnlineStage* stage = currentStage())
        onlineSecondsLeft = stage->seconds - std::max(0, secondsSinceAward());

    isNetworkOn = hasNetwork();
    showOnlineFace(isNetworkOn ? OnlineFace::Waiting : OnlineFace::Offline);
    schedule(&TopLayer::onlineAwardMsg, kStep);
}

void TopLayer::showOnlineFace(OnlineFace face) {
    using enum OnlineFace;
    text_offline->setVisible(face == Offline);
    onlineCoinIcon->setVisible(face == Waiting || face == Counting || face == Ready);
    onlineCountdownLabel->setVisible(face == Counting);
    onlineCountdownLabel->setText(GameTools::IntToHMS(std::max(0, onlineSecondsLeft), 3));
    text_award->setVisible(face == Ready);
    connectingWord->setVisible(face == Connecting);
    timeOutWord->setVisible(face == TimedOut);
    onlineAwardFlash->setVisible(face == Ready || face == Connecting || face == TimedOut);
    // Disabled while connecting, so a second tap cannot restart the check.
    onlineAwardItem->setEnabled(face == Ready || face == TimedOut);
}

void TopLayer::onlineAwardMsg(float dt) {
    if (checkNetWorkTime.fires(dt, 5)) isNetworkOn = hasNetwork();
    const bool isFirstAward = player().onlineAwardStage == 0;
    if (!isNetworkOn) {
        showOnlineFace(OnlineFace::Offline);
        if (isFirstAward) hintAbove(Hint::Offline, text_offline);
        return;
    }
    // Not reached while offline, so the countdown stands still until the network is back.
    if (!onlineAwardTime.fires(dt) || !currentStage()) return;
    if (--onlineSecondsLeft > 0) return showOnlineFace(OnlineFace::Counting);

    showOnlineFace(OnlineFace::Ready);
    onlineAwardTime.reset();
    unschedule(&TopLayer::onlineAwardMsg);
    if (isFirstAward) hintAbove(Hint::OnlineAward, text_award);
}

void TopLayer::onlineAwardButtonCallBack() {
    GameMusic::playEffect(MUSIC_EFT_ID_BTN_NORMAL);
    ConnectUtil::instance()->requestServerTime();
    showOnlineFace(OnlineFace::Connecting);
    checkOnlineTime.reset();
    schedule(&TopLayer::checkOnlineState, 0.5f);
}

void TopLayer::checkOnlineState(float dt) {
    constexpr float kPatience = 5;
    // The check stays scheduled here and goes on when the network returns; time spent offline does
    // not use up kPatience.
    if (!hasNetwork()) return showOnlineFace(OnlineFace::Offline);
    if (!s_isOnlineReward && !checkOnlineTime.fires(dt, kPatience)) return showOnlineFace(OnlineFace::Connecting);

    unschedule(&TopLayer::checkOnlineState);
    if (!s_isOnlineReward) return showOnlineFace(OnlineFace::TimedOut);
    const OnlineStage* stage = currentStage();
    if (!stage) return;
    // At 290 s of a 300 s stage nothing is paid, and the countdown resumes with 10 s.
    const bool due = secondsSinceAward() >= stage->seconds;
    if (due) payOnlineAward(*stage);
    // Looks the stage up again, since payOnlineAward() may have moved on to the next one and
    // stamped a new time. The 64-bit subtraction keeps a large negative difference from
    // overflowing.
    onlineSecondsLeft = saturateToInt(std::int64_t{currentStage()->seconds} - secondsSinceAward());
    showOnlineFace(due ? OnlineFace::Waiting : OnlineFace::Counting);
    schedule(&TopLayer::onlineAwardMsg, kStep);
}

void TopLayer::payOnlineAward(const OnlineStage& stage) {
    global().getAward(AwardType_Coin, stage.coins);
    showCoinReward(ITEMGET_TIP_TYPE_COIN, stage.coins);
    // Compares addresses, so stage must refer into kOnlineStages; a copy would not match the last
    // one. The last stage is not advanced and so repeats.
    if (&stage != &kOnlineStages.back()) DBTools::saveToDB(DB_ID_ONLINE_AWARD_STAGE, ++player().onlineAwardStage);
    ConnectUtil::instance()->requestServerTime();
    stampAwardTime();
}

}  // namespace tide7
