/*
 * Gives the player coins at intervals while gold is low, and keeps the clock that counts down to
 * the next payment. initSysAddTimer settles the time spent away, after which tickRelief shows or
 * hides the clock and pays when the countdown reaches zero. A payment stamps reliefTime, from
 * which the next absence is measured.
 */
#include "Scene/GameScene/HudParts.h"
#include "Scene/GameScene/TopLayer.h"
#include "engine/core/Clock.h"
#include "util/DBTools.h"

namespace tide7 {

using namespace hud;

namespace {

void stampReliefTime() {
    DBTools::saveToDB(DB_ID_RELIEF_TIME, global().reliefTime = wallclock::seconds());
}

}  // namespace

void TopLayer::initSysAdd() {
    relief = Relief::forPlayer(player().binfenGift != 0);
}

void TopLayer::initSysAdd(bool on) {
    // Switching off rewinds the countdown, so the next spell of low gold starts with a full wait.
    if (!on) setReliefCountdown(Relief::kSeconds);
    // A running prop owns the clock's place, so here just the wish is recorded; tickProp applies
    // it later.
    if (!propClock->isVisible()) reliefClock->setVisible(on);
    isReliefShown = on;
}

// Pays what fell due since the last battle.
void TopLayer::initSysAddTimer() {
    // Sets up relief, whose cap and amounts the lines below read.
    initSysAdd();
    if (player().goldCount >= relief.cap) return;
    const std::int64_t away = wallclock::seconds() - global().reliefTime;
    setReliefCountdown(Relief::secondsToNext(away));
    const std::int64_t missed = relief.missed(away, player().goldCount);
    if (missed == 0) return;

    // Without a new stamp the same absence would be paid again at the next entry.
    stampReliefTime();
    player().goldCount += missed;
    showCoinsAndDiamonds();
    addChild(dialog(TIP_TYPE_ADD_COIN, static_cast<int>(missed)));
    addCoinBySys(missed, false);
}

void TopLayer::tickRelief(float dt) {
    const bool isDue = player().goldCount <= relief.cap;
    // The frame in which gold crosses the cap just switches the clock; counting starts with a
    // later one.
    if (isDue != isReliefShown) return initSysAdd(isDue);
    if (!isDue || !reliefSecondTimer.fires(dt)) return;
    setReliefCountdown(reliefCountdown - 1);
    if (reliefCountdown > 0) return;

    addCoinBySys(relief.amount, false);
    addCoin(relief.amount);
    setReliefCountdown(Relief::kSeconds);
    stampReliefTime();
}

void TopLayer::setReliefCountdown(int seconds) {
    reliefCountdown = seconds;
    reliefClockLabel->setNumber(seconds);
}

}  // namespace tide7
